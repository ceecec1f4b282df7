/*
 * Builds the text of an MPX file in memory, line by line. The constructor writes the settings with
 * the project record among them, and AddTask then appends one record per task under a running
 * number. AddBlockTasks turns a block into a milestone followed by its actions, taking their dates
 * from the schedules within the window. Names go through QuoteMpxName and dates through
 * FormatMpxDate, so that neither can break the comma-separated fields.
 */
#include "core/mpx_writer.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/action.h"
#include "core/velm_block.h"
#include "platform/cp1252.h"

namespace velm {

namespace {

// The number that opens a line is its record type. Records 60 and 61 name the task columns, by
// title and by field number, and AddTask must supply its values in just that order; a column added
// or moved here has to change there too.
constexpr std::array<std::string_view, 16> kFixedLines = {
    "MPX,Microsoft Project for Windows,4.0,ANSI",
    "10,$,1,2,\",\",.",
    "11,2,0,1,8.00,40.00,$0.00/h,$0.00/h,1,1",
    "12,0,0,480,/,:,AM,PM,9",
    "20,Standard,1,1,1,1,1,1,1",
    "25,1,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,2,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,3,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,4,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,5,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,6,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    "25,7,8:00 AM,12:00 PM,1:00 PM,5:00 PM",
    // The project record (13) goes here.
    "40,ID,Unique ID,Name,Initials,Max Units,Standard Rate,Overtime Rate,Cost Per Use,Accrue At,Cost,Baseline "
    "Cost,Actual Cost,Work,Baseline Work,Actual Work,Overtime Work,Group,Code,Text1",
    "41,40,49,1,2,41,42,43,44,45,30,31,32,20,21,22,24,3,4,5",
    "60,ID,Unique ID,Name,Duration,Fixed,Outline Level,Baseline Duration,Predecessors,Start,Finish,Early "
    "Start,Early Finish,Late Start,Late Finish,Free Slack,Total Slack,Delay,% Complete,Actual Start,Actual "
    "Finish,Baseline Start,Baseline Finish,Constraint Type,Constraint Date,Resume No Earlier Than,Stop,Resume,"
    "Created,Work,Baseline Work,Actual Work,Cost,Fixed Cost,Baseline Cost,Actual Cost,Remaining "
    "Cost,WBS,Priority,Milestone,Summary,Rollup,Text1",
    "61,90,98,1,40,80,3,41,70,50,51,52,53,54,55,93,94,92,44,58,59,56,57,91,68,152,150,151,125,20,21,22,30,35,31,"
    "32,33,2,95,81,120,84,4",
};
// Index in kFixedLines before which the project record goes. Adding or removing a line above that
// point must change this count.
constexpr std::size_t kLinesBeforeProject = 12;

std::string Days(int days) { return std::to_string(days) + "d"; }

// Calendar days from one local date to another, whatever daylight saving
// does in between.
int CalendarDaysBetween(Time from, Time to) {
  // A span across a clock change is an hour short or long. From one local midnight to another a
  // week later it may be 6 days and 23 hours, about 6.96 days, which rounds to 7 where truncation
  // would give 6.
  return static_cast<int>(std::lround(static_cast<double>(to - from) / kSecondsPerDay));
}

}  // namespace

MpxWriter::MpxWriter(Time projectStart, Time projectFinish, Time currentDate) {
  for (std::size_t i = 0; i < kFixedLines.size(); ++i) {
    if (i == kLinesBeforeProject) {
      AddLine("30,,Corvans Research Inc.,,Standard," + FormatMpxDate(projectStart) + "," +
              FormatMpxDate(projectFinish) + ",0," + FormatMpxDate(currentDate) +
              ",,$0.00,$0.00,$0.00,0h,0h,0h,0%,15d,0d,0d,0%,NA,NA,NA,NA,0d,0d,,Your Name,");
    }
    AddLine(kFixedLines[i]);
  }
}

void MpxWriter::AddTask(const MpxTask& task) {
  const std::string number = std::to_string(nextNumber_++);
  const std::string start = FormatMpxDate(task.start);
  const std::string finish = FormatMpxDate(task.finish);
  const std::string slack = Days(task.slackDays);
  // The same number fills both ID and Unique ID. Start and finish appear three times, as the
  // scheduled, early and late dates.
  AddLine("70," + number + "," + number + "," + QuoteMpxName(task.name) + "," + Days(task.durationDays) + ",No,1,0d,," +
          start + "," + finish + "," + start + "," + finish + "," + start + "," + finish + "," + slack + "," + slack +
          ",0ed,0%,NA,NA,NA,NA,Start No Earlier Than," + FormatMpxDate(task.constraintDate) + ",NA,NA,NA," +
          FormatMpxDate(task.created) + ",0h,0h,0h,$0.00,$0.00,$0.00,$0.00,$0.00,1,Medium," +
          (task.milestone ? "Yes" : "No") + ",No,No,");
}

void MpxWriter::AddLine(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
}

void AddBlockTasks(MpxWriter& writer, const CVELMBlock& block, const std::vector<const CAction*>& actions,
                   Time windowStart, int windowDays, MilestoneCreated milestoneCreated) {
  const Time blockLast = block.schedule.GetLastScheduledDate(windowStart, windowDays);
  MpxTask milestone;
  milestone.name = block.outcome;
  // Duration and slack keep their default of 0, so the milestone takes no time.
  milestone.start = milestone.finish = milestone.constraintDate = blockLast;
  milestone.created = milestoneCreated == MilestoneCreated::WindowStart ? windowStart : blockLast;
  milestone.milestone = true;
  writer.AddTask(milestone);
  for (const CAction* action : actions) {
    MpxTask task;
    task.name = action->text;
    task.start = task.constraintDate = action->schedule.GetFirstScheduledDate(windowStart, windowDays);
    task.finish = action->schedule.GetLastScheduledDate(windowStart, windowDays);
    // Both end days count: an action from Monday to Wednesday gives 2 + 1 = 3 days, and one on a
    // single day gives 1.
    task.durationDays = task.slackDays = CalendarDaysBetween(task.start, task.finish) + 1;
    task.created = windowStart;
    writer.AddTask(task);
  }
  // In a fresh writer a block with two actions takes numbers 1 to 3 and leaves 4 out, so the next
  // block's milestone is 5.
  writer.SkipNumber();
}

std::string FormatMpxDate(Time date) {
  static constexpr std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const LocalTime local = ToLocal(date);
  char text[32];
  // dayOfWeek counts from 1 for Sunday, while the table starts at 0.
  std::snprintf(text, sizeof text, "%s %02d/%02d/%04d", kWeekdays[(local.dayOfWeek - 1) % 7], local.month, local.day,
                local.year);
  return text;
}

std::string QuoteMpxName(std::string_view utf8) {
  std::string quoted = "\"";
  char32_t previous = 0;
  for (const char32_t c : DecodeUtf8(utf8)) {
    // A CR LF pair becomes one blank, written at the CR; two LFs in a row give two. The previous
    // character must be updated before the branches, since each of them relies on it next time
    // round.
    const bool secondHalfOfCrLf = previous == U'\r' && c == U'\n';
    previous = c;
    if (c == U'"') {
      quoted += "\"\"";
    } else if (c == U'\r' || c == U'\n') {
      if (!secondHalfOfCrLf) quoted += ' ';
    } else {
      std::string one;
      AppendUtf8(one, c);
      // Encoding one character at a time limits a failure to that character; the rest of the name
      // is kept.
      quoted += EncodeCp1252(one).value_or("?");
    }
  }
  return quoted + "\"";
}

}  // namespace velm
