/*
 * Drives the program's start and its file commands with a scripted user interface, a profile in
 * memory, a temporary folder and scripted start-up services. InitInstance takes a plan from the
 * command line first, then the one remembered in the profile, and turns to the start-up dialog
 * when neither gives one; it returns false when the program is to end. Startup leaves the start to
 * each test, StartWithPlan also shows the window and waits for it, and FileCommands begins with a
 * plan open. Answers must be scripted before the call that asks for them.
 */
#include "shell/velm_app.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QWindow>
#include <QMimeData>
#include <QUrl>
#include <deque>
#include <filesystem>
#include <functional>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "shell/main_frame.h"
#include "shell/velm_view.h"
#include "tests/support/plan_fixture.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace {

using Choice = StartupServices::StartupChoice;

// Answers the start-up dialog from a script and records what the start did.
class ScriptedStartup : public StartupServices {
 public:
  bool otherCopyRunning = false;
  std::deque<Choice> choices;
  int dialogsShown = 0;
  // Stays empty until ShowSplash is called, which keeps a start that never got that far apart from
  // one that asked for no splash.
  std::optional<bool> splashEnabled;
  int registrations = 0;

  bool HandOverToRunningInstance() override { return otherCopyRunning; }
  Choice RunStartupDialog() override {
    ++dialogsShown;
    // A script that has run out answers Quit, so a start that keeps asking ends instead of
    // looping. Tests that expect the dialog once and then the end rely on this and set no choices.
    if (choices.empty()) return Choice::Quit;
    const Choice next = choices.front();
    choices.pop_front();
    return next;
  }
  void ShowSplash(bool enabled) override { splashEnabled = enabled; }
  void RegisterFileType() override { ++registrations; }
  bool UnregisterFileType() override { return true; }
};

class Startup : public testing::Test {
 protected:
  void RememberPlan(const std::string& path) {
    // Leaves the profile as a save does: the flag at 1 and the path beside it.
    profile_.WriteInt(velm::kSettingsSection, "Plan on disk", 1);
    profile_.WriteString(velm::kSettingsSection, "Plan path", path);
  }
  // A plan as the program writes it.
  std::string SavedPlan(const std::string& name) {
    // A throwaway document with its own user interface and profile makes the bytes, so nothing it
    // reports or stores shows up in the members the tests check.
    velm::ScriptedUi ui;
    velm::MemoryProfile profile;
    CVELMDoc doc(ui, profile);
    folder_.Write(name, doc.SavePlan());
    return folder_.Path(name);
  }

  velm::test::TempFolder folder_;
  velm::ScriptedUi ui_;
  velm::MemoryProfile profile_;
  ScriptedStartup startup_;
  // Must stay the last member: it is built from the ones above it and destroyed before them.
  CVELMApp app_{ui_, profile_, startup_};
};

TEST_F(Startup, ARunningCopyEndsTheStartBeforeAnythingIsShown) {
  startup_.otherCopyRunning = true;
  EXPECT_FALSE(app_.InitInstance({}));
  EXPECT_EQ(startup_.dialogsShown, 0);
  EXPECT_EQ(app_.mainFrame(), nullptr);
}

TEST_F(Startup, TheRememberedPlanOpensWithoutTheDialog) {
  RememberPlan(SavedPlan("life.kvx"));
  ASSERT_TRUE(app_.InitInstance({}));
  EXPECT_EQ(startup_.dialogsShown, 0);
  EXPECT_EQ(app_.doc().path(), folder_.Path("life.kvx"));
  EXPECT_EQ(app_.mainFrame()->windowTitle(), "life.kvx - Dalen Corvans' Velm Wendrel (TM)");
  EXPECT_EQ(app_.mainFrame()->view()->group(), 0);
  EXPECT_EQ(startup_.splashEnabled, true);
  EXPECT_EQ(startup_.registrations, 1);
}

TEST_F(Startup, ARememberedPlanThatCannotBeUsedShowsTheDialog) {
  // A plan without any write bit would fail every save, whoever runs the program.
  const std::string readOnly = SavedPlan("read-only.kvx");
  ::chmod(readOnly.c_str(), 0444);
  // An empty path, a missing file and a read-only file all lead to the dialog. Each gets a fresh
  // app and script, so dialogsShown counts one start; the empty script then quits, which makes
  // InitInstance return false. The user interface is shared, so the check after the loop covers
  // all three starts.
  for (const std::string& path : {std::string(), folder_.Path("gone.kvx"), readOnly}) {
    ScriptedStartup startup;
    CVELMApp app(ui_, profile_, startup);
    RememberPlan(path);
    EXPECT_FALSE(app.InitInstance({}));
    EXPECT_EQ(startup.dialogsShown, 1) << path;
  }
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(Startup, CreateAsksForTheNewPlansName) {
  startup_.choices = {Choice::Create};
  ui_.AnswerNextFileDialog(folder_.Path("new.kvx"));
  ASSERT_TRUE(app_.InitInstance({}));
  EXPECT_EQ(app_.doc().path(), folder_.Path("new.kvx"));
  ASSERT_EQ(ui_.fileDialogs().size(), 1u);
  EXPECT_TRUE(ui_.fileDialogs()[0].save);
  // A new plan counts as modified at once, before anybody has edited it.
  EXPECT_TRUE(app_.doc().IsModified());
}

TEST_F(Startup, CancellingTheNewPlansNameEndsTheStart) {
  // No answer is scripted for the file dialog, which counts as cancelling it.
  startup_.choices = {Choice::Create};
  EXPECT_FALSE(app_.InitInstance({}));
  EXPECT_EQ(app_.mainFrame(), nullptr);
}

TEST_F(Startup, CancellingTheOpenDialogShowsTheWelcomeAgainUntilQuit) {
  // Each of the three cancelled file dialogs leads back to the welcome, so it is shown 3 + 1 = 4
  // times before Quit is read.
  startup_.choices = {Choice::Open, Choice::Open, Choice::Open, Choice::Quit};
  EXPECT_FALSE(app_.InitInstance({}));
  EXPECT_EQ(startup_.dialogsShown, 4);
  EXPECT_EQ(ui_.fileDialogs().size(), 3u);
  EXPECT_FALSE(ui_.fileDialogs()[0].save);
  EXPECT_EQ(ui_.fileDialogs()[0].request.defaultExtension, ".KVX");
  EXPECT_EQ(ui_.fileDialogs()[0].request.filter, "Velm Wendrel Files (*.kvx)|*.KVX||");
}

TEST_F(Startup, OpenLoadsTheChosenPlan) {
  const std::string plan = SavedPlan("chosen.kvx");
  startup_.choices = {Choice::Open};
  ui_.AnswerNextFileDialog(plan);
  ASSERT_TRUE(app_.InitInstance({}));
  EXPECT_EQ(app_.doc().path(), plan);
}

TEST_F(Startup, APlanOnTheCommandLineWinsOverTheRememberedOne) {
  // Both plans exist and can be opened, so only the order of precedence decides.
  RememberPlan(SavedPlan("remembered.kvx"));
  const std::string named = SavedPlan("named.kvx");
  ASSERT_TRUE(app_.InitInstance({named}));
  EXPECT_EQ(app_.doc().path(), named);
  EXPECT_EQ(startup_.dialogsShown, 0);
}

TEST_F(Startup, ASwitchInAnyCaseIsFollowedByThePlan) {
  const std::string named = SavedPlan("named.kvx");
  // Only the lower-case /p prints: it opens the plan, returns false and asks for no splash. /P is
  // an unknown switch, so the start goes on and returns true. Either way the argument after the
  // switch must be taken as the plan.
  for (const char* print : {"/P", "/p"}) {
    ScriptedStartup startup;
    CVELMApp app(ui_, profile_, startup);
    // Printing ends the start once the plan has opened; an unknown switch opens it.
    EXPECT_EQ(app.InitInstance({print, named}), std::string(print) == "/P") << print;
    EXPECT_EQ(app.doc().path(), named) << print;
    // A print ends before its window is seen: no splash is drawn for it.
    EXPECT_EQ(startup.splashEnabled, std::string(print) == "/P") << print;
  }
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(Startup, EmbeddingStillLocatesThePlanButShowsNoSplash) {
  RememberPlan(SavedPlan("life.kvx"));
  ASSERT_TRUE(app_.InitInstance({"/Embedding"}));
  EXPECT_EQ(app_.doc().path(), folder_.Path("life.kvx"));
  // ShowSplash is still called, with false; had the call been left out, the empty optional would
  // not equal false.
  EXPECT_EQ(startup_.splashEnabled, false);
}

TEST_F(Startup, AnUnreadableRememberedPlanIsReportedOnceAndTheWelcomeFollows) {
  // Wrong in the last letter only: a plan begins with the length 5 and ZUVAN, and this one says
  // ZUVAX.
  folder_.Write("damaged.kvx", {0x05, 'Z', 'U', 'V', 'A', 'X'});
  RememberPlan(folder_.Path("damaged.kvx"));
  const std::string other = SavedPlan("other.kvx");
  startup_.choices = {Choice::Open};
  ui_.AnswerNextFileDialog(other);
  ASSERT_TRUE(app_.InitInstance({}));
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"Unexpected file format."});
  EXPECT_EQ(startup_.dialogsShown, 1);
  EXPECT_EQ(app_.doc().path(), other);
  // Still the six bytes written above: going on to another plan must not save over the damaged
  // one.
  EXPECT_EQ(folder_.Read("damaged.kvx").size(), 6u);
}

TEST_F(Startup, AnUnreadablePlanOnTheCommandLineEndsTheStart) {
  folder_.Write("damaged.kvx", {0x01, 0x02});
  const std::string missing = folder_.Path("missing.kvx");
  // Wrong bytes and a missing file are told apart by their message, but both end the start. A
  // remembered plan that fails leads to the welcome instead, because there the user named no file.
  const std::pair<std::string, std::string> cases[] = {
      {folder_.Path("damaged.kvx"), "Unexpected file format."},
      {missing, missing + "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
  };
  for (const auto& [path, told] : cases) {
    // A fresh user interface for each case keeps the message of the first out of the comparison
    // for the second.
    velm::ScriptedUi ui;
    ScriptedStartup startup;
    CVELMApp app(ui, profile_, startup);
    EXPECT_FALSE(app.InitInstance({path})) << path;
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{told});
    EXPECT_EQ(startup.dialogsShown, 0) << path;
    EXPECT_EQ(app.mainFrame(), nullptr) << path;
  }
}

// Runs the message loop, as the program does once started, until `done`.
bool RunUntil(const std::function<bool()>& done) {
  // The condition is asked once more after the loop, so one met by the last batch of events counts
  // even if the ten seconds have passed by then.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

class StartWithPlan : public Startup {
 protected:
  // The program shown as it starts with the plan, until its window is on the screen.
  void Start(const velm::test::PlanFixture& fixture) {
    folder_.Write("life.kvx", fixture.bytes);
    ASSERT_TRUE(app_.InitInstance({folder_.Path("life.kvx")}));
    // The frame may have no window handle before it is shown, so this must come before the wait,
    // which reads the handle.
    app_.mainFrame()->ShowAsPlaced();
    ASSERT_TRUE(RunUntil([this] { return app_.mainFrame()->windowHandle()->isExposed(); }));
  }

  // Built after Startup's members, app_ included, but before the test body calls Start, so the
  // plan is read and written in one zone whatever the machine is set to.
  velm::test::ScopedTimeZone zone_{velm::test::kNewYork};
};

TEST_F(StartWithPlan, TheBackupWrittenAfterTheWindowShowsIsThePlanAsRead) {
  const auto fixture = velm::test::BuildPlanFixture({"Version 1.4.1", 141});
  // What the program wrote beside the plan before the window could show.
  LoadedPlan asRead = ReadPlanFile(fixture.bytes);
  // Expected bytes are made without the app, by reading the fixture and writing it again. The
  // first value is one past the highest id in the plan: if that is 7, 8 is written.
  const std::vector<std::uint8_t> expected =
      WritePlanFile(asRead.plan, {asRead.plan.areas.HighestMustOutcomeId() + 1, 0, command::kDefaultActionView});
  Start(fixture);
  // The backup comes at some time after the window shows and may be seen half written, so the read
  // is repeated until the whole file matches.
  EXPECT_TRUE(RunUntil([&] { return folder_.Read("life.bak") == expected; }));
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(StartWithPlan, ABackupThatCannotBeWrittenIsToldWithoutASave) {
  // The file has to exist before its write permission can be taken away.
  folder_.Write("life.bak", {1});
  ::chmod(folder_.Path("life.bak").c_str(), 0444);
  Start(velm::test::BuildPlanFixture({"Version 1.6.2", 162}));
  const std::string told =
      "Unable to write to " + folder_.Path("life.bak") + ", it is read-only or opened by someone else.";
  // Compares the whole list, so a second message or a different one would keep this from being
  // met.
  EXPECT_TRUE(RunUntil([&] { return ui_.messageTexts() == std::vector<std::string>{told}; }));
  // The flag still reads as its default of 0; a save would have set it to 1.
  EXPECT_EQ(profile_.GetInt(velm::kSettingsSection, "Plan on disk", 0), 0) << "nothing was saved";
}

TEST_F(Startup, UnregisterReportsAndEnds) {
  // The scripted UnregisterFileType returns true, so the one message belongs to the case where it
  // succeeds.
  EXPECT_FALSE(app_.InitInstance({"/Unregister"}));
  EXPECT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(startup_.dialogsShown, 0);
}

class FileCommands : public Startup {
 protected:
  // Opens a remembered plan and then leaves the home screen, which is group 0, so tests can tell a
  // command that goes home from one that leaves the screen alone. If the ASSERT fails, the test
  // body is skipped and frame() is not called on a null main frame.
  void SetUp() override {
    RememberPlan(SavedPlan("first.kvx"));
    ASSERT_TRUE(app_.InitInstance({}));
    frame().view()->GoTo(group::kWeekly, screen::kWeeklyCommit, velm::GetToday());
  }
  CMainFrame& frame() { return *app_.mainFrame(); }
  void Trigger(int commandId) { frame().actionFor(commandId)->trigger(); }
};

TEST_F(FileCommands, NewShowsTheHomeScreenEvenWhenCancelled) {
  // With no answer scripted the name is cancelled: the view goes home all the same, and first.kvx
  // stays open.
  Trigger(command::kFileNew);
  EXPECT_EQ(frame().view()->group(), 0);
  EXPECT_EQ(app_.doc().path(), folder_.Path("first.kvx"));
}

TEST_F(FileCommands, NewSavesTheOpenPlanAndStartsAnEmptyOne) {
  ui_.AnswerNextFileDialog(folder_.Path("second.kvx"));
  Trigger(command::kFileNew);
  EXPECT_EQ(app_.doc().path(), folder_.Path("second.kvx"));
  // Still the first plan: naming a new one does not yet make it the plan that the next start
  // opens.
  EXPECT_EQ(profile_.GetString(velm::kSettingsSection, "Plan path"), folder_.Path("first.kvx"));
  EXPECT_EQ(frame().windowTitle(), "second.kvx - Dalen Corvans' Velm Wendrel (TM)");
}

TEST_F(FileCommands, OpenCancelledLeavesTheScreenAlone) {
  // Unlike New, a cancelled Open does not go to the home screen.
  Trigger(command::kFileOpen);
  EXPECT_EQ(frame().view()->screen(), screen::kWeeklyCommit);
}

TEST_F(FileCommands, OpenLoadsTheChosenPlanAndShowsHome) {
  ui_.AnswerNextFileDialog(SavedPlan("other.kvx"));
  Trigger(command::kFileOpen);
  EXPECT_EQ(app_.doc().path(), folder_.Path("other.kvx"));
  EXPECT_EQ(frame().view()->group(), 0);
}

TEST_F(FileCommands, SaveWritesThePlanAndRemembersIt) {
  // Clears the flag and empties the file that SetUp left, so both checks below can pass only
  // through the save.
  profile_.WriteInt(velm::kSettingsSection, "Plan on disk", 0);
  folder_.Write("first.kvx", {});
  Trigger(command::kSave);
  EXPECT_EQ(folder_.Read("first.kvx"), app_.doc().SavePlan());
  EXPECT_EQ(profile_.GetInt(velm::kSettingsSection, "Plan on disk", 0), 1);
}

// Ctrl+S asks where to save when the plan's file is read-only or gone,
// instead of failing or quietly making the file again.
TEST_F(FileCommands, DocumentSaveAsksForANameWhenThePlanCannotBeWritten) {
  const std::string first = folder_.Path("first.kvx");
  const auto before = folder_.Read("first.kvx");
  ::chmod(first.c_str(), 0444);
  Trigger(command::kFileSave);
  ASSERT_EQ(ui_.fileDialogs().size(), 1u) << "cancelled: nothing saved, nothing reported";
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(app_.doc().path(), first);

  ui_.AnswerNextFileDialog(folder_.Path("copy.kvx"));
  Trigger(command::kFileSave);
  ASSERT_EQ(ui_.fileDialogs().size(), 2u);
  // Index 1, because the cancelled dialog above was recorded as well.
  const velm::ScriptedUi::ShownFileDialog& asked = ui_.fileDialogs()[1];
  EXPECT_TRUE(asked.save);
  EXPECT_TRUE(asked.request.overwritePrompt);
  EXPECT_EQ(asked.request.fileName, first);
  EXPECT_EQ(asked.request.filter, "Velm Wendrel Files (*.kvx)|*.KVX||");
  EXPECT_EQ(app_.doc().path(), folder_.Path("copy.kvx"));
  EXPECT_EQ(folder_.Read("copy.kvx"), app_.doc().SavePlan());
  EXPECT_EQ(folder_.Read("first.kvx"), before);
  EXPECT_EQ(profile_.GetString(velm::kSettingsSection, "Plan path"), folder_.Path("copy.kvx"));

  // The plan's file moved away: asked again, and the old name is not made again.
  std::filesystem::rename(folder_.Path("copy.kvx"), folder_.Path("moved.kvx"));
  ui_.AnswerNextFileDialog(folder_.Path("again.kvx"));
  Trigger(command::kFileSave);
  EXPECT_EQ(ui_.fileDialogs().size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("copy.kvx")));
  EXPECT_EQ(app_.doc().path(), folder_.Path("again.kvx"));

  // A plan that can be written is saved where it is, without asking.
  Trigger(command::kFileSave);
  EXPECT_EQ(ui_.fileDialogs().size(), 3u);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(FileCommands, ADroppedPlanOpensAfterTheOpenPlanIsSaved) {
  const std::string other = SavedPlan("dropped.kvx");
  // Emptied so that the size check at the end can tell whether the open plan was written before
  // the dropped one replaced it.
  folder_.Write("first.kvx", {});
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(other))});
  frame().show();
  // In a real drag the drop follows only when the window has accepted the enter event, hence the
  // ASSERT between the two. Both events point to data, which has to outlive them.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&frame(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&frame(), &drop);
  EXPECT_EQ(app_.doc().path(), other);
  EXPECT_FALSE(folder_.Read("first.kvx").empty());
  EXPECT_EQ(frame().view()->group(), 0);
}

}  // namespace
