/*
 * Checks how a project is exported to a file and imported into another plan. The fixture fills a
 * source plan, and each export or import first queues a path for the scripted file dialog, then
 * runs the command against a temporary folder. Imports mostly go into a plan made on the spot, so
 * ids, counts and the current project can be compared with exact numbers. Two byte-level tests
 * call the writer and the reader directly, and hand-built bytes stand for an older version and for
 * damaged input.
 */
#include "projects/project_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "tests/projects/scripted_project_view.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::Contains;
using testing::ElementsAre;

// Members are initialised in the order they are declared, so the time zone must stay first: the
// clock and the two dates below it call MakeLocalTime, whose results depend on the zone in force.
class ProjectFile : public testing::Test {
 protected:
  // The answer has to be queued before the call, which takes it from the dialog. The new project
  // becomes the plan's current one, and that is how the returned reference is found.
  CVELMProject& NewProject(Plan& plan, const std::string& name, std::int32_t weeks) {
    ProjectSettings answer;
    answer.name = name;
    answer.start = start_;
    answer.weeks = weeks;
    dialog_.answers.push_back(answer);
    EXPECT_TRUE(plan.projects.NewProject(dialog_, nullptr));
    return *plan.projects.GetCurrentProject();
  }

  // A project with one record of every kind; its records do not take the
  // first ids, so an import into an empty plan shows whether ids are fresh.
  CVELMProject& FullProject() {
    source_.actions.NewAction();
    source_.blocks.NewBlock();
    CVELMProject& project = NewProject(source_, "Shed", 2);
    project.flashReport = "All well";
    project.flashReportTime = MakeLocalTime(2026, 12, 16, 10);
    project.ultimateOutcome = "A shed";
    project.ultimatePurpose = "Tools";
    // The capture is added before the communication, so it has the lower action id here. The
    // import numbers communications first, which lets the round trip tell new ids from copied
    // ones.
    project.AddCapture(source_.actions)->text = "Idea";
    project.AddCommunication(source_.actions)->text = "Ask Ann";
    CVELMBlock& block = *project.AddNewBlock(source_.blocks, false);
    block.outcome = "Walls";
    CAction& action = *block.AddNewAction(source_.actions);
    action.text = "Saw";
    // The Tuesday lies in the project's first week. After an import, this scheduled action is what
    // calls for a day plan and a week page in the target.
    action.schedule.SetDay(source_, tuesday_, true, 3600, false);
    project.AddNumberedText()->text = "Note";
    project.AddProjectItem()->text = "Item";
    project.GetGamePlan(0)->description = "Frame";
    project.GetGamePlan(0)->fullWeek = false;
    return project;
  }

  // Takes no project: the plan's current one is exported. The path is queued first because the
  // export asks for it while it runs.
  void Export(Plan& plan, GamePlanContents contents, const std::string& name) {
    ui_.AnswerNextFileDialog(folder_.Path(name));
    ExportProject(plan, contents, ui_);
  }

  // Returns what the import reports, true when a project was added. The view records each id made
  // current, for tests that check the notification.
  bool Import(Plan& plan, const std::string& name) {
    ui_.AnswerNextFileDialog(folder_.Path(name));
    return ImportProject(plan, ui_, &view_);
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  const Time start_ = MakeLocalTime(2026, 12, 13);
  const Time tuesday_ = MakeLocalTime(2026, 12, 15);
  test::TempFolder folder_;
  ScriptedUi ui_;
  test::ScriptedProjectDialog dialog_;
  test::RecordingProjectView view_;
  Plan source_;
};

TEST_F(ProjectFile, WritesAOneWeekProjectWithAnEmptyGamePlanByteForByte) {
  CVELMProject& project = NewProject(source_, "P", 1);
  project.flashReport = "F";
  project.flashReportTime = MakeLocalTime(2026, 12, 16);
  project.ultimateOutcome = "O";
  project.ultimatePurpose = "U";
  // The ids 77 and 78 are in no list of the plan, so the expected counts below stay at zero.
  project.captureIds.push_back(77);  // names no action: neither written nor counted
  project.blockIds.push_back(78);
  const Time monday = project.GetGamePlan(0)->weekDate;

  ByteBuilder expected;
  // Times go into the file as 32-bit integers, hence the casts on each expected date.
  expected.Header("Version 1.6.2").Str("P").Int(1).Int(static_cast<std::int32_t>(start_)).Str("F");
  expected.Int(static_cast<std::int32_t>(project.flashReportTime)).Str("O").Str("U");
  // Five zero counts for communications, captures, blocks, numbered texts and project items come
  // before the count of game plans, which is 1 for a one-week project.
  expected.Ints({0, 0, 0, 0, 0, 1}).Int(static_cast<std::int32_t>(monday));
  expected.Str("").Int(static_cast<std::int32_t>(monday));
  // One empty text for each day of the week.
  for (int day = 0; day < 7; ++day) expected.Str("");
  expected.Ints({0, 0, 1});
  EXPECT_EQ(WriteProjectFile(project, source_, GamePlanContents::Full), expected.bytes());
}

TEST_F(ProjectFile, RoundTripsIntoAnEmptyPlanWithFreshIdsAndScheduledBlocks) {
  FullProject();
  Export(source_, GamePlanContents::Full, "shed.wzt");
  ASSERT_EQ(ui_.fileDialogs().size(), 1u);
  // The suggested name comes from the project's name, while the file is written to the path that
  // the dialog answered.
  EXPECT_EQ(ui_.fileDialogs()[0].request.fileName, "Shed.wzt");
  EXPECT_EQ(ui_.fileDialogs()[0].request.filter, "Velm Project Files|*.wzt||");

  Plan target;
  ASSERT_TRUE(Import(target, "shed.wzt"));
  ASSERT_EQ(target.projects.GetCount(), 1);
  const CVELMProject& project = *target.projects.GetAt(0);
  EXPECT_EQ(project.id, 1);
  EXPECT_EQ(target.projects.GetCurrentId(), 1);
  EXPECT_THAT(view_.currentIds, Contains(1));
  EXPECT_EQ(project.name, "Shed");
  EXPECT_EQ(project.weeks, 2);
  EXPECT_EQ(project.start, start_);
  EXPECT_EQ(project.flashReport, "All well");
  EXPECT_EQ(project.flashReportTime, MakeLocalTime(2026, 12, 16, 10));
  EXPECT_EQ(project.ultimateOutcome, "A shed");
  EXPECT_EQ(project.ultimatePurpose, "Tools");
  EXPECT_EQ(project.areaId, -1);
  EXPECT_EQ(project.mustOutcomeId, -1);
  EXPECT_EQ(project.GetCurrentGamePlanIndex(), 0);
  // The target began empty, so ids follow the order of reading: the communication gets action 1,
  // the capture 2 and the block's action 3.
  EXPECT_THAT(project.communicationIds, ElementsAre(1));
  EXPECT_THAT(project.captureIds, ElementsAre(2));
  EXPECT_EQ(target.actions.FindById(1)->text, "Ask Ann");
  EXPECT_EQ(target.actions.FindById(2)->text, "Idea");
  ASSERT_THAT(project.blockIds, ElementsAre(1));
  const CVELMBlock& block = *target.blocks.FindBlock(1);
  EXPECT_EQ(block.outcome, "Walls");
  EXPECT_EQ(block.projectId, 1);
  EXPECT_THAT(block.actionIds, ElementsAre(3));
  // The action must point to the block's new id in the target, not to the id it had in the source.
  EXPECT_EQ(target.actions.FindById(3)->ownerBlockId, 1);
  // Nothing else has touched the target, so the day plan and week page for this Tuesday can only
  // come from the import.
  const CDayPlan* day = target.dayPlans.FindDay(tuesday_);
  ASSERT_NE(day, nullptr);
  EXPECT_THAT(day->GetBlockOrder(), ElementsAre(-1));
  const CWeekPage* week = target.weeks.FindWeek(tuesday_);
  ASSERT_NE(week, nullptr);
  EXPECT_THAT(week->GetBlockOrder(), ElementsAre(-1));
  auto& readProject = *target.projects.GetAt(0);
  EXPECT_EQ(readProject.GetNumberedText(0)->text, "Note");
  EXPECT_EQ(readProject.GetProjectItem(0)->text, "Item");
  ASSERT_EQ(readProject.GetGamePlanCount(), 2);
  EXPECT_EQ(readProject.GetGamePlan(0)->description, "Frame");
  EXPECT_FALSE(readProject.GetGamePlan(0)->fullWeek);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(ProjectFile, ExportWithoutGamePlansKeepsOnlyTheirWeeks) {
  const CVELMProject& exported = FullProject();
  Export(source_, GamePlanContents::WeekOnly, "bare.wzt");
  Plan target;
  ASSERT_TRUE(Import(target, "bare.wzt"));
  CVELMProject& project = *target.projects.GetAt(0);
  ASSERT_EQ(project.GetGamePlanCount(), 2);
  // The reference still points into the source plan, so the imported dates are compared with the
  // originals and not with constants.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(project.GetGamePlan(i)->weekDate, exported.GetGamePlan(i)->weekDate);
  EXPECT_EQ(project.GetGamePlan(0)->description, "");
  EXPECT_FALSE(project.GetGamePlan(0)->fullWeek);
}

TEST_F(ProjectFile, ExportWithoutACurrentProjectDoesNothing) {
  // No project was made in the source plan, so the command must return before it opens a dialog.
  ExportProject(source_, GamePlanContents::Full, ui_);
  EXPECT_TRUE(ui_.fileDialogs().empty());
}

// The target already holds a "Shed" with id 1. Yes leaves only the imported project, No keeps both
// and adds a star to the imported name, and Cancel leaves the old one alone.
TEST_F(ProjectFile, ANameClashIsAnsweredYesNoOrCancel) {
  FullProject();
  Export(source_, GamePlanContents::Full, "shed.wzt");
  const struct {
    Answer answer;
    std::vector<std::string> names;
    bool imported;
  } cases[] = {
      {Answer::Yes, {"Shed"}, true},
      {Answer::No, {"Shed", "Shed*"}, true},
      {Answer::Cancel, {"Shed"}, false},
  };
  for (const auto& c : cases) {
    Plan target;
    NewProject(target, "Shed", 1);
    // Drops the messages recorded for the previous case, so that exactly one message, at index 0,
    // belongs to this one.
    ui_.Forget();
    ui_.AnswerNextMessage(c.answer);
    EXPECT_EQ(Import(target, "shed.wzt"), c.imported);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text,
              "There is already a project named \"Shed\". Would you like to replace this project with the one you are "
              "importing?");
    EXPECT_EQ(ui_.messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(ui_.messages()[0].icon, MessageIcon::None);
    std::vector<std::string> names;
    for (int i = 0; i < target.projects.GetCount(); ++i) names.push_back(target.projects.GetNameAt(i));
    EXPECT_EQ(names, c.names);
    if (c.imported) {
      // The imported project gets id 2 even when it replaces project 1, since a removed project's
      // id is not given out again.
      EXPECT_EQ(target.projects.GetCurrentId(), 2);
      EXPECT_EQ(target.projects.GetAt(target.projects.GetCount() - 1)->id, 2);
    } else {
      // Project 1 made the next id 2, so a cancelled import must use up no id and leave no block,
      // action or day plan behind.
      EXPECT_EQ(target.projects.GetNextId(), 2);
      EXPECT_EQ(target.blocks.GetCount(), 0);
      EXPECT_EQ(target.actions.GetCount(), 0);
      EXPECT_EQ(target.dayPlans.GetCount(), 0);
    }
  }
}

// A hand-built 1.6 file: no game plans follow its project items.
ByteBuilder Version160File(std::int32_t weeks) {
  // The week count is a parameter so that callers can also build files outside the accepted range.
  // The last integer is the count of project items, so cutting off the final byte damages only
  // that number.
  ByteBuilder bytes;
  bytes.Header("Version 1.6").Str("Old").Int(weeks).Int(0).Str("Flash").Int(0).Str("O").Str("U");
  bytes.Int(0).Int(1).Ints({5, -1, 0}).Str("").Ints({0, 0, 0, -1, 0, 0}).Str("Idea").Str("").Ints({0, 0});
  return bytes.Int(0).Int(1).Str("Note").Int(0);
}

TEST_F(ProjectFile, ReadsAVersion160FileWithoutGamePlans) {
  Plan target;
  CVELMProject project;
  const auto bytes = Version160File(3).bytes();
  ReadProjectFile(bytes, project, target);
  EXPECT_EQ(project.name, "Old");
  // Three weeks are stored, yet reading adds no game plans of its own for a file of this version.
  EXPECT_EQ(project.GetGamePlanCount(), 0);
  ASSERT_EQ(project.GetCaptureCount(), 1);
  EXPECT_EQ(target.actions.FindById(project.captureIds[0])->text, "Idea");
  EXPECT_EQ(project.GetNumberedTextCount(), 1);
}

TEST_F(ProjectFile, DamagedFilesAreReportedAndChangeNothing) {
  auto truncated = Version160File(3).bytes();
  truncated.pop_back();
  auto version11 = Version160File(3).bytes();
  // The '6' is the eleventh character of the version text, so index 17 means that the text starts
  // at byte 7. Replacing one character in place leaves the rest of the layout intact.
  version11[17] = '1';  // "Version 1.6" becomes "Version 1.1"
  // Week counts of 0 and 157 lie just outside the range of 1 to 156. The huge count promises
  // records that the file does not hold, so reading must end with the past-the-end message.
  const struct {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* message;
  } cases[] = {
      {"version 1.1", version11, "an unnamed file contains an incorrect schema."},
      {"no weeks", Version160File(0).bytes(), "an unnamed file contains an incorrect schema."},
      {"too many weeks", Version160File(157).bytes(), "an unnamed file contains an incorrect schema."},
      {"ends early", truncated, "An attempt was made to access an unnamed file past its end."},
      {"huge count",
       ByteBuilder()
           .Header("Version 1.6.2")
           .Str("X")
           .Ints({1, 0})
           .Str("")
           .Int(0)
           .Str("")
           .Str("")
           .Int(0x7fffffff)
           .bytes(),
       "An attempt was made to access an unnamed file past its end."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan target;
    NewProject(target, "Kept", 1);
    ui_.Forget();
    folder_.Write("bad.wzt", c.file);
    EXPECT_FALSE(Import(target, "bad.wzt"));
    EXPECT_THAT(ui_.messageTexts(), ElementsAre(c.message));
    EXPECT_EQ(target.projects.GetCount(), 1);
    // Project 1 was made before the import, so a next id of 2 shows that the failed read used
    // none.
    EXPECT_EQ(target.projects.GetNextId(), 2);
    // The truncated file holds a complete capture ahead of its damaged end, so an action already
    // read must not stay in the plan.
    EXPECT_EQ(target.actions.GetCount(), 0);
  }
}

}  // namespace
}  // namespace velm
