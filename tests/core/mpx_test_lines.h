/*
 * Helps tests compare MPX text line by line: one function splits the text into lines, the other
 * supplies the expected opening lines. Both are inline, so several test files can include the
 * header without duplicate definitions.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velm::test {

// The lines of an MPX text, each of which must end with CR LF.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Each pass starts two characters past the last CR LF. For "A\r\nB\r\n" the loop ends with from
  // at 6, the text's size; for "A\r\nB" it ends at 3 of 4, so the check below fails and B is not
  // returned.
  for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
    lines.push_back(text.substr(from, end - from));
  }
  EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
  return lines;
}

// The 17 fixed lines of an MPX file, with the project record's three dates.
inline std::vector<std::string> HeaderLines(const std::string& start, const std::string& finish) {
  std::vector<std::string> lines = {
      "MPX,Microsoft Project for Windows,4.0,ANSI",
      "10,$,1,2,\",\",.",
      "11,2,0,1,8.00,40.00,$0.00/h,$0.00/h,1,1",
      "12,0,0,480,/,:,AM,PM,9",
      "20,Standard,1,1,1,1,1,1,1",
  };
  // Seven day lines, with the five above and the five below, make up the 17.
  for (int day = 1; day <= 7; ++day) {
    lines.push_back("25," + std::to_string(day) + ",8:00 AM,12:00 PM,1:00 PM,5:00 PM");
  }
  lines.push_back("30,,Corvans Research Inc.,,Standard," + start + "," + finish + ",0," + start +
                  ",,$0.00,$0.00,$0.00,0h,0h,0h,0%,15d,0d,0d,0%,NA,NA,NA,NA,0d,0d,,Your Name,");
  lines.push_back(
      "40,ID,Unique ID,Name,Initials,Max Units,Standard Rate,Overtime Rate,Cost Per Use,Accrue At,Cost,Baseline "
      "Cost,Actual Cost,Work,Baseline Work,Actual Work,Overtime Work,Group,Code,Text1");
  // These numbers pair by position with the 19 names of the line above, as the 61 line does with
  // the 42 names of the 60 line; change both together.
  lines.push_back("41,40,49,1,2,41,42,43,44,45,30,31,32,20,21,22,24,3,4,5");
  lines.push_back(
      "60,ID,Unique ID,Name,Duration,Fixed,Outline Level,Baseline Duration,Predecessors,Start,Finish,Early "
      "Start,Early Finish,Late Start,Late Finish,Free Slack,Total Slack,Delay,% Complete,Actual Start,Actual "
      "Finish,Baseline Start,Baseline Finish,Constraint Type,Constraint Date,Resume No Earlier Than,Stop,Resume,"
      "Created,Work,Baseline Work,Actual Work,Cost,Fixed Cost,Baseline Cost,Actual Cost,Remaining "
      "Cost,WBS,Priority,Milestone,Summary,Rollup,Text1");
  lines.push_back(
      "61,90,98,1,40,80,3,41,70,50,51,52,53,54,55,93,94,92,44,58,59,56,57,91,68,152,150,151,125,20,21,22,30,35,31,"
      "32,33,2,95,81,120,84,4");
  return lines;
}

}  // namespace velm::test
