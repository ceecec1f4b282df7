/*
 * Checks the files a CVELMDoc puts on disk around a plan: the .bak made when a plan is opened, the
 * full and private exports, and the leftovers of interrupted saves. Opening returns while the
 * backup may still be under way, so a test lets it end through FinishBackup, a later document
 * action or the document's destructor before it reads the folder. The PlanCopies fixture supplies
 * the temporary folder, the scripted dialogs and messages, and the document that the tests share.
 * The later tests lay out a plan file by hand from PlanParts, pass it through
 * PlanBackup::OpenAndBackUp and compare three byte strings: the file, its backup and the plan
 * encoded again. Altering one part at a time shows which files may be backed up as they stand and
 * which must be written anew.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <thread>

#include "core/plan_file.h"
#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/byte_builder.h"
#include "tests/support/plan_fixture.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scoped_umask.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;
using test::ByteBuilder;

// The order of the members matters: the zone is set before MakeLocalTime computes the clock's
// local time, and doc_ comes last, so it is destroyed first, while the folder, dialogs and profile
// it works with still exist.
class PlanCopies : public testing::Test {
 protected:
  // Runs after the members are built, so each test starts with a mine.kvx whose vision is "See
  // far", and with no backup beside it.
  PlanCopies() {
    Plan plan;
    plan.vision = "See far";
    folder_.Write("mine.kvx", WritePlanFile(plan, {}));
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
};

TEST_F(PlanCopies, OpeningAPlanLeavesItsBackupBesideIt) {
  // An old plan: version 1.3.3 with a pad text, read and kept in the current layout.
  test::ByteBuilder old;
  // The version in the header selects the older layout; the text after the integers comes back as
  // quickCapturePad when the backup is read again below.
  old.Header("Version 1.3.3").Ints({0, 1, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0}).Str("pad");
  folder_.Write("old.kvx", old.bytes());

  ASSERT_TRUE(doc_.OpenFile(folder_.Path("old.kvx")));
  doc_.FinishBackup();

  const Bytes backup = folder_.Read("old.bak");
  // The older layout is not copied as it stands: the backup holds what SavePlan encodes now, which
  // differs from old.kvx.
  EXPECT_EQ(backup, doc_.SavePlan());
  // A second document reads the backup back, which shows that it is a usable plan and not merely
  // equal bytes.
  CVELMDoc reader(ui_, profile_);
  ASSERT_TRUE(reader.OpenFile(folder_.Path("old.bak")));
  EXPECT_EQ(reader.plan().quickCapturePad, "pad");
}

// A plan written elsewhere reaches its backup in many pieces: all of them,
// in order; and a backup that cannot be written keeps the open waiting for
// nothing and is told.
TEST_F(PlanCopies, APlanWrittenElsewhereIsBackedUpWholeAcrossManyPieces) {
  // The fixture must grow past 4 MiB (4 << 20 = 4194304 bytes), which the ASSERT_GT below
  // confirms; a small plan would not exercise a backup written in pieces.
  const test::PlanFixture grown = test::BuildGrownPlanFixture(test::kPlanVersions[8], 5500, test::StringForm::Ansi);
  folder_.Write("grown.kvx", grown.bytes);
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("grown.kvx")));
  doc_.FinishBackup();
  const Bytes backup = folder_.Read("grown.bak");
  ASSERT_GT(backup.size(), std::size_t{4} << 20) << "spans many pieces";
  EXPECT_EQ(backup, doc_.SavePlan());
  EXPECT_TRUE(ui_.messages().empty());

  folder_.Write("locked.kvx", grown.bytes);
  folder_.Write("locked.bak", Bytes{1});
  ::chmod(folder_.Path("locked.bak").c_str(), 0444);
  // The open itself succeeds although the backup cannot be written; the failure shows up as a
  // message once the backup has been waited for.
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("locked.kvx")));
  doc_.FinishBackup();
  EXPECT_EQ(folder_.Read("locked.bak"), Bytes{1});
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unable to write to " + folder_.Path("locked.bak") +
                                              ", it is read-only or opened by someone else."));
}

TEST_F(PlanCopies, TheBackupIsThePlanAsReadWhateverIsEditedAtOnce) {
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  // Taken before the edit, this is what the backup must hold. The vision is then changed without
  // waiting, so a backup that looked at the live plan later would pick up the new text.
  const Bytes asRead = doc_.SavePlan();
  doc_.plan().vision = "Edited while the backup is being written";
  doc_.FinishBackup();
  EXPECT_EQ(folder_.Read("mine.bak"), asRead);
  EXPECT_TRUE(ui_.messages().empty());
}

// What the user can do right after opening a plan whose backup cannot be
// written: each waits for the backup first, and its failure is told once.
struct StepAfterOpen {
  const char* name;
  // A plain function pointer is enough because the steps capture nothing; what they need arrives
  // through the three arguments, taken from the running test's fixture.
  void (*run)(CVELMDoc& doc, ScriptedUi& ui, const test::TempFolder& folder);
};

// GoogleTest finds this by argument-dependent lookup and prints the step's name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const StepAfterOpen& step, std::ostream* out) { *out << step.name; }

class StepsAfterOpen : public PlanCopies, public testing::WithParamInterface<StepAfterOpen> {};

// The read-only mine.bak makes the backup fail. The step chosen by the parameter has to wait for
// it, so the failure must be the first message told, whatever else the step reports afterwards,
// and it must occur exactly once.
TEST_P(StepsAfterOpen, WaitForTheBackupAndTellItsFailure) {
  folder_.Write("mine.bak", Bytes{1});
  ::chmod(folder_.Path("mine.bak").c_str(), 0444);
  // Written for each step, though OpenAnother is the one that opens it. It has no backup yet, so
  // the second open has no read-only file in its way.
  folder_.Write("other.kvx", folder_.Read("mine.kvx"));
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  GetParam().run(doc_, ui_, folder_);
  const std::vector<std::string> told = ui_.messageTexts();
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front(), "Unable to write to " + folder_.Path("mine.bak") + ", it is read-only or opened by someone else.");
  EXPECT_EQ(std::count(told.begin(), told.end(), told.front()), 1);
}

// Each step follows directly on OpenFile with no FinishBackup in between, so the waiting has to
// come from the document. The last argument turns the step's name into part of the test's name, so
// names must stay unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepsAfterOpen,
    testing::Values(StepAfterOpen{"Save", [](CVELMDoc& doc, ScriptedUi&, const test::TempFolder&) { doc.FileSave(); }},
                    StepAfterOpen{"OpenAnother",
                                  [](CVELMDoc& doc, ScriptedUi&, const test::TempFolder& folder) {
                                    doc.OpenFile(folder.Path("other.kvx"));
                                  }},
                    StepAfterOpen{"New",
                                  [](CVELMDoc& doc, ScriptedUi& ui, const test::TempFolder& folder) {
                                    // The answer is queued before FileNew, which asks for the new
                                    // plan's path; without it the dialog would count as cancelled.
                                    ui.AnswerNextFileDialog(folder.Path("new.kvx"));
                                    doc.FileNew();
                                  }},
                    StepAfterOpen{"ExportCopy",
                                  [](CVELMDoc& doc, ScriptedUi& ui, const test::TempFolder& folder) {
                                    ui.AnswerNextFileDialog(folder.Path("copy.kvx"));
                                    doc.ExportBackup();
                                  }},
                    StepAfterOpen{"CheckUntilWritten",
                                  [](CVELMDoc& doc, ScriptedUi&, const test::TempFolder&) {
                                    while (!doc.CheckBackup()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                    // Once the backup has ended, CheckBackup keeps returning true.
                                    // Neither this second call nor the FinishBackup after it may
                                    // repeat the message, which the count in the test body
                                    // verifies.
                                    EXPECT_TRUE(doc.CheckBackup()) << "told once";
                                    doc.FinishBackup();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanCopies, ClosingThePlanLeavesItsBackupWhole) {
  Bytes asRead;
  {
    // No FinishBackup is called here: leaving the block destroys the document, and its destructor
    // has to complete the backup before the file is read below.
    CVELMDoc doc(ui_, profile_);
    ASSERT_TRUE(doc.OpenFile(folder_.Path("mine.kvx")));
    asRead = doc.SavePlan();
  }
  EXPECT_EQ(folder_.Read("mine.bak"), asRead);
}

// Walks through three cases that have nothing worth keeping: opening an empty file, creating a
// plan, and saving either. The exact list of names at the end proves that no .bak appeared and
// that no temporary was left behind.
TEST_F(PlanCopies, NewSaveAndEmptyFilesWriteNoBackup) {
  folder_.Write("empty.kvx", Bytes{});
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("empty.kvx")));
  ASSERT_TRUE(doc_.FileSave());
  ui_.AnswerNextFileDialog(folder_.Path("fresh.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  ASSERT_TRUE(doc_.FileSave());
  EXPECT_THAT(folder_.Names(), ElementsAre("empty.kvx", "fresh.kvx", "mine.kvx"));
}

TEST_F(PlanCopies, FullAndPrivateCopiesLeaveTheDocumentAsItWas) {
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  ASSERT_TRUE(doc_.FileSave());
  // Drops what the dialogs recorded so far, so the count of two below covers just the exports.
  ui_.Forget();

  ui_.AnswerNextFileDialog(folder_.Path("full.kvx"));
  doc_.ExportBackup();
  ui_.AnswerNextFileDialog(folder_.Path("private.kvx"));
  doc_.ExportPrivate();

  ASSERT_EQ(ui_.fileDialogs().size(), 2u);
  // Both exports must ask in the same way: a save dialog with the plan filter, the default
  // extension and a prompt before an existing file is overwritten.
  for (const auto& dialog : ui_.fileDialogs()) {
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.request.filter, "Velm Wendrel Files|*.kvx||");
    EXPECT_EQ(dialog.request.defaultExtension, ".kvx");
    EXPECT_TRUE(dialog.request.overwritePrompt);
  }
  EXPECT_EQ(folder_.Read("full.kvx"), doc_.SavePlan(PlanCopy::Full));
  EXPECT_EQ(folder_.Read("private.kvx"), doc_.SavePlan(PlanCopy::Private));
  // Exporting is not "save as": the document keeps its own path and its unmodified state, and the
  // remembered plan path in the profile still names mine.kvx.
  EXPECT_EQ(doc_.path(), folder_.Path("mine.kvx"));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(profile_.GetString("Version 1.0", "Plan path"), folder_.Path("mine.kvx"));
}

// A backup is as private as its plan, even where an older backup was not.
TEST_F(PlanCopies, TheBackupTakesThePlansPermissions) {
  // The backup starts out as 0644, so for a 0600 plan the open has to take rights away from an
  // existing file, not just choose them for a new one.
  folder_.Write("mine.bak", Bytes{1});
  ::chmod(folder_.Path("mine.bak").c_str(), 0644);
  for (const mode_t plan : {0600, 0640, 0644, 0444}) {
    ::chmod(folder_.Path("mine.kvx").c_str(), plan);
    // A new document per round repeats the open under the new permissions, and replaces the backup
    // that the previous round left.
    CVELMDoc reader(ui_, profile_);
    ASSERT_TRUE(reader.OpenFile(folder_.Path("mine.kvx")));
    reader.FinishBackup();
    // The backup has the plan's bits plus write for its owner: 0600 stays 0600, while 0444 | 0200
    // gives 0644. Without that added bit, the backup of a read-only plan would itself be
    // read-only, and the next open could not replace it.
    EXPECT_EQ(test::Permissions(folder_.Path("mine.bak")), plan | 0200) << plan;
  }
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(PlanCopies, ANewPlanItsBackupAndItsCopiesHonourTheUmask) {
  // A umask of 077 takes all rights from group and others, so whatever is created from here on
  // must come out as 0600. mine.kvx was written earlier and is not checked.
  const test::ScopedUmask umask(077);
  ui_.AnswerNextFileDialog(folder_.Path("fresh.kvx"));
  ASSERT_TRUE(doc_.FileNew());
  EXPECT_EQ(test::Permissions(folder_.Path("fresh.kvx")), 0600u);
  // Saving must not loosen the permissions the file was created with.
  ASSERT_TRUE(doc_.FileSave());
  EXPECT_EQ(test::Permissions(folder_.Path("fresh.kvx")), 0600u);
  CVELMDoc reader(ui_, profile_);
  ASSERT_TRUE(reader.OpenFile(folder_.Path("fresh.kvx")));
  reader.FinishBackup();
  EXPECT_EQ(test::Permissions(folder_.Path("fresh.bak")), 0600u);
  ui_.AnswerNextFileDialog(folder_.Path("full.kvx"));
  doc_.ExportBackup();
  ui_.AnswerNextFileDialog(folder_.Path("private.kvx"));
  doc_.ExportPrivate();
  EXPECT_EQ(test::Permissions(folder_.Path("full.kvx")), 0600u);
  EXPECT_EQ(test::Permissions(folder_.Path("private.kvx")), 0600u);
}

// A save cut short after naming its temporary left it beside the plan.
TEST_F(PlanCopies, OpeningAPlanRemovesWhatAnInterruptedSaveOfItLeft) {
  // The leftover's name carries the plan's own file name, and that decides what goes: opening
  // mine.kvx removes its leftover, while the one for other.kvx must stay, since it belongs to a
  // different plan.
  folder_.Write(".mine.kvx.velm-save-Ab12Cd", Bytes(100, 7));
  folder_.Write(".other.kvx.velm-save-Ab12Cd", Bytes{1});
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  doc_.FinishBackup();
  EXPECT_THAT(folder_.Names(), ElementsAre(".other.kvx.velm-save-Ab12Cd", "mine.bak", "mine.kvx"));
}

TEST_F(PlanCopies, ACopyThatCannotBeWrittenIsReported) {
  folder_.Write("locked.kvx", Bytes{1});
  ::chmod(folder_.Path("locked.kvx").c_str(), 0444);
  ui_.AnswerNextFileDialog(folder_.Path("locked.kvx"));
  doc_.ExportBackup();
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Unable to write to " + folder_.Path("locked.kvx") +
                                              ", it is read-only or opened by someone else."));
  // The failed export must leave the existing file's content alone.
  EXPECT_EQ(folder_.Read("locked.kvx"), Bytes{1});

  ui_.Forget();
  // No answer was queued for this dialog. Giving up on an export is not a failure, so nothing may
  // be told.
  doc_.ExportPrivate();  // cancelled
  EXPECT_TRUE(ui_.messages().empty());
}

// Plans laid out by hand in the current layout, part by part.
Time Day() { return MakeLocalTime(2026, 12, 14); }
// These dates are functions, not constants, because MakeLocalTime depends on the time zone, which
// the fixture sets when a test starts; a namespace-level constant would be computed earlier, in
// the zone of the machine.
Time Sunday() { return MakeLocalTime(2026, 12, 13); }
Time Month() { return MakeLocalTime(2026, 12, 1); }
// Seconds west of UTC in winter: 5 * 3600 = 18000. It has to match the fixture's zone, or the load
// would shift the times in the file.
constexpr std::int32_t kNewYorkOffset = 18000;
// Months count from zero, as in struct tm. It matches the month of the fixture's clock.
constexpr std::int32_t kDecember = 11;

// Concatenates the parts in the order given, with no separators or padding, so each part has to
// carry its own counts.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

Bytes Ints(std::initializer_list<std::int32_t> values) { return ByteBuilder().Ints(values).bytes(); }
Bytes Str(std::string_view cp1252) { return ByteBuilder().Str(cp1252).bytes(); }

// Lays out a text as UTF-16 behind a marker: FF, then FFFE, then the number of units, not bytes.
// The count takes a single byte here, so this helper suits short texts of at most 254 units; 0xFF
// in that place would announce a longer count.
Bytes Utf16(std::initializer_list<std::uint16_t> units) {
  ByteBuilder out;
  out.Byte(0xFF).U16(0xFFFE).Byte(static_cast<std::uint8_t>(units.size()));
  for (const std::uint16_t unit : units) out.U16(unit);
  return out.bytes();
}

// One week of an action's schedule: the key, three integers for each of seven days from Sunday on,
// then three for the week as a whole, 25 integers in total. Half an hour (1800 seconds) is set on
// day 1, the Monday that Day() returns.
Bytes ScheduleWeek(Time key) {
  ByteBuilder out;
  out.Int(static_cast<std::int32_t>(key));
  for (int day = 0; day < 7; ++day) {
    if (day == 1) {
      out.Ints({1800, 1, 1});  // duration, scheduled, committed
    } else {
      out.Ints({0, 0, 0});
    }
  }
  return out.Ints({1, 3600, 1}).bytes();  // committed, week duration, planned
}

// One action with id 1. The owner must be the id of the block in Blocks(), which is 1, for the
// load to leave it alone, and done must be 0 or 1. The schedule has to begin with its number of
// weeks, because this function adds none.
Bytes Actions(std::int32_t owner, std::int32_t done, const Bytes& schedule) {
  ByteBuilder out;
  out.Ints({1, 1, owner, done}).Str("lever").Int(static_cast<std::int32_t>(Day()));
  out.Ints({1, 1800, 1, 1}).Int(0x40200000);  // has date, duration, number, must; amount 2.5f
  return Join({out.Str("Call the bank").Str("phone").bytes(), schedule, Ints({0, 2})});  // P flag, next id
}

// One block, whose list of action ids names action 1. Together with the owner in Actions this
// links the two in both directions, as a consistent plan needs.
Bytes Blocks() {
  ByteBuilder out;
  out.Ints({1, 1, -1}).Int(static_cast<std::int32_t>(MakeLocalTime(2026, 12, 14, 10, 30))).Int(0);
  out.Str("Father").Str("focus").Int(static_cast<std::int32_t>(Day())).Ints({1, 7200, 1, 1, 0, 0});
  out.Str("car").Int(0).Str("Fit and well").Str("Energy").Str("Fit").Str("(1*) Fit and well").Str("(1*) Fit");
  return out.Ints({0, 1, 1, 0, 0, 2}).bytes();  // key result, action ids, sent on, P flag; next id
}

// The event runs from 9 to 10 on 14 December whatever date is passed, so a case can change the
// day's key without touching the event. An empty eventText yields an event that the load drops.
Bytes DayPlan(Time date, std::string_view eventText) {
  ByteBuilder out;
  out.Int(static_cast<std::int32_t>(date)).Ints({0, 0, 0, 1});  // three id lists, one event
  out.Int(static_cast<std::int32_t>(MakeLocalTime(2026, 12, 14, 9)));
  out.Int(static_cast<std::int32_t>(MakeLocalTime(2026, 12, 14, 10))).Str(eventText);
  return out.Ints({0, 1, 1}).bytes();  // no links, block order
}

Bytes WeekPage(Time date) { return Join({Ints({static_cast<std::int32_t>(date)}), Ints({0, 0, 0, 0, 1, 1})}); }

Bytes MonthRecord(Time date) { return Ints({static_cast<std::int32_t>(date), 1, 1, 0}); }

// The second, empty text is part of the entry's layout and has to be written even though it holds
// nothing.
Bytes JournalEntry(Time date, std::string_view text) {
  return Join({Ints({static_cast<std::int32_t>(date)}), Str(text), Str("")});
}

// One project with one game plan.
Bytes Projects(Time listedDate, std::string_view mustLine) {
  ByteBuilder out;
  out.Ints({1, 1}).Str("House").Int(2).Int(static_cast<std::int32_t>(Sunday())).Str("On track").Int(0);
  out.Ints({0, 0, 10}).Str("New roof").Str("Dry").Ints({0, 0, 1, 1});  // area, category, must outcome; lists
  // The date of the game plan in its listing. The plan's own date, Sunday(), follows below, and
  // the load leaves the project as it is when the two agree.
  out.Ints({1}).Str("Permit").Ints({0, 0, 0, 1}).Int(static_cast<std::int32_t>(listedDate));
  out.Str("Week one").Int(static_cast<std::int32_t>(Sunday())).Str("Sun rest");
  // Sunday's text was written just above, so six more empty ones complete the seven days.
  for (int day = 1; day < 7; ++day) out.Str("");
  out.Int(1).Str(mustLine).Ints({0, 0});  // must lines, no sections, full week
  return out.Ints({2, 1}).bytes();        // next number, current id
}

// The parts of the category that single cases vary. With these defaults the load finds nothing to
// change: plain text as the name, a number already given and no legacy items.
struct CategoryLayout {
  std::string_view name = "Selling";
  std::int32_t number = 1;
  std::int32_t legacyItems = 0;
};

Bytes Areas(const CategoryLayout& category) {
  ByteBuilder out;
  out.Int(1).Str("Work").Ints({0, 1});  // one area: name, id, one category
  out.Int(0).Str(category.name).Str("Rep").Str("Old why").Int(category.number);
  // The must outcome has id 10, the same number that the project in Projects() refers to, and the
  // highest in the file; PlanParts::mustOutcomeCounter is therefore 11.
  out.Ints({1, 10}).Str("Close ten deals").Ints({2, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1});  // one must outcome
  out.Ints({0, category.legacyItems});
  // The count written just before must agree with the number of items here, or the reader would
  // lose its place in everything that follows.
  for (int item = 0; item < category.legacyItems; ++item) out.Int(1).Str("old").Ints({1, 0});
  out.Ints({0, 0, 0, 1}).Str("Thrive").Str("Why").Str("Lead").Ints({0, 0, 0, 0, 0, 0});
  out.Int(1).Str("Acme").Str("Sales").Str("North");  // next category id; company, department, team
  return out.Ints({0, 0, 2}).bytes();                // no personal or company areas; next area id
}

// Twelve columns: the first has one entry, the other eleven are empty. The load leaves the matrix
// unchanged when savedMonth is the current month.
Bytes Matrix(std::int32_t savedMonth) {
  ByteBuilder out;
  out.Ints({savedMonth, 1}).Str("Close deal");
  for (int column = 1; column < 12; ++column) out.Int(0);
  return out.bytes();
}

// The size of the mitigation's two lists of texts is left to the caller: with 5 in each the plan
// is read back unchanged, with fewer the load alters it.
Bytes Decisions(std::size_t mitigationTexts) {
  ByteBuilder out;
  out.Int(1).Str("Move house").Int(0).Str("Stay").Ints({0, 1});  // no outcomes
  // One option: no upsides, one downside with one mitigation.
  out.Ints({1, 0}).Str("Buy").Str("Buy").Str("").Ints({1, 0, 0, 1, 1});
  out.Str("Cost").Ints({0, 1}).Str("").Ints({3, 2, 50, 1, 0}).Str("Save").Int(1);
  for (int list = 0; list < 2; ++list) {
    out.Int(static_cast<std::int32_t>(mitigationTexts));
    for (std::size_t text = 0; text < mitigationTexts; ++text) out.Str("t");
  }
  out.Ints({1, 0, 1, 1});  // next mitigation id, no flags, next downside id, next option id
  for (int answer = 0; answer < 8; ++answer) out.Str("a");
  return out.Int(1).bytes();
}

// A plan file of the current layout, each part of it as bytes; the parts
// start as the program writes them.
struct PlanParts {
  std::string_view version = "Version 1.6.2";
  // Stored right after the header; a value other than the fixture zone's offset makes the load
  // adjust the plan.
  std::int32_t writerOffset = kNewYorkOffset;
  Bytes actions = Actions(1, 0, Join({Ints({1}), ScheduleWeek(Sunday())}));
  Bytes blocks = Blocks();
  Bytes days = Join({Ints({1}), DayPlan(Day(), "Dentist")});
  Bytes weeks = Join({Ints({1}), WeekPage(Sunday())});
  Bytes months = Join({Ints({1}), MonthRecord(Month())});
  Bytes projects = Projects(Sunday(), "Measure");
  // The entries are in date order with midnight keys. Adding 86400 seconds gives the next
  // midnight, since no clock change falls on that day.
  Bytes journal = Join({Ints({2}), JournalEntry(Day(), "Good day"), JournalEntry(Day() + 86400, "Better")});
  Bytes contacts = Ints({0});
  Bytes areas = Areas({});
  Bytes pad = Str("Remember milk");
  Bytes matrix = Matrix(kDecember);
  Bytes decisions = Decisions(5);
  Bytes assessments = Ints({0, 1});
  Bytes purposes = Join({Ints({1}), Str("Serve others")});
  // One above the highest must outcome id, 10, as a written plan has it.
  Bytes mustOutcomeCounter = Ints({11});
  // The first and last letters do not exist in Windows-1252, so this text has to be UTF-16 for the
  // program to write it the same way.
  Bytes identity = Utf16({0x141, 0xF3, 0x64, 0x17A});  // Łódź
  Bytes rest = Join({Str("Be kind"), Str("See far"), Str("Serve"), Ints({1, 1})});
  // With 300 bytes the text is too long for a one-byte length, so FF and a 16-bit length come
  // first. Alternating 'a' with 0xE9 puts bytes above ASCII into a long text that still fits
  // Windows-1252.
  Bytes goalsWhy = [] {
    ByteBuilder out;
    out.Byte(0xFF).U16(300);
    for (int i = 0; i < 300; ++i) out.Byte(i % 2 == 0 ? 'a' : 0xE9);
    return out.bytes();
  }();
  Bytes outcomeLists = Join({Ints({1}), Str("Win the league"), Ints({703, 0})});
};

// The order is that of the file layout and must not change: the parts have no tags, so a swapped
// one would be read as something else.
Bytes Build(const PlanParts& p) {
  return Join({ByteBuilder().Header(p.version).Int(p.writerOffset).bytes(), p.actions, p.blocks, p.days, p.weeks,
               p.months, p.projects, p.journal, p.contacts, p.areas, p.pad, p.matrix, p.decisions, p.assessments,
               p.purposes, p.mustOutcomeCounter, p.identity, p.rest, p.goalsWhy, p.outcomeLists});
}

// The backup after an open: a plan read exactly as the program writes it is
// backed up as the very bytes read; a plan the load changed, or one of an
// older layout, is written again, as every backup once was.
class PlanBackup : public PlanCopies {
 protected:
  struct Outcome {
    Bytes backup;
    // The plan as the document would write it now.
    Bytes encoded;
  };
  // Encodes the plan right after the open and then waits for the backup, so both describe the plan
  // as loaded. It uses EXPECT_TRUE because ASSERT_TRUE needs a function returning void. A message
  // of any kind fails the test.
  Outcome OpenAndBackUp(const Bytes& file) {
    folder_.Write("plan.kvx", file);
    EXPECT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
    Outcome outcome{{}, doc_.SavePlan()};
    doc_.FinishBackup();
    outcome.backup = folder_.Read("plan.bak");
    EXPECT_TRUE(ui_.messages().empty());
    return outcome;
  }
};

// This is the base for the ChangedOnLoad cases: they prove something only as long as the default
// parts come through the load unchanged. After a change of the file layout, PlanParts has to be
// brought in line here first.
TEST_F(PlanBackup, APlanReadAsWrittenIsBackedUpAsItsOwnBytes) {
  const Bytes file = Build({});
  EXPECT_TRUE(ReadPlanFile(file).readAsWritten);
  const auto [backup, encoded] = OpenAndBackUp(file);
  EXPECT_EQ(backup, file);
  EXPECT_EQ(encoded, file) << "the same bytes as writing the plan again";
}

// The memory of the file goes back to the system as the load passes it.
TEST_F(PlanBackup, APlanLargerThanTheStepsItsMemoryGoesBackInIsReadWhole) {
  Plan plan = test::SamplePlan(GetToday());
  // 3 << 20 is 3145728 bytes, which makes this one text far larger than the rest of the plan.
  plan.quickCapturePad = std::string(std::size_t{3} << 20, 'x');
  // The counter has to be one above the highest id in use; a lower one would be raised on load,
  // and the file would no longer equal its own encoding.
  const Bytes file = WritePlanFile(plan, {.nextMustOutcomeId = plan.areas.HighestMustOutcomeId() + 1});
  const auto [backup, encoded] = OpenAndBackUp(file);
  EXPECT_EQ(encoded, file);
  EXPECT_EQ(backup, file);
}

// Another program changes the plan's file while it loads: the backup is
// still the plan that was loaded.
struct FileChange {
  const char* name;
  void (*change)(const test::TempFolder& folder, const Bytes& other);
};

void PrintTo(const FileChange& change, std::ostream* out) { *out << change.name; }

// Where the system keeps other writers out, this one cannot open the plan
// until it is loaded and backed up; elsewhere it rewrites it.
void WriteInPlace(const test::TempFolder& folder, const Bytes& other) {
  // O_NONBLOCK makes the open fail at once with EWOULDBLOCK while a read lease is held. Without it
  // this call would wait for a lease that the load on this very thread is still holding.
  const int fd = ::open(folder.Path("mine.kvx").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  // Saved immediately, because the calls that follow may overwrite errno.
  const int error = errno;
  if (folder.GrantsReadLeases()) {
    EXPECT_EQ(fd, -1) << "kept out";
    EXPECT_EQ(error, EWOULDBLOCK);
  }
  if (fd < 0) return;
  EXPECT_EQ(::pwrite(fd, other.data(), other.size(), 0), static_cast<ssize_t>(other.size()));
  // Cuts off what is left of the old content if the new plan is shorter.
  EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(other.size())), 0);
  ::close(fd);
  folder.Backdate("mine.kvx");
}

class ChangedWhileLoading : public PlanCopies, public testing::WithParamInterface<FileChange>, public PlanRecordHolder {
 protected:
  // The document calls this while it is inside OpenFile, which lets the test change the file in
  // the middle of a load without a second thread.
  void PlanReplaced() override {
    Plan other;
    other.vision = "Changed by another program";
    GetParam().change(folder_, WritePlanFile(other, {}));
  }
};

TEST_P(ChangedWhileLoading, IsBackedUpAsLoaded) {
  // Read before the open, since afterwards mine.kvx may hold the other program's plan.
  const Bytes file = folder_.Read("mine.kvx");
  doc_.AddRecordHolder(this);
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("mine.kvx")));
  // doc_ belongs to the PlanCopies base and outlives the holder part of this object, so the holder
  // must be taken off before the test object is destroyed.
  doc_.RemoveRecordHolder(this);
  doc_.FinishBackup();
  EXPECT_EQ(doc_.plan().vision, "See far");
  EXPECT_EQ(folder_.Read("mine.bak"), file);
  EXPECT_TRUE(ui_.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedWhileLoading,
                         testing::Values(FileChange{"RewrittenInPlace", WriteInPlace},
                                         FileChange{"ReplacedUnderItsName",
                                                    [](const test::TempFolder& folder, const Bytes& other) {
                                                      // Must succeed whether or not read leases are
                                                      // granted: the lease is on the file being loaded,
                                                      // while this puts a different file under the name.
                                                      ASSERT_EQ(WriteFileAtomically(folder.Path("mine.kvx"), other),
                                                                std::nullopt);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program writes the plan in place, piece by piece, again and again,
// while it is opened: each open either leaves it, with the platform's word
// that someone else has it open, or loads one whole version, and the backup
// is then the plan as loaded.
TEST_F(PlanCopies, APlanWrittenInPlaceWhileItOpensIsLoadedAndBackedUpWholeOrNotAtAll) {
  if (!folder_.GrantsReadLeases()) GTEST_SKIP() << "the file system here cannot keep other writers out";
  Plan plan;
  // Both versions are 262144 equal letters and have the same size. A torn read would therefore
  // still parse as a plan, and shows itself by mixing 'a' and 'b', which matches neither version.
  plan.vision = std::string(std::size_t{1} << 18, 'a');
  const Bytes first = WritePlanFile(plan, {});
  plan.vision.assign(plan.vision.size(), 'b');
  const Bytes second = WritePlanFile(plan, {});
  const std::string path = folder_.Path("mine.kvx");
  folder_.Write("mine.kvx", first);

  // Declared before the thread that reads it, so that it still exists while the thread is being
  // joined.
  std::atomic<bool> done = false;
  std::jthread writer([&] {
    constexpr std::size_t kPieces = 8;
    // The added 1 rounds up, so that a version is written in at most eight pieces.
    const std::size_t piece = first.size() / kPieces + 1;
    for (int round = 1; !done; ++round) {
      // The file starts as the first version, so round 1 writes the second and the rounds
      // alternate from there.
      const Bytes& version = round % 2 == 0 ? first : second;
      // Without O_NONBLOCK this waits until a reader gives up its lease, so the writer is held
      // back by a load instead of failing.
      const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
      for (std::size_t at = 0; at < version.size(); at += piece) {
        ASSERT_GT(::pwrite(fd, version.data() + at, std::min(piece, version.size() - at), static_cast<off_t>(at)), 0);
        // The pause stretches the time in which the file holds parts of both versions, making it
        // likelier that an open falls into it.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
      ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  int loaded = 0;
  for (int run = 0; run < 100; ++run) {
    // Opens fall at every point of the writer's round.
    std::this_thread::sleep_for(std::chrono::microseconds(250 * (run % 8)));
    // Fresh dialogs for each run, so that a refused open is matched against its own single
    // message.
    ScriptedUi ui;
    CVELMDoc doc(ui, profile_);
    if (!doc.OpenFile(path)) {
      EXPECT_THAT(ui.messageTexts(), ElementsAre("Unable to read from " + path + ", it is opened by someone else."));
      continue;
    }
    ++loaded;
    doc.FinishBackup();
    const Bytes asLoaded = doc.SavePlan();
    EXPECT_TRUE(asLoaded == first || asLoaded == second) << "a mix of two versions, run " << run;
    EXPECT_EQ(folder_.Read("mine.bak"), asLoaded) << "run " << run;
  }
  // Needed before the test returns: the jthread's destructor joins the writer, whose loop ends on
  // this flag. The loop above uses EXPECT and not ASSERT, so it cannot return early and leave the
  // join waiting.
  done = true;
  // If every open had been refused, the comparisons above would never have run.
  EXPECT_GT(loaded, 0);
}

TEST_F(PlanCopies, APlanOfAShortNameIsBackedUpInItsOwnFolder) {
  std::filesystem::create_directory(folder_.Path("x"));
  folder_.Write("x/ab", folder_.Read("mine.kvx"));
  // Replacing the last three characters of the whole path, as mine.kvx becomes mine.bak, would
  // turn "x/ab" into "xbak", a file in the parent folder. This one stands there to show that it is
  // left alone; the backup has to be x/bak.
  folder_.Write("xbak", Bytes{1});
  ASSERT_TRUE(doc_.OpenFile(folder_.Path("x/ab")));
  doc_.FinishBackup();
  EXPECT_EQ(folder_.Read("x/bak"), folder_.Read("x/ab"));
  EXPECT_EQ(folder_.Read("xbak"), Bytes{1});
}

// A user recovering from a backup opens it as the plan: it stays as it was,
// in its older layout too, opened by its name or through a link.
TEST_F(PlanCopies, APlanNamedLikeItsBackupIsNeverReplacedByIt) {
  // The older layout makes a mistake visible: a backup of it would be written in the current
  // layout and so change the bytes.
  const Bytes old = test::BuildPlanFixture({"Version 1.0", 100}).bytes;
  folder_.Write("life.bak", old);
  // The target is relative, so it resolves within the link's folder. The backup name for life.kvx
  // is life.bak, the very file the link leads to.
  std::filesystem::create_symlink("life.bak", folder_.Path("life.kvx"));
  for (const char* opened : {"life.bak", "life.kvx"}) {
    CVELMDoc doc(ui_, profile_);
    ASSERT_TRUE(doc.OpenFile(folder_.Path(opened))) << opened;
    doc.FinishBackup();
    EXPECT_EQ(folder_.Read("life.bak"), old) << opened;
  }
  // The link must survive as well, not be turned into a file of its own.
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.Path("life.kvx")));
  EXPECT_THAT(folder_.Names(), ElementsAre("life.bak", "life.kvx", "mine.kvx"));
  EXPECT_TRUE(ui_.messages().empty());
}

// A link someone put in the backup's place is replaced by the backup: the
// file it names stays as it was, and a name it promises is not made.
class PlantedLink : public PlanCopies {
 protected:
  // The name may or may not exist in the other folder: for an existing file its content must stay,
  // for a missing one nothing may be created through the link.
  void ExpectReplacedByTheBackup(const test::TempFolder& where, const std::string& name) {
    const std::string target = where.Path(name);
    // A second call finds the backup of the first one here, and create_symlink fails on a name
    // that is taken.
    std::filesystem::remove(folder_.Path("mine.bak"));
    std::filesystem::create_symlink(target, folder_.Path("mine.bak"));
    // exists follows the link's target path, so this is false for a name that is merely promised.
    const bool existed = std::filesystem::exists(target);
    const Bytes before = where.Read(name);
    {
      // The block's end destroys the document, which completes the backup before the checks.
      CVELMDoc doc(ui_, profile_);
      ASSERT_TRUE(doc.OpenFile(folder_.Path("mine.kvx")));
    }
    // is_symlink examines the name itself without following it, so this tells a replaced link from
    // one that was written through.
    EXPECT_FALSE(std::filesystem::is_symlink(folder_.Path("mine.bak"))) << name;
    EXPECT_EQ(folder_.Read("mine.bak"), folder_.Read("mine.kvx")) << name;
    EXPECT_EQ(std::filesystem::exists(target), existed) << name;
    EXPECT_EQ(where.Read(name), before) << name;
    EXPECT_TRUE(ui_.messages().empty());
  }
};

TEST_F(PlantedLink, ToAFileOrANameBesideThePlanIsReplaced) {
  std::filesystem::create_directory(folder_.Path("elsewhere"));
  folder_.Write("elsewhere/victim.txt", Bytes{'v'});
  ExpectReplacedByTheBackup(folder_, "elsewhere/victim.txt");
  ExpectReplacedByTheBackup(folder_, "elsewhere/none.txt");
}

TEST_F(PlantedLink, ToAFileOrANameOnAnotherFileSystemIsReplaced) {
  // Equal device numbers mean that both folders share a file system, in which case this test would
  // repeat the one above and is skipped, as it is when either cannot be examined.
  struct stat here {}, shared {};
  if (::stat(folder_.Path("").c_str(), &here) != 0 || ::stat("/dev/shm", &shared) != 0 ||
      here.st_dev == shared.st_dev) {
    GTEST_SKIP() << "/dev/shm is no other file system than " << folder_.Path("");
  }
  // A rename cannot cross file systems, so a link leading to another one is a case of its own.
  const test::TempFolder other("/dev/shm");
  other.Write("victim.txt", Bytes{'v'});
  ExpectReplacedByTheBackup(other, "victim.txt");
  ExpectReplacedByTheBackup(other, "none.txt");
}

struct LoadChange {
  const char* name;
  // Changes the default parts in place, before the file is built from them.
  void (*change)(PlanParts& parts);
};

void PrintTo(const LoadChange& change, std::ostream* out) { *out << change.name; }

class ChangedOnLoad : public PlanBackup, public testing::WithParamInterface<LoadChange> {};

// The backup must equal the fresh encoding, not the bytes read. The second check guards the case
// itself: if encoding gave back the file, the load would have changed nothing, and the first check
// could not tell a copy from a rewrite.
TEST_P(ChangedOnLoad, IsBackedUpAsThePlanWrittenAgain) {
  PlanParts parts;
  GetParam().change(parts);
  const Bytes file = Build(parts);
  const auto [backup, encoded] = OpenAndBackUp(file);
  EXPECT_EQ(backup, encoded);
  EXPECT_NE(encoded, file) << "the load changed what it read";
}

constexpr std::int32_t kHour = 3600;

// Each case departs from the default parts in one respect. For example, the offset 28800 is 8
// hours where the zone has 5; a must outcome counter of 5 lies below the id 10 in use; "milk" has
// 4 bytes, yet its length is given in the long form; 0xD800 is half of a surrogate pair with no
// second half. The changes run inside the test, when the fixture has set the zone that the dates
// depend on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedOnLoad,
    testing::Values(
        LoadChange{"AnOlderLayout", [](PlanParts& p) { p.version = "Version 1.6.1"; }},
        LoadChange{"WrittenInAnotherTimeZone", [](PlanParts& p) { p.writerOffset = 28800; }},
        LoadChange{"MatrixSavedInAnotherMonth", [](PlanParts& p) { p.matrix = Matrix(kDecember - 2); }},
        LoadChange{"RichTextMadePlain", [](PlanParts& p) { p.purposes = Join({Ints({1}), Str("{\\rtf1 Serve}")}); }},
        LoadChange{"RichCategoryNameMadePlain", [](PlanParts& p) { p.areas = Areas({.name = "{\\rtf1 Selling}"}); }},
        LoadChange{"UnnumberedCategoryNumbered", [](PlanParts& p) { p.areas = Areas({.number = -1}); }},
        LoadChange{"LegacyCategoryItemsDropped", [](PlanParts& p) { p.areas = Areas({.legacyItems = 1}); }},
        LoadChange{"MustOutcomeCounterRaised", [](PlanParts& p) { p.mustOutcomeCounter = Ints({5}); }},
        LoadChange{"FlagOtherThanZeroOrOne",
                   [](PlanParts& p) { p.actions = Actions(1, 2, Join({Ints({1}), ScheduleWeek(Sunday())})); }},
        LoadChange{"ActionOfAnotherBlock",
                   [](PlanParts& p) { p.actions = Actions(7, 0, Join({Ints({1}), ScheduleWeek(Sunday())})); }},
        LoadChange{"ScheduleKeyOffSunday",
                   [](PlanParts& p) { p.actions = Actions(1, 0, Join({Ints({1}), ScheduleWeek(Sunday() + kHour)})); }},
        LoadChange{"ScheduleWeekTwice",
                   [](PlanParts& p) {
                     // The count says 2 and both weeks have the same key, so the load cannot keep
                     // them as two separate weeks.
                     p.actions = Actions(1, 0, Join({Ints({2}), ScheduleWeek(Sunday()), ScheduleWeek(Sunday())}));
                   }},
        LoadChange{"DayKeyOffMidnight",
                   [](PlanParts& p) { p.days = Join({Ints({1}), DayPlan(Day() + kHour, "Dentist")}); }},
        LoadChange{"DayTwice",
                   [](PlanParts& p) { p.days = Join({Ints({2}), DayPlan(Day(), "Dentist"), DayPlan(Day(), "Gym")}); }},
        LoadChange{"EmptyEventDropped", [](PlanParts& p) { p.days = Join({Ints({1}), DayPlan(Day(), "")}); }},
        LoadChange{"WeekKeyOffSunday", [](PlanParts& p) { p.weeks = Join({Ints({1}), WeekPage(Sunday() + kHour)}); }},
        LoadChange{"WeekTwice", [](PlanParts& p) { p.weeks = Join({Ints({2}), WeekPage(Sunday()), WeekPage(Sunday())}); }},
        LoadChange{"MonthKeyOffTheFirst",
                   [](PlanParts& p) { p.months = Join({Ints({1}), MonthRecord(Month() + kHour)}); }},
        LoadChange{"MonthTwice",
                   [](PlanParts& p) { p.months = Join({Ints({2}), MonthRecord(Month()), MonthRecord(Month())}); }},
        LoadChange{"EmptyGamePlanMustLineDropped",
                   [](PlanParts& p) { p.projects = Projects(Sunday(), ""); }},
        LoadChange{"GamePlanDatedApartFromItsListing",
                   [](PlanParts& p) { p.projects = Projects(Sunday() + 7 * 86400, "Measure"); }},
        LoadChange{"NegativeJournalCount", [](PlanParts& p) { p.journal = Ints({-1}); }},
        LoadChange{"EmptyJournalEntryDropped",
                   [](PlanParts& p) { p.journal = Join({Ints({1}), JournalEntry(Day(), "")}); }},
        LoadChange{"JournalKeyOffMidnight",
                   [](PlanParts& p) { p.journal = Join({Ints({1}), JournalEntry(Day() + kHour, "Good day")}); }},
        LoadChange{"JournalOutOfDateOrder",
                   [](PlanParts& p) {
                     // 15 December is placed before the 14th; the entries are valid and just their
                     // order makes the load's result differ.
                     p.journal = Join({Ints({2}), JournalEntry(Day() + 86400, "Better"), JournalEntry(Day(), "Good")});
                   }},
        LoadChange{"FewerThanFiveMitigationTexts", [](PlanParts& p) { p.decisions = Decisions(1); }},
        LoadChange{"LengthPrefixLongerThanNeeded",
                   [](PlanParts& p) { p.pad = Join({ByteBuilder().Byte(0xFF).U16(4).bytes(), Bytes{'m', 'i', 'l', 'k'}}); }},
        LoadChange{"Utf16TextThatFitsWindows1252", [](PlanParts& p) { p.pad = Utf16({'c', 0xE9}); }},
        LoadChange{"UnpairedSurrogate", [](PlanParts& p) { p.identity = Utf16({0x141, 0xD800}); }}),
    [](const testing::TestParamInfo<LoadChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm
