/*
 * Checks the text that a project becomes when it is exported for Microsoft Project, and the
 * command that writes it to disk. Each block turns into a milestone line, followed by a task line
 * for each of its actions. The first test compares the whole text line by line, so the second only
 * has to compare the file with that text and look at the dialog and the failure cases.
 */
#include "projects/project_mpx_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "tests/core/mpx_test_lines.h"
#include "tests/projects/scripted_project_view.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using test::HeaderLines;
using test::Lines;
using testing::ElementsAreArray;

// A task line whose early and late dates equal its start and finish.
std::string TaskLine(int id, const std::string& quotedName, int days, const std::string& start,
                     const std::string& finish, int slack, const std::string& constraint, const std::string& created,
                     bool milestone) {
  // The id fills the first two fields. The date pair appears three times, for scheduled, early and
  // late dates, and the slack twice.
  const std::string n = std::to_string(id);
  const std::string range = start + "," + finish + ",";
  return "70," + n + "," + n + "," + quotedName + "," + std::to_string(days) + "d,No,1,0d,," + range + range + range +
         std::to_string(slack) + "d," + std::to_string(slack) + "d,0ed,0%,NA,NA,NA,NA,Start No Earlier Than," +
         constraint + ",NA,NA,NA," + created + ",0h,0h,0h,$0.00,$0.00,$0.00,$0.00,$0.00,1,Medium," +
         (milestone ? "Yes" : "No") + ",No,No,";
}

class ProjectMpx : public testing::Test {
 protected:
  // Two weeks from Sunday 25 October 2026, across the end of daylight saving.
  CVELMProject& NewProject() {
    ProjectSettings answer;
    answer.name = "Move";
    answer.start = Day(10, 25);
    answer.weeks = 2;
    dialog_.answers.push_back(answer);
    EXPECT_TRUE(plan_.projects.NewProject(dialog_, nullptr));
    return *plan_.projects.GetCurrentProject();
  }

  Time Day(int month, int day) const { return MakeLocalTime(2026, month, day); }

  // Days may be empty, which leaves the action unscheduled. Each day given gets 3600 seconds.
  void AddAction(CVELMBlock& block, const std::string& text, std::initializer_list<Time> days) {
    CAction& action = *block.AddNewAction(plan_.actions);
    action.text = text;
    for (const Time day : days) action.schedule.SetDay(plan_, day, true, 3600, false);
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 10, 28, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  test::ScriptedProjectDialog dialog_;
  Plan plan_;
};

TEST_F(ProjectMpx, WritesTheProjectLineByLine) {
  CVELMProject& project = NewProject();
  CVELMBlock& first = *project.AddNewBlock(plan_.blocks, false);
  // The comma and the quotes test the quoting: the name is enclosed in quotes and each inner quote
  // is doubled.
  first.outcome = "Pack, \"carefully\"";
  first.schedule.SetDay(plan_, Day(10, 26), true, 3600, false);
  // Of the block's two days, the later one is expected as the milestone's date.
  first.schedule.SetDay(plan_, Day(11, 2), true, 3600, false);
  AddAction(first, "Boxes", {Day(10, 27)});
  AddAction(first, "Labels", {});
  CVELMBlock& second = *project.AddNewBlock(plan_.blocks, false);
  second.outcome = "Drive";
  // From 31 October to 2 November is 3 days with both ends counted. The night the clocks go back
  // makes the span 49 hours, which must not alter the count.
  AddAction(second, "Van", {Day(10, 31), Day(11, 2)});
  second.actionIds.push_back(999);  // names no action: skipped
  AddAction(second, "Keys", {Day(11, 7)});

  const std::string sunday = "Sun 10/25/2026";
  std::vector<std::string> expected = HeaderLines(sunday, "Sun 11/08/2026");
  const std::string mon2 = "Mon 11/02/2026";
  expected.push_back(TaskLine(1, "\"Pack, \"\"carefully\"\"\"", 0, mon2, mon2, 0, mon2, mon2, true));
  expected.push_back(
      TaskLine(2, "\"Boxes\"", 1, "Tue 10/27/2026", "Tue 10/27/2026", 1, "Tue 10/27/2026", sunday, false));
  // An action without a scheduled day is placed on the project's first day.
  expected.push_back(TaskLine(3, "\"Labels\"", 1, sunday, sunday, 1, sunday, sunday, false));
  // Id 4 is skipped between the two blocks. The action id 999 takes no number, so "Keys" follows
  // "Van" directly as 7.
  expected.push_back(TaskLine(5, "\"Drive\"", 0, sunday, sunday, 0, sunday, sunday, true));
  expected.push_back(TaskLine(6, "\"Van\"", 3, "Sat 10/31/2026", mon2, 3, "Sat 10/31/2026", sunday, false));
  expected.push_back(
      TaskLine(7, "\"Keys\"", 1, "Sat 11/07/2026", "Sat 11/07/2026", 1, "Sat 11/07/2026", sunday, false));
  EXPECT_THAT(Lines(ProjectMpxText(project, plan_)), ElementsAreArray(expected));
}

TEST_F(ProjectMpx, TheCommandAsksForTheFileAndWritesTheCurrentProject) {
  const int kProjectGroup = 4;
  ui_.AnswerNextFileDialog(folder_.Path("none.mpx"));
  // A path is waiting in the dialog, but with no current project the command fails and creates no
  // file.
  EXPECT_FALSE(ExportMicrosoftProject(plan_, kProjectGroup, Day(10, 28), ui_));
  EXPECT_TRUE(folder_.Names().empty());

  const CVELMProject& project = NewProject();
  ui_.Forget();
  ui_.AnswerNextFileDialog(folder_.Path("move.mpx"));
  EXPECT_TRUE(ExportMicrosoftProject(plan_, kProjectGroup, Day(10, 28), ui_));
  ASSERT_EQ(ui_.fileDialogs().size(), 1u);
  const FileDialogRequest& asked = ui_.fileDialogs()[0].request;
  EXPECT_TRUE(ui_.fileDialogs()[0].save);
  EXPECT_EQ(asked.filter, "Microsoft Project Files|*.mpx||");
  EXPECT_EQ(asked.defaultExtension, ".mpx");
  // The suggested name is fixed and does not follow the project's name, "Move".
  EXPECT_EQ(asked.fileName, "Untitled.mpx");
  EXPECT_TRUE(asked.overwritePrompt);
  const auto bytes = folder_.Read("move.mpx");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ProjectMpxText(project, plan_));

  // The folder does not exist, so the file cannot be created: the command returns false and shows
  // one message.
  ui_.AnswerNextFileDialog(folder_.Path("missing folder/move.mpx"));
  EXPECT_FALSE(ExportMicrosoftProject(plan_, kProjectGroup, Day(10, 28), ui_));
  EXPECT_EQ(ui_.messages().size(), 1u);
}

}  // namespace
}  // namespace velm
