/*
 * Exercises the project list through the commands a user would run: new, modify and delete, plus
 * direct removal and the update after a must outcome moves. Each command gets its input from a
 * scripted dialog or message box whose answer is queued beforehand; a project dialog with no
 * queued answer counts as cancelled. The dialog also keeps the presets it was shown, and the view
 * records the ids made current and the number of modifications. Dates are checked in a fixed zone,
 * because starts snap to a Sunday and game plans to the Mondays after it.
 */
#include "projects/project_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "tests/projects/scripted_project_view.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The zone is declared ahead of the clock because the clock's time is computed in it. The list
// starts empty for each test, so the first project made has id 1.
class ProjectList : public testing::Test {
 protected:
  // Runs New Project with the dialog's answer built from the preset.
  CVELMProject& NewProject(Time start, std::int32_t weeks = 4) {
    ProjectSettings answer;
    answer.name = "Project";
    answer.start = start;
    answer.weeks = weeks;
    dialog_.answers.push_back(answer);
    EXPECT_TRUE(projects_.NewProject(dialog_, &view_));
    return *projects_.GetCurrentProject();
  }
  // Runs Modify Project, taking everything from the preset but start and weeks.
  void Modify(Time start, std::int32_t weeks) {
    // Needs a current project, since the pointer is dereferenced without a check. Tests for the
    // case without one call ModifyProject directly.
    const CVELMProject& project = *projects_.GetCurrentProject();
    ProjectSettings answer;
    answer.name = project.name;
    answer.start = start;
    answer.weeks = weeks;
    answer.newProject = false;
    answer.mustOutcomeId = project.mustOutcomeId;
    dialog_.answers.push_back(answer);
    projects_.ModifyProject(dialog_, &view_);
  }
  static std::vector<Time> WeekDates(const CVELMProject& project) {
    std::vector<Time> dates;
    for (int i = 0; i < project.GetGamePlanCount(); ++i) dates.push_back(project.GetGamePlan(i)->weekDate);
    return dates;
  }
  // The day may run past the end of the month, and MakeLocalTime carries it over: 14 December with
  // four weeks gives 14, 21, 28 and "35", which is 4 January. Working from calendar days and not
  // from a fixed number of seconds keeps each date at local midnight when the clocks change.
  static std::vector<Time> Mondays(int year, int month, int day, int count) {
    std::vector<Time> dates;
    for (int week = 0; week < count; ++week) dates.push_back(MakeLocalTime(year, month, day + 7 * week));
    return dates;
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  // A Wednesday afternoon.
  ScopedClock clock_{MakeLocalTime(2026, 12, 16, 14, 30)};
  CProjectList projects_;
  test::ScriptedProjectDialog dialog_;
  test::RecordingProjectView view_;
  ScriptedUi ui_;
};

TEST_F(ProjectList, NewProjectsTakeIdsAndDefaultNamesThatAreNeverReused) {
  // No answer is queued, so the dialog cancels, but it still records the preset it was offered.
  EXPECT_FALSE(projects_.NewProject(dialog_, &view_)) << "cancelled";
  EXPECT_EQ(projects_.GetCount(), 0);
  EXPECT_EQ(dialog_.presets.at(0).name, "My Project #1");
  EXPECT_THAT(view_.currentIds, IsEmpty());

  // Handing the preset back unchanged is like pressing OK at once, so the project takes the
  // default name.
  ProjectSettings answer = dialog_.presets[0];
  dialog_.answers.push_back(answer);
  ASSERT_TRUE(projects_.NewProject(dialog_, &view_));
  EXPECT_EQ(dialog_.presets.at(1).name, "My Project #1") << "a cancel uses no number up";
  const CVELMProject& first = *projects_.GetAt(0);
  EXPECT_EQ(first.id, 1);
  EXPECT_EQ(first.name, "My Project #1");
  EXPECT_EQ(projects_.GetCurrentId(), 1);
  EXPECT_THAT(view_.currentIds, ElementsAre(1));

  ui_.AnswerNextMessage(Answer::Yes);
  projects_.DeleteProject(ui_, &view_);
  // This dialog is cancelled and matters only for its preset: the list is empty again, yet the
  // number of the deleted project is not offered a second time.
  projects_.NewProject(dialog_, &view_);
  EXPECT_EQ(dialog_.presets.at(2).name, "My Project #2");
}

TEST_F(ProjectList, NewProjectStartsOnTheSundayWithAPlanForEveryMonday) {
  ProjectSettings answer;
  answer.name = "Launch";
  answer.weeks = 4;
  answer.start = Now();
  answer.areaId = 2;
  answer.categoryId = 3;
  answer.mustOutcomeId = 4;
  answer.keyResultAreaId = 5;
  dialog_.answers.push_back(answer);
  // The values after the view fill the preset. The answer carries another name, "Launch", to show
  // that the dialog's answer decides the project's name and not the preset.
  ASSERT_TRUE(projects_.NewProject(dialog_, &view_, "Grow", 2, 3, 4, 5));

  const ProjectSettings& preset = dialog_.presets.at(0);
  EXPECT_EQ(preset.name, "Grow");
  EXPECT_EQ(preset.weeks, 4);
  EXPECT_TRUE(preset.newProject);
  EXPECT_EQ(preset.start, MakeLocalTime(2026, 12, 13)) << "this week's Sunday, at midnight";
  EXPECT_EQ(preset.keyResultAreaId, 5);

  const CVELMProject& project = *projects_.GetCurrentProject();
  EXPECT_EQ(project.name, "Launch");
  EXPECT_EQ(project.start, MakeLocalTime(2026, 12, 13)) << "not the time of day";
  EXPECT_EQ(project.mustOutcomeId, 4);
  EXPECT_EQ(project.keyResultAreaId, 5);
  EXPECT_THAT(WeekDates(project), ElementsAreArray(Mondays(2026, 12, 14, 4)));
}

// Stepping back in 24-hour days would miss midnight in two of the cases. From midnight on 4
// November, 72 hours back is 1:00 on 1 November, and from midnight on 14 March, 144 hours back is
// 23:00 on 7 March. The last case is already a Sunday midnight and must not move.
TEST_F(ProjectList, AStartIsItsSundaysMidnightAcrossDaylightSavingChanges) {
  struct Case {
    Time chosen;
    Time sunday;
    std::vector<Time> mondays;
  };
  // Fall back on Nov 1 2026, spring forward on Mar 8 2026; the first case's weeks span the fall change.
  for (const Case& c : {Case{MakeLocalTime(2026, 10, 28, 13), MakeLocalTime(2026, 10, 25), Mondays(2026, 10, 26, 3)},
                        Case{MakeLocalTime(2026, 11, 4, 23, 59), MakeLocalTime(2026, 11, 1), Mondays(2026, 11, 2, 3)},
                        Case{MakeLocalTime(2026, 3, 14, 22), MakeLocalTime(2026, 3, 8), Mondays(2026, 3, 9, 3)},
                        Case{MakeLocalTime(2026, 3, 1, 0), MakeLocalTime(2026, 3, 1), Mondays(2026, 3, 2, 3)}}) {
    const CVELMProject& project = NewProject(c.chosen, 3);
    // The day of the month in the failure message tells which case failed.
    EXPECT_EQ(project.start, c.sunday) << ToLocal(c.chosen).day;
    EXPECT_THAT(WeekDates(project), ElementsAreArray(c.mondays)) << ToLocal(c.chosen).day;
  }
}

// Values outside the range are brought to the nearest limit, not refused: 0 becomes 1 and 500
// becomes 156.
TEST_F(ProjectList, WeeksStayWithinOneTo156) {
  EXPECT_EQ(NewProject(MakeLocalTime(2026, 12, 16), 0).GetGamePlanCount(), 1);
  EXPECT_EQ(NewProject(MakeLocalTime(2026, 12, 16), 500).weeks, 156);
}

TEST_F(ProjectList, ModifyWithMoreOrFewerWeeksKeepsThePlansItHas) {
  CVELMProject& project = NewProject(MakeLocalTime(2026, 12, 16));
  project.GetGamePlan(3)->description = "week four";
  // The last week is made current so that the reset to index 0 after the change can be seen.
  project.SetCurrentGamePlanIndex(3);

  // The 13th is the Sunday that the start was already moved to, so only the number of weeks
  // changes. Two plans are added at the end, for 11 and 18 January.
  Modify(MakeLocalTime(2026, 12, 13), 6);
  EXPECT_EQ(project.weeks, 6);
  EXPECT_EQ(project.GetCurrentGamePlanIndex(), 0);
  EXPECT_EQ(project.GetGamePlan(3)->description, "week four");
  EXPECT_THAT(WeekDates(project), ElementsAreArray(Mondays(2026, 12, 14, 6)));
  EXPECT_EQ(view_.modifications, 1);

  // Shrinking cuts plans from the end, so the text of week four goes with them.
  Modify(MakeLocalTime(2026, 12, 13), 2);
  EXPECT_EQ(project.weeks, 2);
  EXPECT_THAT(WeekDates(project), ElementsAreArray(Mondays(2026, 12, 14, 2)));
}

TEST_F(ProjectList, ModifyWithADayOfTheSameWeekKeepsThePlans) {
  CVELMProject& project = NewProject(MakeLocalTime(2026, 12, 16));
  project.GetGamePlan(0)->description = "kept";
  // The 18th is a Friday and the 19th a Saturday, both in the week of Sunday the 13th. The
  // comparison is made by week, so the plans and their texts stay.
  Modify(MakeLocalTime(2026, 12, 18), 4);
  EXPECT_EQ(project.GetGamePlan(0)->description, "kept");
  Modify(MakeLocalTime(2026, 12, 19, 15), 5);
  EXPECT_EQ(project.GetGamePlan(0)->description, "kept");
  EXPECT_EQ(project.GetGamePlanCount(), 5);
  EXPECT_EQ(project.start, MakeLocalTime(2026, 12, 13));
}

TEST_F(ProjectList, ModifyWithAnotherWeekRebuildsEmptyPlans) {
  CVELMProject& project = NewProject(MakeLocalTime(2026, 12, 16));
  project.GetGamePlan(0)->description = "lost";
  // The 23rd belongs to the week of Sunday the 20th. Plans are tied to their dates, so a new first
  // week replaces all four with empty ones.
  Modify(MakeLocalTime(2026, 12, 23), 4);
  EXPECT_EQ(project.start, MakeLocalTime(2026, 12, 20));
  EXPECT_THAT(WeekDates(project), ElementsAreArray(Mondays(2026, 12, 21, 4)));
  EXPECT_EQ(project.GetGamePlan(0)->description, "");
}

TEST_F(ProjectList, ModifyAddsThePlansAnOldProjectLacks) {
  // As read from a plan older than 1.6: a start with the time of day it was made at, no game plans.
  auto old = std::make_unique<CVELMProject>();
  old->id = 5;
  old->weeks = 2;
  old->start = MakeLocalTime(2026, 12, 13, 9, 15);
  // The list takes ownership and keeps the id that was set, which is how the next call finds the
  // project.
  projects_.Append(std::move(old));
  projects_.SetCurrentProject(5, nullptr);
  CVELMProject& project = *projects_.GetCurrentProject();

  Modify(MakeLocalTime(2026, 12, 13), 2);
  EXPECT_EQ(project.GetGamePlanCount(), 0) << "nothing changed: nothing to add";
  // The change in weeks triggers the filling, and all three plans are made, not just the one for
  // the added week.
  Modify(MakeLocalTime(2026, 12, 13), 3);
  EXPECT_EQ(project.start, MakeLocalTime(2026, 12, 13, 9, 15)) << "the same day: the start stays";
  EXPECT_EQ(project.GetGamePlanCount(), 3);
  // Plan dates are counted from the stored start, so they carry its time of day: Sunday 9:15 leads
  // to Monday 9:15.
  EXPECT_EQ(project.GetGamePlan(0)->weekDate, MakeLocalTime(2026, 12, 14, 9, 15));
  EXPECT_EQ(project.GetGamePlan(2)->weekDate, MakeLocalTime(2026, 12, 28, 9, 15));
}

TEST_F(ProjectList, ModifyNeedsACurrentProjectAndOk) {
  // Without a current project the command returns before it shows the dialog, so no preset is
  // recorded.
  projects_.ModifyProject(dialog_, &view_);
  EXPECT_THAT(dialog_.presets, IsEmpty());

  CVELMProject& project = NewProject(MakeLocalTime(2026, 12, 16));
  project.SetCurrentGamePlanIndex(2);
  projects_.ModifyProject(dialog_, &view_);
  const ProjectSettings& preset = dialog_.presets.back();
  EXPECT_FALSE(preset.newProject);
  EXPECT_EQ(preset.name, "Project");
  EXPECT_EQ(preset.start, project.start);
  EXPECT_EQ(project.GetCurrentGamePlanIndex(), 2) << "cancel changes nothing";
  EXPECT_EQ(view_.modifications, 0);
}

TEST_F(ProjectList, DeleteAsksAndMakesTheFirstRemainingProjectCurrent) {
  for (int i = 0; i < 3; ++i) NewProject(MakeLocalTime(2026, 12, 16));
  projects_.GetCurrentProject()->name = "Third";
  // Forgets the ids reported while the projects were made, so that the later check sees only those
  // from here on.
  view_.currentIds.clear();

  ui_.AnswerNextMessage(Answer::No);
  projects_.DeleteProject(ui_, &view_);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "Are you sure you want to delete the project 'Third'?");
  EXPECT_EQ(ui_.messages()[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(ui_.messages()[0].icon, MessageIcon::Question);
  EXPECT_EQ(projects_.GetCount(), 3);

  projects_.SetCurrentProject(2, &view_);
  ui_.AnswerNextMessage(Answer::Yes);
  projects_.DeleteProject(ui_, &view_);
  EXPECT_EQ(projects_.GetCount(), 2);
  EXPECT_EQ(projects_.GetCurrentId(), 1);
  // The 2 comes from selecting the project and the 1 from the deletion, which falls back to the
  // first project left.
  EXPECT_THAT(view_.currentIds, ElementsAre(2, 1));
  EXPECT_EQ(projects_.GetNextId(), 4);

  // Leaves project 1 as the last one, so that deleting it ends with no current project, which is
  // reported as -1.
  projects_.DeleteById(3);
  ui_.AnswerNextMessage(Answer::Yes);
  projects_.DeleteProject(ui_, &view_);
  EXPECT_EQ(projects_.GetCurrentId(), -1);
  EXPECT_EQ(view_.currentIds.back(), -1);
}

TEST_F(ProjectList, RemoveByIdLeavesTheCurrentIdAndRemoveAllResetsTheList) {
  NewProject(MakeLocalTime(2026, 12, 16));
  NewProject(MakeLocalTime(2026, 12, 16));
  projects_.DeleteById(2);
  // An id that is not in the list is ignored.
  projects_.DeleteById(9);
  EXPECT_EQ(projects_.GetCount(), 1);
  // Removal by id does not touch the current id, so it can name a project that is gone.
  // GetCurrentProject then returns null, and callers have to check for that.
  EXPECT_EQ(projects_.GetCurrentId(), 2);
  EXPECT_EQ(projects_.GetCurrentProject(), nullptr);
  // Index 1 is past the end of a list of one, which yields an empty name and -1.
  EXPECT_EQ(projects_.GetNameAt(1), "");
  EXPECT_EQ(projects_.GetIdAt(1), -1);

  view_.currentIds.clear();
  projects_.RemoveAll(&view_);
  EXPECT_EQ(projects_.GetCount(), 0);
  EXPECT_EQ(projects_.GetNextId(), 1);
  EXPECT_THAT(view_.currentIds, ElementsAre(-1));
  projects_.RemoveAll(&view_);
  EXPECT_THAT(view_.currentIds, ElementsAre(-1)) << "no current project: the view is not told again";
}

TEST_F(ProjectList, ProjectsFollowAMustOutcomeThatMoves) {
  for (int i = 0; i < 3; ++i) NewProject(MakeLocalTime(2026, 12, 16));
  for (CVELMProject* project : {projects_.GetAt(0), projects_.GetAt(1)}) {
    project->areaId = 1;
    project->categoryId = 2;
    project->mustOutcomeId = 30;
  }
  // The second project keeps must outcome 30 but now sits in category 9, so a match on the outcome
  // id alone would change it as well.
  projects_.GetAt(1)->categoryId = 9;
  // A project must match on both category and must outcome. It then takes the new outcome and key
  // result area, while its area stays as it was.
  projects_.MustOutcomeMoved({2, 30, -1}, {2, 31, 4});
  EXPECT_EQ(projects_.GetAt(0)->mustOutcomeId, 31);
  EXPECT_EQ(projects_.GetAt(0)->keyResultAreaId, 4);
  EXPECT_EQ(projects_.GetAt(0)->areaId, 1);
  EXPECT_EQ(projects_.GetAt(1)->mustOutcomeId, 30) << "another category's must outcome";
  EXPECT_EQ(projects_.GetAt(2)->mustOutcomeId, -1);
}

}  // namespace
}  // namespace velm
