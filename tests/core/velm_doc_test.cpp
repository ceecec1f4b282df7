/*
 * Drives a document through opening, saving, starting anew and clearing, with real files in a
 * temporary folder and a scripted user interface that records messages and answers file dialogs.
 * Most tests open a plan, change it in memory, and then check three things together: the plan in
 * memory, the bytes on disk and what the user was told. OpenFile and FileNew save the open plan
 * before they go on, while OnOpenDocument loads without that step, so the choice of call matters
 * in each test. The last group compares opens that use a read-ahead with opens that do not.
 */
#include "core/velm_doc.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/plan_fixture.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

class Document : public testing::Test {
 protected:
  // A zero-length file opens as an empty plan, so tests that need no contents can start from this
  // one.
  Document() {
    folder_.Write("mine.kvx", Bytes{});
  }

  // A plan on disk holding the given vision text.
  void WritePlan(const std::string& name, const std::string& vision) {
    Plan plan;
    plan.vision = vision;
    folder_.Write(name, WritePlanFile(plan, {}));
  }

  // The order of these members matters. The zone and clock come first because the document takes
  // its starting dates from them, and the document comes last because it is given the user
  // interface and the profile, which must outlive it.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
};

TEST_F(Document, StartsOnTodayAndThisWeeksSunday) {
  EXPECT_EQ(doc_.dailyDate, MakeLocalTime(2026, 12, 17));
  // 17 December 2026 is a Thursday, so the week goes back four days to Sunday the 13th.
  EXPECT_EQ(doc_.weeklyDate, MakeLocalTime(2026, 12, 13));
  EXPECT_EQ(doc_.actionView, command::kDefaultActionView);
  EXPECT_EQ(doc_.zuviScreen, screen::kZuviProfessional);
}

TEST_F(Document, AZeroLengthFileOpensAsAnEmptyModifiedPlan) {
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  // The file on disk does not hold a written plan yet, so the document counts as modified until
  // the first save.
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.path(), folder_.Path("mine.kvx"));
  EXPECT_EQ(CVELMDoc::CurrentDocument(), &doc_);
  EXPECT_TRUE(ui_.messages().empty());

  ASSERT_TRUE(doc_.FileSave());
  EXPECT_FALSE(doc_.IsModified());
  // An empty plan still takes 178 bytes, so a change to the stored layout is likely to change this
  // number.
  EXPECT_EQ(folder_.Read("mine.kvx").size(), 178u);
}

TEST_F(Document, AFileThatIsNotAPlanLeavesTheOpenPlanUntouched) {
  WritePlan("plan.kvx", "Mine");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  // The change is made without a call to SetModifiedFlag, yet the save before the next open writes
  // it.
  doc_.plan().identity = "edited";
  folder_.Write("notes.txt", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 't', 'h', 'e', 'r', 'e'});
  const Bytes savedBefore = folder_.Read("plan.kvx");

  // Open saves the open plan first, then fails on the foreign file.
  EXPECT_FALSE(doc_.OpenFile(folder_.Path("notes.txt")));

  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unexpected file format."));
  EXPECT_EQ(doc_.path(), folder_.Path("plan.kvx"));
  EXPECT_EQ(doc_.plan().vision, "Mine");
  EXPECT_EQ(doc_.plan().identity, "edited");
  EXPECT_FALSE(doc_.IsModified()) << "the save before the open cleared it";
  // The bytes differ because the edited identity reached the disk before the foreign file was
  // tried.
  EXPECT_NE(folder_.Read("plan.kvx"), savedBefore);
}

TEST_F(Document, AFailedOpenKeepsTheModifiedFlagAndContents) {
  folder_.Write("broken.kvx", Bytes{5, 'Z', 'U', 'V', 'A', 'N', 13, 'V'});
  doc_.plan().vision = "unsaved";
  // The failed open is tried with the flag clear and then set, so code that simply forced the flag
  // to one value would fail one half.
  doc_.SetModifiedFlag(false);
  EXPECT_FALSE(doc_.OnOpenDocument(folder_.Path("broken.kvx")));
  EXPECT_EQ(doc_.plan().vision, "unsaved");
  EXPECT_FALSE(doc_.IsModified());
  doc_.SetModifiedFlag(true);
  EXPECT_FALSE(doc_.OnOpenDocument(folder_.Path("broken.kvx")));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unexpected file format.", "Unexpected file format."));
}

TEST_F(Document, OpeningAMissingFileSaysWhy) {
  EXPECT_FALSE(doc_.OnOpenDocument(folder_.Path("gone.kvx")));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, folder_.Path("gone.kvx") +
                                        "\nCannot find this file.\nPlease verify that the correct path and file "
                                        "name are given.");
}

// What is no file cannot be a plan: it is refused at once, before anything
// could wait on it, with the start's read-ahead too.
TEST_F(Document, APlanThatIsNoFileIsRefusedAtOnce) {
  WritePlan("plan.kvx", "kept");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  // Opening a fifo for reading normally waits for a writer, and there is none here, so a plain
  // open would hang the test.
  ASSERT_EQ(::mkfifo(folder_.Path("fifo.kvx").c_str(), 0600), 0);
  std::filesystem::create_directory(folder_.Path("folder.kvx"));
  // Binding the socket below is what creates its entry in the folder; nobody has to listen on it.
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy adds no terminator. Stopping one byte short leaves the zero from the initialization
  // to end the path.
  folder_.Path("socket.kvx").copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  for (const bool readAhead : {false, true}) {
    // Reading /dev/null gives no bytes, just as an empty file does, and an empty file opens as a
    // plan. The refusal must therefore rest on the kind of file and not on its contents.
    for (const std::string& path : {folder_.Path("fifo.kvx"), folder_.Path("socket.kvx"), folder_.Path("folder.kvx"),
                                    std::string("/dev/null")}) {
      SCOPED_TRACE(path + (readAhead ? " read ahead" : ""));
      // Messages from the round before are dropped, so exactly one is expected each time.
      ui_.Forget();
      if (readAhead) doc_.ReadAhead(path);
      EXPECT_FALSE(doc_.OpenFile(path));
      EXPECT_THAT(ui_.messageTexts(), ElementsAre("Failed to open document."));
      EXPECT_EQ(doc_.path(), folder_.Path("plan.kvx"));
      EXPECT_EQ(doc_.plan().vision, "kept");
    }
  }
  ::close(socket);
}

// As the platform refuses to read a file another program has open to write.
TEST_F(Document, APlanAnotherProgramHasOpenForWritingIsNotRead) {
  // Linux grants a read lease only while nobody has the file open for writing, which is how
  // another writer can be noticed.
  if (!folder_.GrantsReadLeases()) GTEST_SKIP() << "the file system here does not tell of other writers";
  WritePlan("plan.kvx", "kept");
  WritePlan("busy.kvx", "busy");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  // Nothing is written through this descriptor; holding it open is enough for the plan to be
  // refused.
  const int writer = ::open(folder_.Path("busy.kvx").c_str(), O_WRONLY | O_CLOEXEC);
  ui_.Forget();
  EXPECT_FALSE(doc_.OpenFile(folder_.Path("busy.kvx")));
  EXPECT_THAT(ui_.messageTexts(),
              ElementsAre("Unable to read from " + folder_.Path("busy.kvx") + ", it is opened by someone else."));
  EXPECT_EQ(doc_.plan().vision, "kept");

  ::close(writer);
  // Once the writer has closed the file, the same open succeeds, so the refusal leaves nothing
  // behind that blocks a later try.
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("busy.kvx")));
  EXPECT_EQ(doc_.plan().vision, "busy");
}

// A message box that first tries, as another program would, to open a file
// for writing without waiting.
class WritingWhileTold : public ScriptedUi {
 public:
  explicit WritingWhileTold(std::string path) : path_(std::move(path)) {}
  Answer Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                 MessageIcon icon) override {
    // While another descriptor holds a lease on the file, an open that conflicts with it waits.
    // O_NONBLOCK makes it fail at once instead, so a valid descriptor means that no lease stood in
    // the way when the message appeared.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    couldWrite_ = fd >= 0;
    if (fd >= 0) ::close(fd);
    return ScriptedUi::Message(text, caption, buttons, icon);
  }
  bool couldWrite() const { return couldWrite_; }

 private:
  std::string path_;
  bool couldWrite_ = false;
};

// While the user reads why a file is no plan, other programs may write it.
TEST_F(Document, AFileThatHoldsNoPlanIsLetGoBeforeTheUserIsTold) {
  if (!folder_.GrantsReadLeases()) GTEST_SKIP() << "the file system here does not keep other writers out";
  folder_.Write("notes.kvx", Bytes{'n', 'o', 't', 'e', 's'});
  // The file may be held by the read-ahead or by the open itself, and both ways have to let go of
  // it before the message.
  for (const bool readAhead : {false, true}) {
    WritingWhileTold ui(folder_.Path("notes.kvx"));
    CVELMDoc doc(ui, profile_);
    if (readAhead) doc.ReadAhead(folder_.Path("notes.kvx"));
    EXPECT_FALSE(doc.OpenFile(folder_.Path("notes.kvx")));
    EXPECT_THAT(ui.messageTexts(), ElementsAre("Unexpected file format."));
    EXPECT_TRUE(ui.couldWrite()) << (readAhead ? "read ahead" : "read at the open");
  }
}

// The process's resident memory at its peak and the bytes it read, from now on.
class ResourceWatch {
 public:
  // Order matters here: the peak is reset before the resident size is taken, or PeakGrowth would
  // include a peak from an earlier test.
  ResourceWatch() {
    // Writing 5 resets the peak to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    resident_ = StatusValue("VmRSS:");
    read_ = IoValue();
  }
  // Value gives 0 when a file or key is missing, so a zero means the system does not report the
  // figure.
  static bool Available() { return StatusValue("VmHWM:") > 0 && IoValue() > 0; }
  std::size_t PeakGrowth() const { return StatusValue("VmHWM:") - resident_; }
  std::size_t BytesRead() const { return IoValue() - read_; }

 private:
  // Reads word by word up to the key and takes the next word as the number. For "VmRSS: 1234 kB"
  // with a unit of 1024 the result is 1263616 bytes.
  static std::size_t Value(const char* file, const std::string& key, std::size_t unit) {
    std::ifstream in(file);
    for (std::string word; in >> word;) {
      if (word == key && in >> word) return std::stoull(word) * unit;
    }
    return 0;
  }
  static std::size_t StatusValue(const std::string& key) { return Value("/proc/self/status", key, 1024); }
  // This counts bytes returned by read calls, whether they came from disk or from cache. The
  // class's own reads of /proc are included, but they are tiny beside the limit used below.
  static std::size_t IoValue() { return Value("/proc/self/io", "rchar:", 1); }

  std::size_t resident_ = 0;
  std::size_t read_ = 0;
};

// A file of any size that is no plan, or holds more than a plan, is refused
// having read little of it and taken little memory.
TEST_F(Document, ALargeFileThatIsNoPlanIsRefusedHavingReadLittleOfIt) {
  if (!ResourceWatch::Available()) GTEST_SKIP() << "the system tells no peak memory or bytes read";
  // This is 2 GiB against a limit of 16 MiB. The wide type is needed because 2 shifted by 30 does
  // not fit a 32-bit int.
  constexpr std::uintmax_t kLarge = std::uintmax_t{2} << 30;
  constexpr std::size_t kLittle = std::size_t{16} << 20;
  WritePlan("plan.kvx", "kept");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  folder_.Write("sparse.kvx", {});
  WritePlan("padded.kvx", "padded");
  for (const char* name : {"sparse.kvx", "padded.kvx"}) {
    SCOPED_TRACE(name);
    // Growing a file fills it with zeros. One file thus becomes nothing but zeros, and the other a
    // valid plan with zeros after its end, so a reader that stopped at the end of the plan would
    // wrongly accept it.
    std::filesystem::resize_file(folder_.Path(name), kLarge);
    ui_.Forget();
    // Created after the files are prepared, so that just the open is measured, including its save
    // of the small open plan.
    const ResourceWatch watch;
    EXPECT_FALSE(doc_.OpenFile(folder_.Path(name)));
    EXPECT_LT(watch.PeakGrowth(), kLittle);
    EXPECT_LT(watch.BytesRead(), kLittle);
    EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unexpected file format."));
    EXPECT_EQ(doc_.plan().vision, "kept");
  }
}

TEST_F(Document, ChoosingTheOpenPlanAgainReloadsNothing) {
  WritePlan("plan.kvx", "Mine");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  // This text exists only in memory, so a reload from disk would bring back "Mine" and be noticed.
  doc_.plan().vision = "changed in memory";
  ui_.AnswerNextFileDialog(folder_.Path("plan.kvx"));
  EXPECT_TRUE(doc_.FileOpen());
  EXPECT_EQ(doc_.plan().vision, "changed in memory");
}

TEST_F(Document, SavingRecordsThePlanInTheProfile) {
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  ASSERT_TRUE(doc_.FileSave());
  // A successful save leaves both a flag and the path in the profile.
  EXPECT_EQ(profile_.GetInt("Version 1.0", "Plan on disk", 0), 1);
  EXPECT_EQ(profile_.GetString("Version 1.0", "Plan path"), folder_.Path("mine.kvx"));
}

TEST_F(Document, AReadOnlyPlanFailsToSaveWithBothMessagesAndStaysModified) {
  WritePlan("plan.kvx", "Mine");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  const Bytes before = folder_.Read("plan.kvx");
  ::chmod(folder_.Path("plan.kvx").c_str(), 0444);
  doc_.plan().vision = "new";

  EXPECT_FALSE(doc_.OnSaveDocument(doc_.path()));

  // The cause comes first and the general failure second; ElementsAre checks the order as well as
  // the texts.
  EXPECT_THAT(ui_.messageTexts(),
              ElementsAre("Unable to write to " + folder_.Path("plan.kvx") +
                              ", it is read-only or opened by someone else.",
                          "Save Failed"));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(folder_.Read("plan.kvx"), before);
}

TEST_F(Document, NewAndOpenStopWhenTheSaveBeforeThemFails) {
  WritePlan("plan.kvx", "Mine");
  WritePlan("other.kvx", "Other");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  ::chmod(folder_.Path("plan.kvx").c_str(), 0444);

  // The answer is queued so that a dialog shown by mistake would succeed and change the path,
  // which the checks below would catch.
  ui_.AnswerNextFileDialog(folder_.Path("fresh.kvx"));
  EXPECT_FALSE(doc_.FileNew());
  EXPECT_FALSE(doc_.OpenFile(folder_.Path("other.kvx")));

  EXPECT_EQ(doc_.path(), folder_.Path("plan.kvx"));
  EXPECT_EQ(doc_.plan().vision, "Mine");
  // A failed save leaves the document modified, although the test never set the flag itself.
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(ui_.fileDialogs().empty()) << "New asks for no file name after the failed save";
}

TEST_F(Document, NewSavesFirstThenClearsThePlan) {
  WritePlan("plan.kvx", "Mine");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  doc_.plan().identity = "Me";
  doc_.plan().topGoals = {1, 2};
  doc_.printOption = 3;
  doc_.nextMustOutcomeId = 9;

  ui_.AnswerNextFileDialog(folder_.Path("fresh.kvx"));
  ASSERT_TRUE(doc_.FileNew());

  ASSERT_EQ(ui_.fileDialogs().size(), 1u);
  // The dialog is a save dialog, because New asks where the new plan will be kept.
  const auto& dialog = ui_.fileDialogs()[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.request.filter, "Velm Wendrel Files (*.kvx)|*.KVX||");
  EXPECT_EQ(dialog.request.defaultExtension, ".KVX");
  EXPECT_TRUE(dialog.request.overwritePrompt);

  EXPECT_EQ(doc_.path(), folder_.Path("fresh.kvx"));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.plan().identity, "");
  EXPECT_EQ(doc_.plan().vision, "");
  EXPECT_EQ(doc_.GetTopGoalCount(), 0);
  EXPECT_EQ(doc_.printOption, 0);
  EXPECT_EQ(doc_.nextMustOutcomeId, 9) << "clearing keeps the counter";
  // New creates the chosen file at once but leaves it empty. The first save fills it, which is why
  // the document counts as modified.
  EXPECT_EQ(folder_.Read("fresh.kvx").size(), 0u);

  // The old plan was saved before it was cleared.
  CVELMDoc reader(ui_, profile_);
  // A second document reads the file back, so the check does not depend on what the first one
  // still holds in memory.
  ASSERT_TRUE(reader.OpenFile(folder_.Path("plan.kvx")));
  EXPECT_EQ(reader.plan().identity, "Me");
}

TEST_F(Document, CancellingNewKeepsTheOpenPlan) {
  WritePlan("plan.kvx", "Mine");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  // No answer is queued for the file dialog, which the scripted interface treats as the user
  // cancelling.
  EXPECT_FALSE(doc_.FileNew());
  EXPECT_EQ(doc_.path(), folder_.Path("plan.kvx"));
  EXPECT_EQ(doc_.plan().vision, "Mine");
}

TEST_F(Document, ClearingEmptiesTheMonthlyMatrix) {
  doc_.plan().monthlyMatrix.AddCell(0, 0)->text = "old";
  doc_.DeleteContents();
  EXPECT_EQ(doc_.plan().monthlyMatrix.GetCount(0), 0);
}

TEST_F(Document, RemoveTopGoalIgnoresIndexesOutOfRange) {
  doc_.plan().topGoals = {4, 5, 6};
  doc_.RemoveTopGoal(-1);
  // With three goals the last valid index is 2, so 3 tests the edge just past the end.
  doc_.RemoveTopGoal(3);
  EXPECT_EQ(doc_.plan().topGoals, (IdList{4, 5, 6}));
  doc_.RemoveTopGoal(1);
  EXPECT_EQ(doc_.plan().topGoals, (IdList{4, 6}));
}

TEST_F(Document, TopGoalsAreActionsOfTheStoreAndSurviveSaveAndOpen) {
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  // This plain action takes id 1, so the first goal gets 2 and the second 3. A goal's id can then
  // not be mistaken for its position.
  doc_.GetActionStore().NewAction();
  CAction* goal = doc_.AddTopGoal();
  goal->text = "Sail around the world";
  doc_.AddTopGoal()->text = "Write a book";
  EXPECT_EQ(goal->id, 2);
  EXPECT_EQ(doc_.GetTopGoal(0), goal);
  EXPECT_EQ(doc_.GetTopGoal(2), nullptr);
  EXPECT_EQ(doc_.GetTopGoal(-1), nullptr);
  doc_.RemoveTopGoal(0);
  EXPECT_EQ(doc_.GetActionStore().FindById(2), goal) << "the action stays in the store";
  ASSERT_TRUE(doc_.FileSave());

  // Clearing first makes sure that the goal found after the open came from the file.
  doc_.DeleteContents();
  EXPECT_EQ(doc_.GetTopGoalCount(), 0);
  ASSERT_TRUE(doc_.OnOpenDocument(folder_.Path("mine.kvx")));
  ASSERT_EQ(doc_.GetTopGoalCount(), 1);
  EXPECT_EQ(doc_.GetTopGoal(0)->text, "Write a book");
  // The removed goal is still in the store and its id stays taken, so the next one after the
  // reopen is 4.
  EXPECT_EQ(doc_.AddTopGoal()->id, 4);
}

// The pad as the home screen keeps it.
class Pad : public QuickCapturePad {
 public:
  std::string PadText() const override { return text; }
  void SetPadText(const std::string& newText) override { text = newText; }
  std::string text = "before";
};

TEST_F(Document, ThePadTextIsReadAtEverySaveAndGivenBackByOpenAndNew) {
  Pad pad;
  WritePlan("plan.kvx", "Mine");
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
  // The plan's text is set while no pad is attached, so that attaching one has something to hand
  // over.
  doc_.plan().quickCapturePad = "stale";
  doc_.SetQuickCapturePad(&pad);
  EXPECT_EQ(pad.text, "stale") << "the pad shows the plan's text at once";

  // The text is changed in the pad alone; the save has to fetch it from there into the plan before
  // writing.
  pad.text = "call Ann\r\nbuy stamps";
  ASSERT_TRUE(doc_.FileSave());
  EXPECT_EQ(ReadPlanFile(folder_.Read("plan.kvx")).plan.quickCapturePad, "call Ann\r\nbuy stamps");
  pad.text = "typed since";
  ui_.AnswerNextFileDialog(folder_.Path("copy.kvx"));
  doc_.ExportBackup();
  EXPECT_EQ(ReadPlanFile(folder_.Read("copy.kvx")).plan.quickCapturePad, "typed since");

  // OnOpenDocument does not save first, so this text is lost and the opened file's text replaces
  // it.
  pad.text = "not saved";
  ASSERT_TRUE(doc_.OnOpenDocument(folder_.Path("copy.kvx")));
  EXPECT_EQ(pad.text, "typed since");
  ui_.AnswerNextFileDialog(folder_.Path("new.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  EXPECT_EQ(pad.text, "");

  // With the pad detached, saving must neither call it nor blank the plan's text.
  doc_.SetQuickCapturePad(nullptr);
  doc_.plan().quickCapturePad = "kept";
  ASSERT_TRUE(doc_.FileSave());
  EXPECT_EQ(ReadPlanFile(folder_.Read("new.kvx")).plan.quickCapturePad, "kept") << "no pad, the plan's own text";
}

// Find's dialog as the screens make it.
class CountedDialog : public ModelessDialog {
 public:
  // The document keeps the dialog after the test's local counters are gone, so this class may
  // touch the counter in Show but not while it is destroyed.
  explicit CountedDialog(int& shown) : shown_(shown) {}
  void Show() override { ++shown_; }

 private:
  int& shown_;
};

TEST_F(Document, TheFindDialogIsMadeOnceAndShownEveryTime) {
  int made = 0;
  int shown = 0;
  const auto make = [&]() -> std::unique_ptr<ModelessDialog> {
    ++made;
    return std::make_unique<CountedDialog>(shown);
  };
  doc_.ShowFindDialog(make);
  doc_.ShowFindDialog(make);
  // Clearing the contents must leave the dialog alone: a third show without a second make proves
  // that it was kept.
  doc_.DeleteContents();
  doc_.ShowFindDialog(make);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(shown, 3);
}

class ReadAhead : public Document {
 protected:
  // What an open leaves: the answer, the messages, the plan as it would be
  // saved and its backup.
  struct Opened {
    bool opened = false;
    std::vector<std::string> messages;
    Bytes plan;
    Bytes backup;
  };

  // In a document of its own, which the backup has left when it returns.
  Opened Open(const std::string& name, bool readAhead) {
    // A backup from an earlier open would hide a missing one. The name is fixed, so the comparison
    // of backups works for plan.kvx and no other name.
    std::remove(folder_.Path("plan.bak").c_str());
    ScriptedUi ui;
    CVELMDoc doc(ui, profile_);
    if (readAhead) doc.ReadAhead(folder_.Path(name));
    Opened result;
    result.opened = doc.OpenFile(folder_.Path(name));
    // The backup may still be under way when OpenFile returns, so it has to be finished before the
    // file is read.
    doc.FinishBackup();
    result.messages = ui.messageTexts();
    result.plan = doc.SavePlan();
    // A backup is expected only after a successful open of a file with contents; in the other
    // cases the field stays empty.
    if (result.opened && !folder_.Read(name).empty()) result.backup = folder_.Read("plan.bak");
    return result;
  }
};

TEST_F(ReadAhead, AnOpenThatTakesItEndsAsAnOpenThatReadsTheFile) {
  struct Case {
    const char* what;
    std::optional<Bytes> file;  // none: there is no file
    bool opens;
  };
  const Case cases[] = {
      {"a plan in the current layout", test::BuildPlanFixture({"Version 1.6.2", 162}).bytes, true},
      {"a plan of an older version", test::BuildPlanFixture({"Version 1.4.1", 141}).bytes, true},
      {"an empty file", Bytes{}, true},
      {"a file that is not a plan", Bytes{5, 'Z', 'U', 'V', 'A', 'X'}, false},
      {"a missing file", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file of the previous case is removed first, so the case without a file really has none.
    // That case has to stay last, because the check after the loop relies on the file being
    // absent.
    std::remove(folder_.Path("plan.kvx").c_str());
    if (c.file) folder_.Write("plan.kvx", *c.file);

    const Opened read = Open("plan.kvx", false);
    const Opened taken = Open("plan.kvx", true);

    EXPECT_EQ(taken.opened, c.opens);
    EXPECT_EQ(taken.opened, read.opened);
    EXPECT_EQ(taken.messages, read.messages);
    // A message appears exactly when the open fails.
    EXPECT_EQ(taken.messages.empty(), c.opens);
    EXPECT_EQ(taken.plan, read.plan);
    EXPECT_EQ(taken.backup, read.backup);
  }
  // The user is told what was missing, as without the read-ahead.
  EXPECT_EQ(Open("plan.kvx", true).messages,
            std::vector<std::string>{folder_.Path("plan.kvx") +
                                     "\nCannot find this file.\nPlease verify that the correct path and file name "
                                     "are given."});
}

TEST_F(ReadAhead, AnOpenOfAnotherPathReadsThatFileAndDropsIt) {
  WritePlan("ahead.kvx", "read ahead");
  WritePlan("other.kvx", "other");
  doc_.ReadAhead(folder_.Path("ahead.kvx"));

  ASSERT_TRUE(doc_.OpenFile(folder_.Path("other.kvx")));
  EXPECT_EQ(doc_.plan().vision, "other");

  // What was read ahead is gone: a later open of its path reads the file as it is then.
  WritePlan("ahead.kvx", "changed since");
  // The file was rewritten after the read-ahead, so getting the old text here would mean the stale
  // bytes had been kept.
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("ahead.kvx")));
  EXPECT_EQ(doc_.plan().vision, "changed since");
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(ReadAhead, OneThatNobodyTakesEndsWithTheDocument) {
  WritePlan("ahead.kvx", "read ahead");
  {
    CVELMDoc doc(ui_, profile_);
    // The document goes out of scope right after this call, perhaps with the read still running,
    // and has to end it quietly.
    doc.ReadAhead(folder_.Path("ahead.kvx"));
  }
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("ahead.bak"))) << "nothing opened, no backup";
}

}  // namespace
}  // namespace velm
