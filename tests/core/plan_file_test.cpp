/*
 * Plans are written to bytes and read back, and old layouts are put together value by value, so
 * the reader also meets bytes the writer did not produce. The version given to the Empty helper
 * decides which optional items a layout holds. Other tests hand ReadPlanFile an ArchiveReader
 * whose bytes are spoilt or supplied while the load runs. Values follow one another without tags,
 * so one too many or too few shifts what comes after.
 */
#include "core/plan_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "platform/clock.h"
#include "tests/support/byte_builder.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;

class PlanFile : public testing::Test {
 protected:
  // The zone must be set before clock_ is built, because MakeLocalTime works in the zone in force.
  // Members are built in the order they are declared.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
};

ByteBuilder& EmptyMatrix(ByteBuilder& bytes, int monthIndex) {
  bytes.Int(monthIndex);
  for (int column = 0; column < 12; ++column) bytes.Int(0);
  return bytes;
}

// Items 4 to 12 of an empty plan of the given version, as the stores lay them out.
ByteBuilder& EmptyStoresUpToAreas(ByteBuilder& bytes, int version) {
  bytes.Ints({0, 1})       // actions: count, next id
      .Ints({0, 1})        // blocks: count, next id
      .Int(0)              // day plans
      .Int(0)              // weeks
      .Int(0)              // months
      .Ints({0, 1, -1})    // projects: count, next number, current id
      .Int(0)              // journal
      .Int(0);             // contacts
  // A 1.3 plan adds the counts of professional and personal areas, and 1.4.2 the count of company
  // areas. Version 100 thus writes 13 integers in total, 132 writes 15 and 162 writes 16.
  if (version >= 130) bytes.Ints({0, 0});
  if (version >= 142) bytes.Int(0);
  return bytes.Int(0);  // next area id
}

TEST_F(PlanFile, AnEmptyPlanIsTheCompleteCurrentLayout) {
  ByteBuilder expected;
  // 18000 is the zone offset in seconds west of UTC: five hours, New York's standard time in
  // December. Plans before 1.4.6 have no such value after the header.
  expected.Header("Version 1.6.2").Int(18000);
  EmptyStoresUpToAreas(expected, 162).Str("");
  EmptyMatrix(expected, 11)
      .Ints({0, 0})  // decisions: count, next id
      .Ints({0, 0})  // assessments: count, next id
      .Int(0)        // purposes
      .Int(0)        // must-outcome id counter
      .Str("").Str("").Str("").Str("")
      .Int(0)        // Top 12 Goals
      .Str("")
      .Int(0);       // outcome lists

  const auto written = WritePlanFile(Plan{}, DocumentSettings{});
  EXPECT_EQ(written, expected.bytes());
  // 20 bytes of header, 38 integers of 4 bytes and 6 empty strings of 1 byte make 20 + 152 + 6 =
  // 178.
  EXPECT_EQ(written.size(), 178u);
}

TEST_F(PlanFile, TextsAndGoalsRoundTrip) {
  Plan plan;
  plan.quickCapturePad = "call the bank\r\nbuy stamps";
  plan.identity = "I am";
  plan.codeOfConduct = "Be kind";
  plan.vision = "See far";
  plan.purpose = "Serve";
  plan.topGoals = {3, 1, 2};
  plan.goalsWhy = "Because";
  plan.monthlyMatrix.AddCell(2, 0)->text = "Ship";
  // The settings are the next must outcome id, the nickname flag and the action view. The first
  // comes back as 5; the current layout has no place for the other two, so the load gives defaults
  // instead of 1 and 3009.
  const auto loaded = ReadPlanFile(WritePlanFile(plan, {5, 1, 3009}));
  EXPECT_EQ(loaded.version, 162);
  EXPECT_EQ(loaded.plan.quickCapturePad, plan.quickCapturePad);
  EXPECT_EQ(loaded.plan.identity, "I am");
  EXPECT_EQ(loaded.plan.codeOfConduct, "Be kind");
  EXPECT_EQ(loaded.plan.vision, "See far");
  EXPECT_EQ(loaded.plan.purpose, "Serve");
  EXPECT_EQ(loaded.plan.topGoals, plan.topGoals);
  EXPECT_EQ(loaded.plan.goalsWhy, "Because");
  EXPECT_EQ(loaded.nextMustOutcomeId, 5);
  EXPECT_EQ(loaded.showNickNames, 0) << "only a 1.4.2 plan stores the flag";
  EXPECT_EQ(loaded.actionView, command::kDefaultActionView);
  // AddCell takes the column first and GetCell takes it last: the cell added with (2, 0) is the
  // first one of column 2.
  ASSERT_EQ(loaded.plan.monthlyMatrix.GetCount(2), 1);
  EXPECT_EQ(loaded.plan.monthlyMatrix.GetCell(0, 2)->text, "Ship");
}

TEST_F(PlanFile, SavingTwiceWritesTheSameBytes) {
  Plan plan;
  plan.vision = "Same";
  EXPECT_EQ(WritePlanFile(plan, {}), WritePlanFile(plan, {}));
}

// The load may give back what lies behind the progress it tells: spoiling
// those bytes at every step leaves the plan it reads as it was.
TEST_F(PlanFile, BytesBehindTheToldProgressAreNeverReadAgain) {
  const std::vector<std::uint8_t> file = WritePlanFile(test::SamplePlan(GetToday()), {});
  std::vector<std::uint8_t> spoilt = file;
  std::size_t spoiltUpTo = 0;
  const auto spoil = [&](std::size_t position) {
    // The last 16 bytes before the told position stay whole. A position of 100 spoils bytes 0 to
    // 83 and leaves spoiltUpTo at 84. Adding 16 on the left keeps the unsigned numbers from
    // wrapping while position is below 16.
    for (; spoiltUpTo + 16 < position; ++spoiltUpTo) spoilt[spoiltUpTo] = 0xA5;
  };
  ArchiveReader archive(spoilt);
  archive.TellProgress(spoil, 1);
  const LoadedPlan loaded = ReadPlanFile(archive);
  EXPECT_TRUE(loaded.readAsWritten);
  EXPECT_EQ(WritePlanFile(loaded.plan, {}), file);
  // spoiltUpTo trails the furthest told position by 16, so this asks for a report less than 48
  // bytes from the end. The subtraction cannot wrap, since even an empty plan takes 178 bytes.
  EXPECT_GT(spoiltUpTo, file.size() - 64) << "told up to the end";
}

// A file is read as the load needs it: values that straddle what was read
// so far, counts checked against the whole file and strings longer than any
// step read as from the whole file in memory.
TEST_F(PlanFile, APlanReadPieceByPieceLoadsAsFromAllItsBytes) {
  Plan plan = test::SamplePlan(GetToday());
  plan.vision = std::string(100000, 'v');
  const std::vector<std::uint8_t> file = WritePlanFile(plan, {});
  std::size_t furthestAsked = 0;
  // Only what was read so far holds the file's bytes.
  std::vector<std::uint8_t> read(file.size(), 0xA5);
  std::size_t copied = 0;
  // The reader learns the full size at once and calls back with the end offset it needs; the
  // answer is a view of what has been read so far. The vector has its full length from the start,
  // so earlier views stay valid while copied grows.
  ArchiveReader archive(file.size(), [&](std::size_t end) {
    furthestAsked = std::max(furthestAsked, end);
    // One byte more than asked is delivered unless the file ends. An end of 20 copies bytes 0 to
    // 20 and leaves the rest at 0xA5, so reading past the delivered part would give wrong values.
    for (; copied < std::min(end + 1, file.size()); ++copied) read[copied] = file[copied];
    return std::span(read).first(copied);
  });
  const LoadedPlan loaded = ReadPlanFile(archive);
  EXPECT_TRUE(loaded.readAsWritten);
  EXPECT_EQ(WritePlanFile(loaded.plan, {}), file);
  EXPECT_EQ(furthestAsked, file.size());

  // What the file's size promises but its reading does not bring ends the load.
  ArchiveReader cutShort(file.size(), [&](std::size_t end) { return std::span(file).first(std::min(end, file.size() / 2)); });
  EXPECT_THROW(ReadPlanFile(cutShort), ArchiveError);
}

// Hand-built old layouts: each version reads exactly the items it holds.
TEST_F(PlanFile, ReadsTheItemsEachOldVersionHolds) {
  {
    // The layout stops after the next area id, so the pad stays empty and the must outcome counter
    // stays unset rather than 0.
    ByteBuilder v132;
    v132.Header("Version 1.3.2");
    EmptyStoresUpToAreas(v132, 132);
    const auto loaded = ReadPlanFile(v132.bytes());
    EXPECT_EQ(loaded.version, 132);
    EXPECT_EQ(loaded.plan.quickCapturePad, "");
    EXPECT_FALSE(loaded.nextMustOutcomeId);
  }
  {
    ByteBuilder v100;
    v100.Header("Version 1.0");
    EmptyStoresUpToAreas(v100, 100);
    EXPECT_EQ(ReadPlanFile(v100.bytes()).version, 100);
  }
  {
    ByteBuilder v133;
    v133.Header("Version 1.3.3");
    EmptyStoresUpToAreas(v133, 133).Str("pad");
    EXPECT_EQ(ReadPlanFile(v133.bytes()).plan.quickCapturePad, "pad");
  }
  {
    ByteBuilder v141;
    v141.Header("Version 1.4.1");
    EmptyStoresUpToAreas(v141, 141).Str("pad");
    EXPECT_EQ(ReadPlanFile(v141.bytes()).plan.quickCapturePad, "pad");
  }
}

TEST_F(PlanFile, AreasOfManagementStandBetweenTheContactsAndThePad) {
  ByteBuilder v141;
  v141.Header("Version 1.4.1");
  v141.Ints({0, 1, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0});  // items 4 to 11, empty
  v141.Int(1).Str("Work").Int(5).Int(0).Int(2);     // one professional area
  v141.Int(0).Int(6);                               // no personal area; next area id
  v141.Str("pad");
  const auto loaded = ReadPlanFile(v141.bytes());
  ASSERT_EQ(loaded.plan.areas.GetProfessionalCount(), 1);
  EXPECT_EQ(loaded.plan.areas.GetAreaName(5), "Work");
  EXPECT_EQ(loaded.plan.areas.nextAreaId, 6);
  EXPECT_EQ(loaded.plan.quickCapturePad, "pad");
}

TEST_F(PlanFile, ActionsAndBlocksKeepTheirIdsAndCounters) {
  ByteBuilder v132;
  v132.Header("Version 1.3.2");
  // One action with id 3. No value in its record is 2, so the owner checked below has to come from
  // the block that lists it.
  v132.Int(1).Ints({3, 9, 0}).Str("").Int(0).Ints({0, 0, 1, 0, 0}).Str("step").Str("").Int(0);
  v132.Int(4);  // next action id
  v132.Int(1).Ints({2, -1, 0, 0}).Str("").Str("").Ints({0, 0, 0, 1, 0, 0, 0}).Str("").Int(0);
  // The outcome is "goal". This version stores no nickname, so the load takes the outcome for it.
  // The list of actions holds one id, 3.
  v132.Str("goal").Str("").Ints({1, 3});
  v132.Int(3);  // next block id
  v132.Ints({0, 0, 0}).Ints({0, 1, -1}).Ints({0, 0}).Ints({0, 0}).Int(0);
  LoadedPlan loaded = ReadPlanFile(v132.bytes());
  Plan& plan = loaded.plan;
  const CVELMBlock& block = *plan.blocks.FindBlock(2);
  EXPECT_EQ(block.outcome, "goal");
  EXPECT_EQ(block.nickName, "goal");
  ASSERT_EQ(block.GetActionCount(), 1);
  EXPECT_EQ(block.GetAction(plan.actions, 0)->text, "step");
  EXPECT_EQ(block.GetAction(plan.actions, 0)->ownerBlockId, 2) << "the block claims its action";
  EXPECT_EQ(plan.actions.NewAction()->id, 4);
  EXPECT_EQ(plan.blocks.NewBlock()->id, 3);
}

TEST_F(PlanFile, OnlyVersion142CarriesTheTwoDocumentIntegers) {
  ByteBuilder v142;
  v142.Header("Version 1.4.2");
  EmptyStoresUpToAreas(v142, 142).Str("").Ints({1, 3007});
  EmptyMatrix(v142, 11);
  const auto loaded = ReadPlanFile(v142.bytes());
  EXPECT_EQ(loaded.showNickNames, 1);
  EXPECT_EQ(loaded.actionView, 3007);

  // A load that still expected the two integers here would take the matrix's month index and first
  // count for them.
  ByteBuilder v143;
  v143.Header("Version 1.4.3");
  EmptyStoresUpToAreas(v143, 143).Str("");
  EmptyMatrix(v143, 11);
  const auto loaded143 = ReadPlanFile(v143.bytes());
  EXPECT_EQ(loaded143.showNickNames, 0);
  EXPECT_EQ(loaded143.actionView, command::kDefaultActionView);
}

TEST_F(PlanFile, Version146AddsTimeZoneAndDrivingForceWithoutRichTextConversion) {
  const std::string rich = "{\\rtf1 Vision\\par}";
  ByteBuilder v146;
  v146.Header("Version 1.4.6").Int(18000);
  EmptyStoresUpToAreas(v146, 146).Str("");
  // After the matrix come empty decisions and assessments, no purposes, the counter 42 and four
  // texts. The goals are a count of 2 and the ids 9 and 4. A 1.4.6 plan has no outcome lists
  // behind the last text.
  EmptyMatrix(v146, 11).Ints({0, 0, 0, 0}).Int(0).Int(42).Str("Me").Str("Code").Str(rich).Str("Why")
      .Ints({2, 9, 4}).Str("Because");
  const auto loaded = ReadPlanFile(v146.bytes());
  EXPECT_EQ(loaded.nextMustOutcomeId, 42);
  EXPECT_EQ(loaded.plan.identity, "Me");
  EXPECT_EQ(loaded.plan.vision, rich);
  EXPECT_EQ(loaded.plan.topGoals, (IdList{9, 4}));
  EXPECT_EQ(loaded.plan.goalsWhy, "Because");
}

TEST_F(PlanFile, JournalContactsDecisionsAndAssessmentsTravelAndThePrivateCopyLeavesOutTheFirstTwo) {
  Plan plan;
  plan.journal.GetEntry(MakeLocalTime(2026, 12, 1), true)->text = "diary";
  plan.contacts.NewContact()->Text(ContactText::LastName) = "Doe";
  plan.decisions.New(nullptr)->name = "Move";
  plan.assessments.New(nullptr)->NewZoneItem(kFulfillment)->activity = "read";

  const auto full = ReadPlanFile(WritePlanFile(plan, {})).plan;
  EXPECT_EQ(full.journal.GetAt(0)->text, "diary");
  EXPECT_EQ(full.contacts.GetAt(0)->Text(ContactText::LastName), "Doe");
  EXPECT_EQ(full.decisions.GetAt(0)->name, "Move");
  EXPECT_EQ(full.assessments.GetAt(0)->GetZoneItemActivity(0, kFulfillment), "read");

  const auto withoutPrivate = ReadPlanFile(WritePlanFile(plan, {}, PlanCopy::Private)).plan;
  EXPECT_EQ(withoutPrivate.journal.GetCount(), 0);
  EXPECT_EQ(withoutPrivate.contacts.GetCount(), 0);
  EXPECT_EQ(withoutPrivate.decisions.GetCount(), 1);
  EXPECT_EQ(withoutPrivate.assessments.GetCount(), 1);
}

TEST_F(PlanFile, DamagedOrForeignFilesAreRefused) {
  const auto good = WritePlanFile(Plan{}, {});
  // Nothing at all, a cut inside the 20-byte header, one inside the actions' next id (bytes 28 to
  // 31) and a file short of its last byte. OpenFile accepts an empty file, ReadPlanFile does not.
  for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{30}, good.size() - 1}) {
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + cut);
    EXPECT_THROW(ReadPlanFile(truncated), ArchiveError) << cut;
  }
  const auto text = ByteBuilder().Str("hello world, not a plan").bytes();
  EXPECT_THROW(ReadPlanFile(text), ArchiveError);
  std::vector<std::uint8_t> padded = good;
  padded.push_back(0);
  EXPECT_THROW(ReadPlanFile(padded), ArchiveError) << "bytes after the plan";
}

}  // namespace
}  // namespace velm
