/*
 * Runs a whole main frame, with its document and view, on a clock the test sets, a temporary
 * folder, scripted dialogs and settings kept in memory, so that no test waits for a user or
 * touches real settings. Commands enter through menu actions, RunCommand or OnCommand, and their
 * effect is read from the view, the document, the messages shown, the settings or the files
 * written. Tests that save first open a new plan under a name in the temporary folder; a name in a
 * folder that does not exist makes the save fail.
 */
#include "shell/main_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QComboBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "shell/shell_pictures.h"
#include "shell/workspace_wnd.h"

#include "core/block_file.h"
#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/move_block_dialog.h"
#include "framework/velm_data_edit.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "shell/print_dialogs.h"
#include "shell/velm_view.h"
#include "tests/framework/demo_pane.h"
#include "tests/support/temp_folder.h"

namespace {

// The menu as an indented outline: "text [id] {shortcuts} (checked)".
void Outline(const QMenu& menu, int depth, QString& out) {
  // Walks the menu depth first, with two blanks for each level. A submenu gives a line with its
  // text alone, and its entries follow one level deeper.
  for (const QAction* action : menu.actions()) {
    out += QString(depth * 2, ' ');
    if (action->isSeparator()) {
      out += "-\n";
    } else if (action->menu()) {
      out += action->text() + "\n";
      Outline(*action->menu(), depth + 1, out);
    } else {
      // The text holds a tab between the label and its shortcut, written here as "|". text()
      // returns a copy, so the replacement leaves the menu as it is. An action without a number
      // would show as [0].
      out += action->text().replace('\t', "|") + " [" + QString::number(action->data().toInt()) + "]";
      if (action->isChecked()) out += " (checked)";
      out += "\n";
    }
  }
}

// The print dialog, always cancelled: these tests look at what is chosen.
class CancelledPrinting : public PrintDialogs {
 public:
  // False stands for a user who cancels, so nothing reaches a printer; the view has noted the kind
  // of print by then, and the tests read that.
  bool ChoosePrinter(QPrinter&) override { return false; }
  void SetUpPrinter(QPrinter&) override {}
};

class MainFrame : public testing::Test {
 protected:
  // Done in the body, when every member has been built, because printDialogs_ is declared after
  // frame_.
  MainFrame() { frame_.SetPrintDialogs(&printDialogs_); }

  // The answer is queued before the call, which asks for the file of the new plan. The folder in
  // the name need not exist: the call still succeeds, and a later save fails, as two of the tests
  // want.
  void OpenNewPlan(const std::string& name) {
    ui_.AnswerNextFileDialog(folder_.Path(name));
    ASSERT_TRUE(doc_.OnNewDocument());
  }
  bool Enabled(int commandId) { return frame_.StateOf(commandId).enabled; }

  velm::Time now_ = velm::MakeLocalTime(2026, 3, 2, 9, 0, 0);
  // The clock reads now_ afresh on each call, so adding seconds to now_ moves the time for the
  // whole program.
  velm::ScopedClock clock_{[this] { return now_; }};
  velm::test::TempFolder folder_;
  velm::ScriptedUi ui_;
  velm::MemoryProfile profile_;
  // A setting differing from its default, so that reading it shows.
  const bool printVelmJrSaved_ = (profile_.WriteInt(velm::kSettingsSection, "Print VELM Jr.", 1), true);
  // Members are built in the order they are declared. The document and the frame come after the
  // clock, the dialogs and the setting written above, because the frame takes over its settings
  // while it is being built.
  CVELMDoc doc_{ui_, profile_};
  CMainFrame frame_{doc_, profile_, ui_};
  CVELMView& view_ = *frame_.view();
  CancelledPrinting printDialogs_;
};

TEST_F(MainFrame, MenuMatchesTheResource) {
  QString outline;
  for (const QAction* top : frame_.menuBar()->actions()) {
    outline += top->text() + "\n";
    Outline(*top->menu(), 1, outline);
  }
  // A single comparison covers the texts, order, nesting, command numbers and check marks, so a
  // change to any of them in the menu has to be made here too. Print VELM Jr. is checked because
  // the fixture stored 1 for it, Play Sounds because it is on by default.
  EXPECT_EQ(outline.toStdString(),
            "&File\n"
            "  &New...|Ctrl+N [57600]\n"
            "  &Open...|Ctrl+O [57601]\n"
            "  -\n"
            "  &Import\n"
            "    &Project... [2020]\n"
            "    &Area of Management... [3066]\n"
            "    A to &Z... [3068]\n"
            "    &VELM Block... [4301]\n"
            "  &Export\n"
            "    &Project... [2019]\n"
            "    Project &w/o Game Plan... [4375]\n"
            "    &Area of Management... [3065]\n"
            "    A to &Z... [3067]\n"
            "    &Microsoft Project File... [2008]\n"
            "    -\n"
            "    &Wendrel(kvx) Backup... [4310]\n"
            "    W&endrel(kvx) Private... [4311]\n"
            "  -\n"
            "  &Save [4312]\n"
            "  -\n"
            "  Print VELM &Jr. [2026] (checked)\n"
            "  &Print\n"
            "    &Print Screen...|Ctrl+P [2022]\n"
            "    Print &Section... [2023]\n"
            "  Print Set&up... [57606]\n"
            "  -\n"
            "  E&xit [57665]\n"
            "&Edit\n"
            "  &Undo|Ctrl+Z [57643]\n"
            "  -\n"
            "  Cu&t|Ctrl+X [57635]\n"
            "  &Copy|Ctrl+C [57634]\n"
            "  &Paste|Ctrl+V [57637]\n"
            "  &Delete|Del [2009]\n"
            "  Select &All|Ctrl+A [2010]\n"
            "  -\n"
            "  &Find...|Ctrl+F [57636]\n"
            "  -\n"
            "  &Text Settings... [4305]\n"
            "  -\n"
            "  &Large Fonts  [4380] (checked)\n"
            "&Special\n"
            "  Play &Sounds [2017] (checked)\n"
            "  -\n"
            "  Palm Desktop &Synchronization... [3624]\n"
            "&Go\n"
            "  &Daily\n"
            "    &Capture [3686]\n"
            "    C&reate [3687]\n"
            "    &Schedule [3688]\n"
            "  &Weekly\n"
            "    &Capture [3689]\n"
            "    Ro&les \n"
            "      &Roles Capture w/Actions [3691]\n"
            "      Roles &Capture [3708]\n"
            "    Cr&eate [3690]\n"
            "    C&ommit [3692]\n"
            "    &Schedule [3693]\n"
            "    C&elebrate [3694]\n"
            "  &Monthly [3681]\n"
            "  -\n"
            "  D&riving Force [4303]\n"
            "  More &Fulfillment [4304]\n"
            "  -\n"
            "  &Project\n"
            "    &Must Outcome [3695]\n"
            "    &Capture [3696]\n"
            "    C&reate [3697]\n"
            "    C&ommit\n"
            "      &Days [4309]\n"
            "      &Weeks [3698]\n"
            "      -\n"
            "      &Game Plan [4360]\n"
            "    &Schedule [3699]\n"
            "    C&elebrate [3700]\n"
            "  &ZUVI\n"
            "    &Personal [3701]\n"
            "    P&rofessional [3702]\n"
            "    &Company [3703]\n"
            "  -\n"
            "  &Journal\n"
            "    &Entry [3704]\n"
            "    &Contents [3705]\n"
            "  C&ommunication\n"
            "    &A to Z [3706]\n"
            "    &Communication Log [3707]\n"
            "  -\n"
            "  &Enterprise Velm Screen\n"
            "    &Master Commit Screen [3710]\n"
            "    &Key Results Tracking [3711]\n"
            "    &Leverage Master [3713]\n"
            "    Key &Result Monthly Overview [3712]\n"
            "  -\n"
            "  Decision Ma&ker [3714]\n"
            "  Windows of O&pportunity [3715]\n"
            "&Help\n"
            "  &About Velm Wendrel... [57664]\n"
            "  &Help... [57666]\n"
            "  &Weekly Planning Process... [2024]\n"
            "  Decision Making &Model... [2018]\n");
}

TEST_F(MainFrame, AcceleratorsSendTheirCommands) {
  // Keys are compared as joined text, so their order on the action counts as well. Command 57603
  // carries Ctrl+S although the menu outline has no entry for it; the Save entry there is 4312,
  // which shows no shortcut.
  const std::vector<std::pair<int, QString>> expected{
      {2010, "Ctrl+A"},          {57634, "Ctrl+C, Ctrl+Ins"}, {57636, "Ctrl+F"},
      {57600, "Ctrl+N"},         {57601, "Ctrl+O"},           {2022, "Ctrl+P"},
      {57603, "Ctrl+S"},         {57637, "Ctrl+V, Shift+Ins"}, {57635, "Ctrl+X, Shift+Del"},
      {57643, "Ctrl+Z, Alt+Backspace"}, {2009, "Del"}};
  for (const auto& [commandId, keys] : expected) {
    const QAction* action = frame_.actionFor(commandId);
    ASSERT_NE(action, nullptr) << commandId;
    QStringList shown;
    // toString gives the portable form by default, so the names of the keys do not change with the
    // language of the system.
    for (const QKeySequence& key : action->shortcuts()) shown << key.toString();
    EXPECT_EQ(shown.join(", "), keys) << commandId;
  }
}

TEST_F(MainFrame, CommandsOfModulesNotYetBuiltAreGreyed) {
  EXPECT_FALSE(frame_.actionFor(command::kHelp)->isEnabled());
  for (const int commandId : {57636, 57665, 4312, 4310, 4311, 4301, 2020, 3067, 3068, 2026, 2017, 3686, 3715}) {
    EXPECT_TRUE(Enabled(commandId)) << commandId;
  }
  EXPECT_FALSE(Enabled(command::kTextSettings));
}

TEST_F(MainFrame, ExportsFollowTheShownScreen) {
  OpenNewPlan("plan.kvx");
  const velm::Time today = velm::GetToday();
  struct Case {
    int group, screen;
    // The commands expected to be on among the five tried below; those left out must be greyed. An
    // empty list thus asks for all five to be greyed.
    std::vector<int> enabled;
  };
  for (const Case& c : {Case{group::kHome, screen::kDefault, {}},
                        Case{group::kWeekly, screen::kWeeklyCommit, {command::kExportMicrosoftProject}},
                        Case{group::kWeekly, screen::kWeeklyCreate, {}},
                        Case{group::kProject, screen::kProjectCommitDays, {command::kExportMicrosoftProject}},
                        Case{group::kZuvi, screen::kZuviProfessional, {command::kImportArea}}}) {
    view_.GoTo(c.group, c.screen, today);
    for (const int commandId : {command::kExportProject, command::kExportProjectWithoutGamePlan, command::kExportArea,
                                command::kImportArea, command::kExportMicrosoftProject}) {
      const bool expected = std::find(c.enabled.begin(), c.enabled.end(), commandId) != c.enabled.end();
      EXPECT_EQ(Enabled(commandId), expected) << commandId << " on " << c.screen;
    }
  }
}

TEST_F(MainFrame, AtoZExportAndImportGoThroughTheFileDialogs) {
  OpenNewPlan("plan.kvx");
  // Text returns a reference, so the assignment writes straight into the contact held by the list.
  doc_.GetContactList().NewContact()->Text(ContactText::LastName) = "Lovelace";
  ui_.AnswerNextFileDialog(folder_.Path("contacts.csv"));
  frame_.OnCommand(command::kExportAToZ);

  // With the list emptied, the contact found at the end can only have come from the file. The file
  // answer is queued a second time because an answer serves one dialog.
  doc_.GetContactList().RemoveAll();
  ui_.AnswerNextFileDialog(folder_.Path("contacts.csv"));
  frame_.OnCommand(command::kImportAToZ);

  ASSERT_EQ(doc_.GetContactList().GetCount(), 1);
  EXPECT_EQ(doc_.GetContactList().GetAt(0)->Text(ContactText::LastName), "Lovelace");
}

TEST_F(MainFrame, ImportingAVelmBlockPlacesItWhereTheMoveDialogSays) {
  OpenNewPlan("plan.kvx");
  // Gives the block a project to go to; its number 5 is what the imported block must carry at the
  // end.
  auto project = std::make_unique<CVELMProject>();
  project->id = 5;
  project->name = "Garden";
  doc_.GetProjectList().Append(std::move(project));
  CVELMBlock& exported = *doc_.GetBlockList().NewBlock();
  exported.nickName = exported.outcome = "Shed";
  ui_.AnswerNextFileDialog(folder_.Path("shed.velm"));
  velm::ExportBlock(doc_.plan(), exported.id, ui_);
  // The steps so far have changed the plan. Clearing the flag lets the last check show that the
  // import itself marks it modified.
  doc_.SetModifiedFlag(false);

  // The dialog opens on the week; the user picks "Project Planner" and OK.
  QTimer::singleShot(0, [] {
    // The timer is started before the command, which does not return until the dialog closes; the
    // dialog's own event loop then runs this. A failed ASSERT here leaves just the lambda, not the
    // test.
    auto* dialog = qobject_cast<CMoveBlockDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Move VELM Block");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(dialog->findChild<QComboBox*>("targetList"), &down);
    dialog->findChild<QPushButton*>("ok")->click();
  });
  // The import asks for its file first, and the move dialog opens after that.
  ui_.AnswerNextFileDialog(folder_.Path("shed.velm"));
  frame_.OnCommand(command::kImportBlock);

  ASSERT_EQ(doc_.GetBlockList().GetCount(), 2);
  // The import adds a block and leaves the exported one alone; the new one gets the next free
  // number.
  const CVELMBlock& imported = *doc_.GetBlockList().FindBlock(exported.id + 1);
  EXPECT_EQ(imported.nickName, "Shed");
  EXPECT_EQ(imported.projectId, 5);
  // The link is kept on both sides: the block names its project, and the project lists the block.
  EXPECT_EQ(doc_.GetProjectList().FindById(5)->blockIds, velm::IdList{imported.id});
  EXPECT_TRUE(doc_.IsModified());
}

// The daily and weekly bars keep the two dates in step with the screens shown,
// so each command passes the date as it stands when it is chosen.
TEST_F(MainFrame, GoCommandsPassTheirAddressWithTheDocumentsDates) {
  // The daily date is a Wednesday and the weekly date the Sunday before it. They differ from each
  // other and from the clock's 2 March, so a command that passes the wrong date is caught.
  doc_.dailyDate = velm::MakeLocalTime(2026, 3, 4);
  doc_.weeklyDate = velm::MakeLocalTime(2026, 3, 1);
  struct Case {
    int commandId, group, screen;
    // Tells which of the two dates the command must pass: true for the weekly date, false for the
    // daily one. In this table just the weekly screens take the weekly date; the monthly screen
    // goes by the daily one.
    bool weekly;
  };
  const Case cases[] = {{command::kGoDailyCapture, group::kDaily, screen::kDailyCapture, false},
                        {command::kGoDailySchedule, group::kDaily, screen::kDailyCalendar, false},
                        {command::kGoWeeklyRolesWithActions, group::kWeekly, screen::kWeeklyRolesWithActions, true},
                        {command::kGoWeeklyRoles, group::kWeekly, screen::kWeeklyRoles, true},
                        {command::kGoWeeklyCelebrate, group::kWeekly, screen::kWeeklyCelebrate, true},
                        {command::kGoMonthly, group::kMonthly, screen::kMonthly, false},
                        {command::kGoDrivingForce, group::kDrivingForce, screen::kLifePlan, false},
                        {command::kGoMoreFulfillment, group::kFulfillment, screen::kVisionForSuccess, false},
                        {command::kGoProjectCommitDays, group::kProject, screen::kProjectCommitDays, false},
                        {command::kGoProjectGamePlan, group::kProject, screen::kProjectGamePlan, false},
                        {command::kGoZuviPersonal, group::kZuvi, screen::kZuviPersonal, false},
                        {command::kGoZuviProfessional, group::kZuvi, screen::kZuviProfessional, false},
                        {command::kGoZuviCompany, group::kZuvi, screen::kZuviCompany, false},
                        {command::kGoJournalContents, group::kJournal, screen::kJournalContents, false},
                        {command::kGoCommunicationLog, group::kCommunication, screen::kCommunicationLog, false},
                        {command::kGoLeverageMaster, group::kEnterprise, screen::kLeverageMaster, false},
                        {command::kGoKeyResultsOverview, group::kEnterprise, screen::kKeyResultsOverview, false},
                        {command::kGoDecisionMaker, group::kDecisionMaker, screen::kDecisionOutcomes, false},
                        {command::kGoOpportunity, group::kOpportunity, screen::kDesire, false}};
  for (const Case& go : cases) {
    const velm::Time date = go.weekly ? doc_.weeklyDate : doc_.dailyDate;
    frame_.actionFor(go.commandId)->trigger();
    EXPECT_EQ(view_.group(), go.group) << go.commandId;
    EXPECT_EQ(view_.screen(), go.screen) << go.commandId;
    EXPECT_EQ(view_.date(), date) << go.commandId;
  }
}

// Screens whose grids refresh mark the plan modified again at once; the
// home screen does not.
TEST_F(MainFrame, AutosavesOnlyAfterMoreThanFifteenMinutes) {
  OpenNewPlan("plan.kvx");
  const std::string plan = folder_.Path("plan.kvx");
  // With the file out of the way, its presence later proves a new save. Removing a file that is
  // not there is no error.
  std::filesystem::remove(plan);
  // Exactly 900 seconds are not yet enough. Moving the clock does nothing by itself; the check is
  // made when a screen is shown, which is why a GoTo follows each step.
  now_ += 15 * 60;
  view_.GoTo(group::kHome, screen::kDefault, velm::GetToday());
  EXPECT_FALSE(std::filesystem::exists(plan));

  // Now 901 seconds have passed, and the plan is written and no longer modified.
  now_ += 1;
  view_.GoTo(group::kHome, screen::kDefault, velm::GetToday());
  EXPECT_TRUE(std::filesystem::exists(plan));
  EXPECT_FALSE(doc_.IsModified());

  std::filesystem::remove(plan);
  // One second after the save nothing may be written, although far more than fifteen minutes have
  // passed since the plan was opened.
  now_ += 1;
  view_.GoTo(group::kHome, screen::kDefault, velm::GetToday());
  EXPECT_FALSE(std::filesystem::exists(plan));
}

TEST_F(MainFrame, AFailedAutosaveIsRetriedFifteenMinutesLater) {
  // The folder does not exist, so the plan cannot be written there.
  OpenNewPlan("missing/plan.kvx");
  now_ += 15 * 60 + 1;
  view_.GoTo(group::kDaily, screen::kDailyCapture, velm::GetToday());
  EXPECT_EQ(ui_.messageTexts().back(), "Save Failed");
  const size_t shown = ui_.messages().size();
  // The failed try restarts the wait. A minute later no further message may appear, or the user
  // would be told of the failure at every change of screen.
  now_ += 60;
  view_.GoTo(group::kDaily, screen::kDailyCreate, velm::GetToday());
  EXPECT_EQ(ui_.messages().size(), shown);
  // Together with the minute above, 960 seconds have now passed since the failed try, more than
  // the 900 of the wait, so the save is tried and fails again.
  now_ += 15 * 60;
  view_.GoTo(group::kDaily, screen::kDailyCalendar, velm::GetToday());
  EXPECT_GT(ui_.messages().size(), shown);
}

TEST_F(MainFrame, NeverSmallerThanTheMinimumClientArea) {
  frame_.show();
  frame_.resize(200, 100);
  // The limit is meant for the view, so the view is measured; the menu bar and the other parts of
  // the frame come on top of it.
  EXPECT_GE(view_.width(), 600);
  EXPECT_GE(view_.height(), 410);
}

TEST_F(MainFrame, WithoutSavedPlacementTheClientAreaIs600By410) {
  // The settings hold no placement here, so the frame starts at its smallest size. The view is
  // measured after show, once the layout has given it its place.
  EXPECT_EQ(frame_.geometry().size(), frame_.MinimumFrameSize());
  frame_.show();
  EXPECT_EQ(view_.size(), QSize(600, 410));
}

TEST_F(MainFrame, ClosingWithAFailedSaveKeepsTheWindowOpen) {
  OpenNewPlan("missing-folder/plan.kvx");
  frame_.show();
  // Left 40 and width 700 give the right edge 740 expected below. The stored edge is left plus
  // width, one more than QRect::right() would return.
  frame_.setGeometry(40, 50, 700, 500);
  EXPECT_FALSE(frame_.close());
  EXPECT_TRUE(frame_.isVisible());
  EXPECT_EQ(ui_.messageTexts().back(), "Save Failed");
  // The placement is stored even though the window stays open. The default of -1 tells a missing
  // value from a stored one.
  EXPECT_EQ(profile_.GetInt(velm::kSettingsSection, "Window Placement Rect Left", -1), 40);
  EXPECT_EQ(profile_.GetInt(velm::kSettingsSection, "Window Placement Rect Right", -1), 740);
  EXPECT_EQ(profile_.GetInt(velm::kSettingsSection, "Print VELM Jr.", -1), 1);

  // With the folder in place the same save succeeds, and the window is allowed to close.
  std::filesystem::create_directory(folder_.Path("missing-folder"));
  EXPECT_TRUE(frame_.close());
  // SavePlan returns the plan as text, which must equal what closing wrote to the file.
  EXPECT_EQ(folder_.Read("missing-folder/plan.kvx"), doc_.SavePlan());
}

TEST_F(MainFrame, TheSavedPlacementIsRestored) {
  // The settings hold edges, not sizes: 830 - 30 gives the width of 800 and 620 - 20 the height of
  // 600.
  profile_.WriteInt(velm::kSettingsSection, "Window Placement Rect Left", 30);
  profile_.WriteInt(velm::kSettingsSection, "Window Placement Rect Top", 20);
  profile_.WriteInt(velm::kSettingsSection, "Window Placement Rect Right", 830);
  profile_.WriteInt(velm::kSettingsSection, "Window Placement Rect Bottom", 620);
  // A second frame is needed because the fixture's own was built before these values were written.
  CMainFrame placed(doc_, profile_, ui_);
  EXPECT_EQ(placed.geometry(), QRect(30, 20, 800, 600));
}

TEST_F(MainFrame, PrintVelmJrTogglesAndSaysWhatItDid) {
  // The fixture starts with the setting on, so the first run turns it off and the second turns it
  // on again. Comparing the full list of messages also shows that each run gives exactly one.
  frame_.RunCommand(command::kPrintVelmJr);
  frame_.RunCommand(command::kPrintVelmJr);
  EXPECT_EQ(ui_.messageTexts(), (std::vector<std::string>{"Printer output will NOT be formatted for the VELM Jr forms.",
                                                          "Printer output will be formatted for the VELM Jr forms."}));
  EXPECT_TRUE(frame_.printVelmJr());
}

TEST_F(MainFrame, PrintCommandsFollowTheShownScreen) {
  EXPECT_FALSE(Enabled(command::kPrintScreen));
  EXPECT_FALSE(Enabled(command::kPrintSection));
  view_.GoTo(group::kWeekly, screen::kWeeklyCelebrate, velm::GetToday());
  EXPECT_FALSE(Enabled(command::kPrintScreen));
  EXPECT_FALSE(Enabled(command::kPrintSection));
  view_.GoTo(group::kWeekly, screen::kWeeklyCreate, velm::GetToday());
  // The printer dialog is cancelled, but the kind of print has been chosen by then and stays
  // readable in the view.
  frame_.RunCommand(command::kPrintScreen);
  EXPECT_EQ(view_.printKind(), print_kind::kWeeklyCreate);
  frame_.RunCommand(command::kPrintSection);
  EXPECT_EQ(view_.printKind(), print_kind::kWeeklySection);
  view_.GoTo(group::kMonthly, screen::kMonthly, velm::GetToday());
  frame_.RunCommand(command::kPrintSection);
  EXPECT_EQ(view_.printKind(), print_kind::kMonthly) << "the monthly section is its two pages";
}

TEST_F(MainFrame, LargeJournalFontsOnlyOnTheJournalEntry) {
  EXPECT_FALSE(Enabled(command::kLargeJournalFonts));
  frame_.RunCommand(command::kGoJournalEntry);
  EXPECT_TRUE(Enabled(command::kLargeJournalFonts));
  EXPECT_TRUE(frame_.StateOf(command::kLargeJournalFonts).checked);
  // The setting is on by default, so one run turns it off. The journal entry must stay on show
  // while its font changes.
  frame_.RunCommand(command::kLargeJournalFonts);
  EXPECT_FALSE(frame_.largeJournalFonts());
  EXPECT_EQ(view_.screen(), screen::kJournalEntry);
}

// The workspace is papered with its background tile from its top left
// corner, whatever part of it is painted again.
TEST_F(MainFrame, TheWorkspaceIsPaperedWithItsTileWhereverItIsPainted) {
  CWorkspaceWnd& workspace = *view_.workspace();
  workspace.resize(333, 211);
  QImage expected(workspace.size(), QImage::Format_ARGB32_Premultiplied);
  // Tiles the whole area from its top left corner as the pattern to compare with. The painter is a
  // temporary and ends with the statement, so the image is finished before it is read.
  QPainter(&expected).drawTiledPixmap(expected.rect(), ShellPicture(picture::kWorkspaceBackground));
  // The whole area, a piece from the middle, and the bottom right corner, where 300 + 33 and 190 +
  // 21 meet the size of 333 by 211. A tile that started at the corner of the painted part would
  // show up in the last two.
  for (const QRect& part : {workspace.rect(), QRect(70, 45, 150, 100), QRect(300, 190, 33, 21)}) {
    SCOPED_TRACE(testing::Message() << part.x() << "," << part.y());
    QImage painted(workspace.size(), QImage::Format_ARGB32_Premultiplied);
    // Magenta marks the pixels that painting has not touched.
    painted.fill(Qt::magenta);
    // Rendering starts at the given offset in the image, so passing the part's own corner puts it
    // where it lies in the window. The one flag draws the background and leaves out the child
    // widgets.
    workspace.render(&painted, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
    EXPECT_EQ(painted.copy(part), expected.copy(part));
    // The corner pixel must stay magenta unless the part begins there, which shows that nothing
    // outside the part was painted at that corner.
    EXPECT_EQ(painted.pixelColor(0, 0) == QColor(Qt::magenta), part.topLeft() != QPoint(0, 0));
  }
}

TEST_F(MainFrame, EditCommandsWorkOnTheFocusedField) {
  frame_.show();
  QApplication::setActiveWindow(&frame_);
  // The workspace is the parent and deletes both widgets. A child added to a window already on
  // show stays hidden until shown itself, and a hidden widget cannot take the focus.
  auto* edit = new QLineEdit("plan the week", view_.workspace());
  auto* button = new QPushButton("OK", view_.workspace());
  edit->show();
  button->show();
  // A button holds no text to edit, so Copy is greyed while it has the focus.
  button->setFocus();
  EXPECT_FALSE(Enabled(command::kCopy));
  edit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  // The field has text but no selection yet, so there is nothing to cut.
  EXPECT_FALSE(Enabled(command::kCut));
  frame_.RunCommand(command::kSelectAll);
  EXPECT_TRUE(edit->hasSelectedText());
  frame_.RunCommand(command::kDelete);
  EXPECT_EQ(edit->text(), "");
  EXPECT_TRUE(Enabled(command::kUndo));
}

TEST_F(MainFrame, SettingsTakeTheirDefaults) {
  EXPECT_TRUE(frame_.playSounds());
  // Large fonts and large journal fonts are separate settings with opposite defaults.
  EXPECT_FALSE(frame_.largeFonts());
  EXPECT_TRUE(frame_.largeJournalFonts());
  // Sounds are on by default, so the first run turns them off and the check mark goes.
  frame_.RunCommand(command::kPlaySounds);
  EXPECT_FALSE(frame_.StateOf(command::kPlaySounds).checked);
}

}  // namespace

namespace {

// An edit left open in a screen when the plan goes belongs to the old plan.
TEST_F(MainFrame, OpeningAnotherPlanDropsTheEditsStillOpen) {
  // The pane stands on its own and is not part of the frame, so the change of plan has to reach
  // open editors wherever they are.
  velm::test::DemoPane pane;
  pane.entries() = {{"typed before", false, ""}};
  pane.show();
  pane.RefreshAll();
  velm::test::Click(*pane.GetGrid(), 0, velm::test::DemoPane::kTask, 0);
  ASSERT_NE(pane.GetGrid()->openEditor(), nullptr);
  // Text that is in the editor but not yet in the entry; if it were stored now, it would end up in
  // the new plan.
  pane.GetGrid()->openEditor()->setPlainText("half typed");
  OpenNewPlan("next.kvx");
  EXPECT_EQ(pane.GetGrid()->openEditor(), nullptr);
  // A refresh must not bring the dropped text back either.
  pane.RefreshAll();
  // An empty list means the editor was thrown away and did not end its edit in the usual way,
  // which would have handed over the half typed text.
  EXPECT_TRUE(pane.endEdits.empty());
  EXPECT_EQ(pane.entries()[0].task, "typed before");
}

}  // namespace
