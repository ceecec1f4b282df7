// The project group's frame as a user drives it: the bar and its steps, the
// banner, the Schedule and Celebrate screens, the Accomplishments dialog
// and the project chooser with the Select a Project dialog.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "categories/screens/accomplishments_dlg.h"
#include "core/command_ids.h"
#include "planners/screens/celebrate_screen.h"
#include "projects/screens/project_schedule_screen.h"
#include "projects/screens/select_project_dlg.h"
#include "tests/projects/screens/project_screen_test.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;

// These tests drive the frame around the screens, so most checks read the bar, the banner, the
// chooser and the view's address.
class ProjectGroup : public ProjectScreenTest {
 protected:
  CCelebrateScreen& celebrate() { return Find<CCelebrateScreen>("projectCelebrateScreen"); }
};

TEST_F(ProjectGroup, StepsBannerAndScreenFollowTheShownScreen) {
  // Commit by Days is the Commit step's too: its button shows pressed and
  // the banner names the step.
  struct Case {
    // The game plan screen belongs to no step. Its 0 equals no step command, so every button is
    // expected to be unpressed.
    int screen;
    int pressedStep;  // 0: none
  };
  const Case cases[] = {{screen::kProjectMustOutcome, command::kProjectMustOutcomeStep},
                        {screen::kProjectCapture, command::kProjectCaptureStep},
                        {screen::kProjectCreate, command::kProjectCreateStep},
                        {screen::kProjectCommitWeeks, command::kProjectCommitStep},
                        {screen::kProjectSchedule, command::kProjectScheduleStep},
                        {screen::kProjectCelebrate, command::kProjectCelebrateStep},
                        {screen::kProjectCommitDays, command::kProjectCommitStep},
                        {screen::kProjectGamePlan, 0}};
  const int screens[] = {screen::kProjectMustOutcome, screen::kProjectCapture,  screen::kProjectCreate,
                         screen::kProjectCommitWeeks, screen::kProjectSchedule, screen::kProjectCelebrate,
                         screen::kProjectCommitDays,  screen::kProjectGamePlan};
  for (const Case& c : cases) {
    // Leaves the group first, so that each case enters it afresh and not from the screen of the
    // case before.
    GoTo(group::kDaily, screen::kDailyCapture, today_);
    GoTo(group::kProject, c.screen, today_);
    // The loop counts through the command numbers, so the six step commands have to stay
    // consecutive, from Must Outcome to Celebrate.
    for (int step = command::kProjectMustOutcomeStep; step <= command::kProjectCelebrateStep; ++step) {
      EXPECT_EQ(bar().StepButton(step)->highlight(), step == c.pressedStep) << c.screen << " step " << step;
    }
    // Goes through all eight screens for each case, so a picture or window left showing from an
    // earlier screen is caught, as well as a missing one.
    for (const int screen : screens) {
      EXPECT_EQ(banner().PictureFor(screen)->isVisible(), screen == c.screen) << c.screen << " picture " << screen;
      EXPECT_EQ(module().screenWindow(screen)->isVisible(), screen == c.screen) << c.screen << " window " << screen;
    }
  }
  // Compares the pixels of the two pictures, since each screen has its own picture object even
  // where both show the same step.
  EXPECT_EQ(banner().PictureFor(screen::kProjectCommitDays)->CurrentPicture().pixmap().toImage(),
            banner().PictureFor(screen::kProjectCommitWeeks)->CurrentPicture().pixmap().toImage());
  GoTo(group::kProject, screen::kProjectSchedule, today_);
  SaveScreenshot(frame_, "project-schedule");
}

TEST_F(ProjectGroup, StepButtonsGoToTheirScreenOnTheShownDate) {
  // A date other than today, so that a step which fell back to today would be noticed.
  const Time june20 = MakeLocalTime(1999, 6, 20);
  GoTo(group::kProject, screen::kProjectMustOutcome, june20);
  bar().StepButton(command::kProjectCelebrateStep)->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kProject, screen::kProjectCelebrate, june20}));
  bar().StepButton(command::kProjectScheduleStep)->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kProject, screen::kProjectSchedule, june20}));
  frame_.RunCommand(command::kGoProjectCommitDays);
  EXPECT_EQ(view_.screen(), screen::kProjectCommitDays);
  // The button already shows pressed on Commit > Days, yet a click still has to lead to the step's
  // own screen, the weeks.
  bar().StepButton(command::kProjectCommitStep)->click();
  EXPECT_EQ(view_.screen(), screen::kProjectCommitWeeks) << "Commit from Commit > Days";

  // OnStep is called directly here to reach cases a click may not: the step's screen already on
  // show, and the group not on show at all. In both the address has to stay as it is.
  bar().OnStep(command::kProjectCommitStep);
  EXPECT_EQ(view_.screen(), screen::kProjectCommitWeeks) << "the screen already shown";
  GoTo(group::kDaily, screen::kDailyCapture, june20);
  bar().OnStep(command::kProjectMustOutcomeStep);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kDaily, screen::kDailyCapture, june20})) << "another group is shown";
}

TEST_F(ProjectGroup, TheZuviButtonGoesToTheZuviScreenLastChosenDatedToday) {
  // The date is set away from today on purpose. The step buttons carry the shown date along, but
  // this button goes to today's.
  GoTo(group::kProject, screen::kProjectCapture, MakeLocalTime(1999, 7, 1));
  banner().zuviButton()->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviProfessional, today_})) << "a fresh plan's";
  // The target is read from the document at each click, so changing the stored screen is enough to
  // change where the button leads.
  doc_.zuviScreen = screen::kZuviCompany;
  GoTo(group::kProject, screen::kProjectGamePlan, MakeLocalTime(1999, 7, 1));
  banner().zuviButton()->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviCompany, today_}));
}

TEST_F(ProjectGroup, EnteringCelebratePlaysTheSoundOncePerEntryWhileSoundsAreOn) {
  frame_.RunCommand(command::kGoProjectSchedule);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kProject, screen::kProjectSchedule, today_}));
  frame_.RunCommand(command::kGoProjectCelebrate);
  EXPECT_EQ(view_.screen(), screen::kProjectCelebrate);
  // The timer is called by hand, so the test waits for no real time. The first tick after entering
  // plays the sound and the second finds it already played.
  celebrate().OnTimer();
  celebrate().OnTimer();
  EXPECT_EQ(sounds_.played, std::vector<int>{velm::SoundPlayer::kCelebrate});
  // Going to the address already shown is no new entry, so the count stays at 1. Leaving for
  // Schedule and coming back is one, and takes it to 2.
  GoTo(group::kProject, screen::kProjectCelebrate, today_);
  celebrate().OnTimer();
  EXPECT_EQ(sounds_.played.size(), 1u) << "the same screen again";
  GoTo(group::kProject, screen::kProjectSchedule, today_);
  GoTo(group::kProject, screen::kProjectCelebrate, today_);
  celebrate().OnTimer();
  EXPECT_EQ(sounds_.played.size(), 2u) << "entered again";

  GoTo(group::kDaily, screen::kDailyCapture, today_);
  GoTo(group::kProject, screen::kProjectCelebrate, today_);
  // Hidden after the entry but before the first tick. That tick must neither play the sound nor
  // use up the entry, so the sound still comes on the first tick after the module is shown again.
  module().hide();
  celebrate().OnTimer();
  EXPECT_EQ(sounds_.played.size(), 2u) << "waits while the screen is not on view";
  module().show();
  celebrate().OnTimer();
  EXPECT_EQ(sounds_.played.size(), 3u);

  // The command switches the sounds, which were on until now, so this entry adds nothing to the
  // count of 3.
  frame_.RunCommand(command::kPlaySounds);
  GoTo(group::kProject, screen::kProjectSchedule, today_);
  GoTo(group::kProject, screen::kProjectCelebrate, today_);
  celebrate().OnTimer();
  EXPECT_EQ(sounds_.played.size(), 3u) << "sounds off";
  SaveScreenshot(frame_, "project-celebrate");
  EXPECT_TRUE(PrintToPdf(command::kPrintScreen).empty()) << "Print Screen has no pages here";
}

// Dialog 217 from the Celebrate screen: the project's accomplished blocks on
// the left, the must outcomes sent from the ZUVI screens on the right, also
// those of key result areas.
TEST_F(ProjectGroup, CelebrateOpensTheProjectsAccomplishmentsAndClearsBothLists) {
  CVELMProject& other = AddProject("Other");
  CVELMProject& project = AddProject("Kitchen");
  // Sets the two flags that decide whether a block is listed. Of the five blocks below only "Tiles
  // laid" and "Cabinets hung" qualify: the others are already cleared, not accomplished or owned
  // by another project.
  const auto addBlock = [this](CVELMProject& owner, const char* outcome, bool accomplished, bool cleared) {
    CVELMBlock& block = *owner.AddNewBlock(doc_.GetBlockList(), false);
    block.outcome = outcome;
    block.accomplished = accomplished;
    block.cleared = cleared;
    return &block;
  };
  CVELMBlock* tiles = addBlock(project, "Tiles laid", true, false);
  addBlock(project, "Cabinets hung", true, false);
  addBlock(project, "Old plans", true, true);
  addBlock(project, "Paint", false, false);
  addBlock(other, "Another project's", true, false);
  PlanLinks links = doc_.GetAreaLinks();
  CAreaOfManagementList& areas = doc_.GetAreaList();
  // One must outcome sits directly in a personal category and the other in a key result area of a
  // professional one, so the right list has to look in both places.
  CFulfillmentCategory& health = areas.NewPersonal()->NewCategory(areas.NextFreeCategoryId());
  CImprovementCategory& sales = areas.NewProfessional()->NewCategory(areas.NextFreeCategoryId());
  CMustOutcome& run = health.NewMustOutcome(links);
  run.text = "Run a marathon";
  CMustOutcome& quota = sales.NewKRA().NewMustOutcome(links);
  quota.text = "Make the quota";
  run.accomplished = quota.accomplished = true;

  GoTo(group::kProject, screen::kProjectCelebrate, today_);
  // Set up before the click on the accomplishments button, which does not return until the dialog
  // is closed.
  WhenOpen<CAccomplishmentsDlg>([&](CAccomplishmentsDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Accomplishments");
    ASSERT_EQ(dialog.blocks().GetItemCount(0, 0), 2);
    EXPECT_EQ(dialog.blocks().GetItemText(0, 0, 0, false), "Tiles laid");
    EXPECT_EQ(dialog.blocks().GetItemText(0, 0, 1, false), "Cabinets hung");
    ASSERT_EQ(dialog.mustOutcomes().GetItemCount(0, 0), 2);
    EXPECT_EQ(dialog.mustOutcomes().GetItemText(0, 0, 0, false), "Run a marathon");
    EXPECT_EQ(dialog.mustOutcomes().GetItemText(0, 0, 1, false), "Make the quota");
    SaveScreenshot(dialog, "project-accomplishments");
    // Clears the left list only. The right one still has its two lines until its own button is
    // clicked.
    dialog.findChild<QPushButton*>("button1153")->click();
    EXPECT_EQ(dialog.blocks().GetItemCount(0, 0), 0);
    EXPECT_EQ(dialog.mustOutcomes().GetItemCount(0, 0), 2);
    dialog.findChild<QPushButton*>("button1154")->click();
    EXPECT_EQ(dialog.mustOutcomes().GetItemCount(0, 0), 0);
    dialog.accept();
  });
  celebrate().accomplishmentsButton()->click();
  // Clearing marks the records and does not delete them, so the pointer taken earlier still leads
  // to the block. The other project's accomplished block must keep its mark unset, as it was never
  // in the list.
  EXPECT_TRUE(tiles->cleared);
  EXPECT_FALSE(other.GetBlock(doc_.GetBlockList(), 0, false)->cleared) << "another project's block";
  EXPECT_TRUE(run.accomplishmentCleared);
  EXPECT_TRUE(quota.accomplishmentCleared);
}

TEST_F(ProjectGroup, TheChooserListsTenProjectsAndTheFullListBeyondThem) {
  const Lines commands{"-", "Modify Project...", "Delete Project...", "-", "New Project..."};
  // Takes the lines by value and adds the common commands to that copy, so the lists built below
  // are not changed.
  const auto withCommands = [&](Lines lines) {
    lines.insert(lines.end(), commands.begin(), commands.end());
    return lines;
  };
  struct Case {
    int count;
    int current;  // 0-based, -1: none
    Lines menu;
  };
  Lines tenthChecked, firstChecked, beyondChecked;
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "Project " + std::to_string(n);
    // A star after a line marks it as checked. The three lists differ only in where the star goes:
    // on the tenth project, on the first, or on none of the ten.
    tenthChecked.push_back(name + (n == 10 ? "*" : ""));
    firstChecked.push_back(name + (n == 1 ? "*" : ""));
    beyondChecked.push_back(name);
  }
  firstChecked.insert(firstChecked.end(), {"-", "&More Projects..."});
  // A current project beyond the tenth has no line of its own, so the star moves to the "More
  // Projects" line. With 12 projects and index 10 current, that is Project 11.
  beyondChecked.insert(beyondChecked.end(), {"-", "&More Projects...*"});
  const Case cases[] = {
      {0, -1, {"<No Projects>~", "-", "Modify Project...~", "Delete Project...~", "-", "New Project..."}},
      {10, 9, withCommands(tenthChecked)},
      {11, 0, withCommands(firstChecked)},
      {12, 10, withCommands(beyondChecked)},
  };
  for (const Case& c : cases) {
    while (projects().GetCount() > 0) projects().DeleteById(projects().GetIdAt(0));
    for (int n = 1; n <= c.count; ++n) AddProject("Project " + std::to_string(n));
    projects().SetCurrentProject(projects().GetIdAt(c.current), nullptr);
    // The case has just edited the list directly, so the test leaves the group and enters it again
    // to have the bar show the new state.
    GoTo(group::kDaily, screen::kDailyCapture, today_);
    GoTo(group::kProject, screen::kProjectMustOutcome, today_);
    // The index counts from 0 and the names from 1, so index 9 is "Project 10".
    EXPECT_EQ(chooser().text().toStdString(), c.current < 0 ? "<No Projects>" : "Project " + std::to_string(c.current + 1))
        << c.count;
    EXPECT_EQ(DropChooser(), c.menu) << c.count << " projects";
  }
  SaveScreenshot(frame_, "project-bar");
}

TEST_F(ProjectGroup, ChoosingAProjectShowsItOnTheBarAndEveryScreen) {
  for (const char* name : {"Garage", "Kitchen", "Attic"}) AddProject(name);
  GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  DropChooser("Kitchen");
  const std::int32_t kitchen = projects().GetIdAt(1);
  EXPECT_EQ(projects().GetCurrentId(), kitchen);
  EXPECT_EQ(chooser().text(), "Kitchen");
  // One choice has to reach three places: the list's current project, the chooser's text and the
  // record the screens read.
  EXPECT_EQ(module().record()->id(), kitchen);

  // Every address of the group shows the list's current project again.
  view_.SetCurrentProject(-1);
  EXPECT_EQ(module().record()->id(), -1);
  GoTo(group::kProject, screen::kProjectCapture, today_);
  EXPECT_EQ(module().record()->id(), kitchen) << "within the group";
  // The same has to hold when the group is entered from another one, here the journal.
  GoTo(group::kJournal, screen::kJournalEntry, today_);
  GoTo(group::kProject, screen::kProjectCapture, today_);
  EXPECT_EQ(module().record()->id(), kitchen);
  EXPECT_EQ(view_.RecordOf(group::kProject).id(), kitchen);
}

TEST_F(ProjectGroup, MoreProjectsChoosesInSelectAProject) {
  for (int n = 1; n <= 12; ++n) AddProject("Project " + std::to_string(n));
  projects().SetCurrentProject(projects().GetIdAt(0), nullptr);
  GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  WhenOpen<CSelectProjectDlg>([](CSelectProjectDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Select a Project");
    EXPECT_EQ(dialog.list()->count(), 12);
    // The dialog opens with the current project selected, which was set to the first above.
    EXPECT_EQ(dialog.list()->currentRow(), 0);
    SaveScreenshot(dialog, "select-a-project");
    // Row 10 is Project 11, the first one that the chooser's own menu does not list.
    dialog.list()->setCurrentRow(10);
    dialog.accept();
  });
  const Lines menu = DropChooser("&More Projects...");
  EXPECT_EQ(projects().GetCurrentId(), projects().GetIdAt(10));
  EXPECT_EQ(chooser().text(), "Project 11");
  EXPECT_EQ(module().record()->id(), projects().GetIdAt(10));
  EXPECT_EQ(DropChooser()[11], "&More Projects...*");

  WhenOpen<CSelectProjectDlg>([](CSelectProjectDlg& dialog) {
    // Moves the selection before cancelling, so the test would notice if the selection alone
    // changed the project.
    dialog.list()->setCurrentRow(2);
    dialog.reject();
  });
  DropChooser("&More Projects...");
  EXPECT_EQ(chooser().text(), "Project 11") << "Cancel changes nothing";
}

TEST_F(ProjectGroup, DeleteAsksThenTheFirstRemainingProjectBecomesCurrent) {
  for (const char* name : {"Garage", "Kitchen", "Attic"}) AddProject(name);
  GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  DropChooser("Kitchen");
  // The answer is queued before the command, since the question is asked while the command runs.
  // With No, all three projects remain.
  ui_.AnswerNextMessage(Answer::No);
  DropChooser("Delete Project...");
  EXPECT_EQ(projects().GetCount(), 3);
  ui_.AnswerNextMessage(Answer::Yes);
  DropChooser("Delete Project...");
  EXPECT_EQ(ui_.messageTexts().back(), "Are you sure you want to delete the project 'Kitchen'?");
  EXPECT_EQ(projects().GetCount(), 2);
  // The first project of the list takes over, not the deleted one's neighbour: after Kitchen goes,
  // that is Garage and not Attic.
  EXPECT_EQ(chooser().text(), "Garage");
  EXPECT_EQ(module().record()->id(), projects().GetIdAt(0));

  // Deletes the last two, each with its own answer. With nothing left to become current, the
  // chooser shows its placeholder and the record's id is -1.
  for (int n = 0; n < 2; ++n) {
    ui_.AnswerNextMessage(Answer::Yes);
    DropChooser("Delete Project...");
  }
  EXPECT_EQ(chooser().text(), "<No Projects>");
  EXPECT_EQ(module().record()->id(), -1);
}

}  // namespace
}  // namespace velm::test
