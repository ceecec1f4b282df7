// The backup written after an open: a plan read exactly as the program
// writes it is backed up as the very bytes read; a plan the load changed,
// or one of an older layout, is written again, as every backup once was.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/plan_file.h"
#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::ByteBuilder;

// Functions rather than constants, because local midnight depends on the time zone, which the
// fixture sets only when a test starts. December 14, 2026 is a Monday, and Sunday() is the day
// before it.
Time Day() { return MakeLocalTime(2026, 12, 14); }
Time Sunday() { return MakeLocalTime(2026, 12, 13); }
Time Month() { return MakeLocalTime(2026, 12, 1); }
// Five hours in seconds, New York's distance behind UTC in winter.
constexpr std::int32_t kNewYorkOffset = 18000;
// Months are counted from 0, so December is 11.
constexpr std::int32_t kDecember = 11;

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

Bytes Ints(std::initializer_list<std::int32_t> values) { return ByteBuilder().Ints(values).bytes(); }
Bytes Str(std::string_view cp1252) { return ByteBuilder().Str(cp1252).bytes(); }

// A text in its 16-bit form: a marker, the number of units, then the units. The count is cut to
// one byte, so this suits short texts only.
Bytes Utf16(std::initializer_list<std::uint16_t> units) {
  ByteBuilder out;
  out.Byte(0xFF).U16(0xFFFE).Byte(static_cast<std::uint8_t>(units.size()));
  for (const std::uint16_t unit : units) out.U16(unit);
  return out.bytes();
}

// One week of an action's schedule: its key, three numbers for each of seven days, then three for
// the week as a whole.
Bytes ScheduleWeek(Time key) {
  ByteBuilder out;
  out.Int(static_cast<std::int32_t>(key));
  for (int day = 0; day < 7; ++day) {
    // The week starts on Sunday, so day 1 is the Monday that Day() returns; it gets a half-hour
    // slot.
    if (day == 1) {
      out.Ints({1800, 1, 1});  // duration, scheduled, committed
    } else {
      out.Ints({0, 0, 0});
    }
  }
  return out.Ints({1, 3600, 1}).bytes();  // committed, week duration, planned
}

// An action store holding action 1. With owner 1 it belongs to the block that Blocks() writes, and
// the next id, 2, is one past the only id in use; the cases below pass another owner or a flag of
// 2.
Bytes Actions(std::int32_t owner, std::int32_t done, const Bytes& schedule) {
  ByteBuilder out;
  out.Ints({1, 1, owner, done}).Str("lever").Int(static_cast<std::int32_t>(Day()));
  out.Ints({1, 1800, 1, 1}).Int(0x40200000);  // has date, duration, number, must; amount 2.5f
  return Join({out.Str("Call the bank").Str("phone").bytes(), schedule, Ints({0, 2})});  // P flag, next id
}

Bytes Blocks() {
  ByteBuilder out;
  out.Ints({1, 1, -1}).Int(static_cast<std::int32_t>(MakeLocalTime(2026, 12, 14, 10, 30))).Int(0);
  out.Str("Father").Str("focus").Int(static_cast<std::int32_t>(Day())).Ints({1, 7200, 1, 1, 0, 0});
  out.Str("car").Int(0).Str("Fit and well").Str("Energy").Str("Fit").Str("(1*) Fit and well").Str("(1*) Fit");
  // The list of action ids is a count of 1 and the id 1, which agrees with the owner stored in the
  // action. Both sides must match for the load to leave them alone.
  return out.Ints({0, 1, 1, 0, 0, 2}).bytes();  // key result, action ids, sent on, P flag; next id
}

// One day with a single event and block 1 in its order. The event's times stay on December 14
// whatever date is passed, so a case can move the day's key by itself.
Bytes DayPlan(Time date, std::string_view eventText) {
  ByteBuilder out;
  out.Int(static_cast<std::int32_t>(date)).Ints({0, 0, 0, 1});  // three id lists, one event
  out.Int(static_cast<std::int32_t>(MakeLocalTime(2026, 12, 14, 9)));
  out.Int(static_cast<std::int32_t>(MakeLocalTime(2026, 12, 14, 10))).Str(eventText);
  return out.Ints({0, 1, 1}).bytes();  // no links, block order
}

Bytes WeekPage(Time date) { return Join({Ints({static_cast<std::int32_t>(date)}), Ints({0, 0, 0, 0, 1, 1})}); }

// The date, one outcome naming action 1, and no achievements.
Bytes MonthRecord(Time date) { return Ints({static_cast<std::int32_t>(date), 1, 1, 0}); }

Bytes JournalEntry(Time date, std::string_view text) {
  return Join({Ints({static_cast<std::int32_t>(date)}), Str(text), Str("")});
}

// One project with one game plan.
Bytes Projects(Time listedDate, std::string_view mustLine) {
  ByteBuilder out;
  out.Ints({1, 1}).Str("House").Int(2).Int(static_cast<std::int32_t>(Sunday())).Str("On track").Int(0);
  out.Ints({0, 0, 10}).Str("New roof").Str("Dry").Ints({0, 0, 1, 1});  // area, category, must outcome; lists
  // The game plan's date is stored twice, here in the project's listing and again in the plan that
  // follows. Only the listed one is a parameter, so a case can make the two disagree.
  out.Ints({1}).Str("Permit").Ints({0, 0, 0, 1}).Int(static_cast<std::int32_t>(listedDate));
  out.Str("Week one").Int(static_cast<std::int32_t>(Sunday())).Str("Sun rest");
  for (int day = 1; day < 7; ++day) out.Str("");
  out.Int(1).Str(mustLine).Ints({0, 0});  // must lines, no sections, full week
  return out.Ints({2, 1}).bytes();        // next number, current id
}

// The parts of a category that the cases vary; the defaults are values the load keeps as they are.
struct CategoryLayout {
  std::string_view name = "Selling";
  std::int32_t number = 1;
  std::int32_t legacyItems = 0;
};

Bytes Areas(const CategoryLayout& category) {
  ByteBuilder out;
  out.Int(1).Str("Work").Ints({0, 1});  // one area: name, id, one category
  out.Int(0).Str(category.name).Str("Rep").Str("Old why").Int(category.number);
  // The must outcome has number 10, the one the project refers to, so the file's counter has to
  // stand at 11.
  out.Ints({1, 10}).Str("Close ten deals").Ints({2, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1});  // one must outcome
  out.Ints({0, category.legacyItems});
  for (int item = 0; item < category.legacyItems; ++item) out.Int(1).Str("old").Ints({1, 0});
  out.Ints({0, 0, 0, 1}).Str("Thrive").Str("Why").Str("Lead").Ints({0, 0, 0, 0, 0, 0});
  out.Int(1).Str("Acme").Str("Sales").Str("North");  // next category id; company, department, team
  return out.Ints({0, 0, 2}).bytes();                // no personal or company areas; next area id
}

// Twelve columns, the first holding one text and the other eleven empty. The load compares
// savedMonth with the current month, so it must be December to pass unchanged.
Bytes Matrix(std::int32_t savedMonth) {
  ByteBuilder out;
  out.Ints({savedMonth, 1}).Str("Close deal");
  for (int column = 1; column < 12; ++column) out.Int(0);
  return out.bytes();
}

// One decision with one option, whose single downside has one mitigation. The parameter sets how
// many texts each of the mitigation's two lists holds; with five the load leaves them alone.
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
  // The members stand in file order, and Build must join them in that same order. Their defaults
  // call the date functions, so a PlanParts may be created only once the time zone is set.
  std::string_view version = "Version 1.6.2";
  std::int32_t writerOffset = kNewYorkOffset;
  Bytes actions = Actions(1, 0, Join({Ints({1}), ScheduleWeek(Sunday())}));
  Bytes blocks = Blocks();
  Bytes days = Join({Ints({1}), DayPlan(Day(), "Dentist")});
  Bytes weeks = Join({Ints({1}), WeekPage(Sunday())});
  Bytes months = Join({Ints({1}), MonthRecord(Month())});
  Bytes projects = Projects(Sunday(), "Measure");
  // The entries are in date order, which the load would otherwise restore. Adding 86400 seconds
  // reaches the next midnight because no clock change falls in this week.
  Bytes journal = Join({Ints({2}), JournalEntry(Day(), "Good day"), JournalEntry(Day() + 86400, "Better")});
  Bytes contacts = Ints({0});
  Bytes areas = Areas({});
  Bytes pad = Str("Remember milk");
  Bytes matrix = Matrix(kDecember);
  Bytes decisions = Decisions(5);
  Bytes assessments = Ints({0, 1});
  Bytes purposes = Join({Ints({1}), Str("Serve others")});
  // One past must outcome 10; the case that stores 5 gets it raised.
  Bytes mustOutcomeCounter = Ints({11});
  // The first and last letters do not exist in Windows-1252, so this text needs the 16-bit form.
  Bytes identity = Utf16({0x141, 0xF3, 0x64, 0x17A});  // Łódź
  Bytes rest = Join({Str("Be kind"), Str("See far"), Str("Serve"), Ints({1, 1})});
  // At 300 characters the text is too long for a one-byte length, so 0xFF announces a 16-bit one.
  // Every second byte is an accented letter, which takes the long form beyond ASCII.
  Bytes goalsWhy = [] {
    ByteBuilder out;
    out.Byte(0xFF).U16(300);
    for (int i = 0; i < 300; ++i) out.Byte(i % 2 == 0 ? 'a' : 0xE9);
    return out.bytes();
  }();
  Bytes outcomeLists = Join({Ints({1}), Str("Win the league"), Ints({703, 0})});
  Bytes after;
};

Bytes Build(const PlanParts& p) {
  return Join({ByteBuilder().Header(p.version).Int(p.writerOffset).bytes(), p.actions, p.blocks, p.days, p.weeks,
               p.months, p.projects, p.journal, p.contacts, p.areas, p.pad, p.matrix, p.decisions, p.assessments,
               p.purposes, p.mustOutcomeCounter, p.identity, p.rest, p.goalsWhy, p.outcomeLists, p.after});
}

class PlanBackup : public testing::Test {
 protected:
  // Opens the file and returns its backup, beside the plan as the document
  // would write it now.
  struct Outcome {
    Bytes backup;
    Bytes encoded;
  };
  // Uses EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
  // cannot stand in a function that returns one.
  Outcome OpenAndBackUp(const Bytes& file) {
    folder_.Write("plan.kvx", file);
    EXPECT_TRUE(doc_.OpenFile(folder_.Path("plan.kvx")));
    // Encoded before the backup is finished, straight after the open, so it shows the plan as
    // loaded and nothing later.
    Outcome outcome{{}, doc_.SavePlan()};
    // Must come before the backup is read from the folder.
    doc_.FinishBackup();
    outcome.backup = folder_.Read("plan.bak");
    // Neither the open nor the backup may have shown the user a message.
    EXPECT_TRUE(ui_.messages().empty());
    return outcome;
  }

  // The zone comes first so that the clock's local time is worked out in it. The document comes
  // last because it is built from the two members before it, and members are destroyed in reverse
  // order.
  test::ScopedTimeZone zone_{test::kNewYork};
  // A day in December 2026, the month saved in the default matrix; in another month the load would
  // change the matrix.
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
};

TEST_F(PlanBackup, APlanReadAsWrittenIsBackedUpAsItsOwnBytes) {
  const Bytes file = Build({});
  // The reader itself must report that the bytes are what the program would write.
  EXPECT_TRUE(ReadPlanFile(file).readAsWritten);
  const auto [backup, encoded] = OpenAndBackUp(file);
  EXPECT_EQ(backup, file);
  EXPECT_EQ(encoded, file) << "the same bytes as writing the plan again";
}

// One way of making the file differ from what the program would write. The name becomes the test's
// suffix, so it must be unique and made of letters, digits or underscores; the change is a plain
// function pointer, so its lambdas cannot capture.
struct LoadChange {
  const char* name;
  void (*change)(PlanParts& parts);
};

void PrintTo(const LoadChange& change, std::ostream* out) { *out << change.name; }

// Shares the fixture above and adds the parameter, so each case opens its own file in a fresh
// document.
class ChangedOnLoad : public PlanBackup, public testing::WithParamInterface<LoadChange> {};

TEST_P(ChangedOnLoad, IsBackedUpAsThePlanWrittenAgain) {
  PlanParts parts;
  GetParam().change(parts);
  const Bytes file = Build(parts);
  const auto [backup, encoded] = OpenAndBackUp(file);
  EXPECT_EQ(backup, encoded);
  // Keeps each case honest: if the load had altered nothing, encoded and file would be equal and
  // the check above could not tell a copied backup from a rewritten one.
  EXPECT_NE(encoded, file) << "the load changed what it read";
}

constexpr std::int32_t kHour = 3600;

// Each case spoils one detail of an otherwise unchanged plan, so a failure points to a single rule
// of the load. The other time zone is 28800 seconds against New York's 18000, which shifts the
// dates by three hours, and the matrix case stores October while the clock says December.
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
                     // The count is raised to 2 along with the repeated week, so the file stays
                     // well formed and only the duplicate key is at fault.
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
                     // The same two dates as in the default journal, with the later one first.
                     p.journal = Join({Ints({2}), JournalEntry(Day() + 86400, "Better"), JournalEntry(Day(), "Good")});
                   }},
        LoadChange{"FewerThanFiveMitigationTexts", [](PlanParts& p) { p.decisions = Decisions(1); }},
        LoadChange{"LengthPrefixLongerThanNeeded",
                   [](PlanParts& p) { p.pad = Join({ByteBuilder().Byte(0xFF).U16(4).bytes(), Bytes{'m', 'i', 'l', 'k'}}); }},
        LoadChange{"Utf16TextThatFitsWindows1252", [](PlanParts& p) { p.pad = Utf16({'c', 0xE9}); }},
        LoadChange{"UnpairedSurrogate", [](PlanParts& p) { p.identity = Utf16({0x141, 0xD800}); }},
        LoadChange{"BytesAfterThePlan", [](PlanParts& p) { p.after = Bytes{0}; }}),
    [](const testing::TestParamInfo<LoadChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm
