/*
 * Checks how assessments are created, numbered, deleted and saved. The saving tests spell out the
 * expected bytes with ByteBuilder and compare them with what Saved gets from a list, so the field
 * order written here is the file format itself. One hand-built record is loaded, looked at field
 * by field and saved again, which must give back the same bytes. Loading also takes the plan's
 * version, which decides whether assessments are read at all and whether rich text is turned into
 * plain text.
 */
#include "opportunity/assessment.h"

#include <gtest/gtest.h>

#include <bit>

#include "tests/support/byte_builder.h"
#include "tests/support/scripted_name_prompt.h"

namespace velm {
namespace {

using test::ByteBuilder;

// Appends the eight bytes of the double, lowest byte first. ByteBuilder is returned so that
// further fields can be chained on.
ByteBuilder& Double(ByteBuilder& bytes, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8) bytes.Byte(static_cast<std::uint8_t>(bits >> shift));
  return bytes;
}

using NamePrompt = test::ScriptedNamePrompt;

std::vector<std::uint8_t> Saved(const CAssessmentList& list) {
  ArchiveWriter archive;
  list.Save(archive);
  return archive.bytes();
}

TEST(AssessmentList, EmptyFormsAreCountsAndCounters) {
  CAssessmentList list;
  EXPECT_EQ(Saved(list), ByteBuilder().Ints({0, 0}).bytes());

  NamePrompt prompt;
  prompt.answer = "Spring";
  list.New(&prompt);
  // A list is a count, its assessments and the counter for the next id. Inside the assessment come
  // name and id, then a count and a counter each for desires, reports and the four zones. The
  // closing 1 is the list's counter, moved on from 0 by this one assessment.
  const auto expected = ByteBuilder()
                            .Int(1)
                            .Str("Spring")
                            .Int(0)
                            .Ints({0, 0, 0, 0})              // desires, reports
                            .Ints({0, 0, 0, 0, 0, 0, 0, 0})  // the four zones
                            .Int(1)
                            .bytes();
  EXPECT_EQ(Saved(list), expected);
}

TEST(AssessmentList, NamesIdsAndDeletionFollowTheirCounters) {
  CAssessmentList list;
  NamePrompt prompt;
  // No answer is set yet, which stands for a cancelled prompt. It uses up no id: the next
  // assessment still gets 0. A null prompt creates one without asking.
  EXPECT_EQ(list.New(&prompt), nullptr) << "cancelled";
  EXPECT_EQ(prompt.offered, 1);
  EXPECT_EQ(list.New(nullptr)->id, 0);
  // Deleting an id that does not exist, such as 42, has no effect. Neither deleting nor RemoveAll
  // resets the counter, so the next id is 1, and the number offered is one more than that id.
  list.DeleteById(0);
  list.DeleteById(42);
  list.RemoveAll();
  prompt.answer = "Summer";
  EXPECT_EQ(list.New(&prompt)->id, 1);
  EXPECT_EQ(prompt.offered, 2);
  EXPECT_EQ(list.GetNameById(1), "Summer");
  EXPECT_EQ(list.GetNameById(0), "");

  CAssessment& assessment = *list.GetAt(0);
  assessment.NewDesire();
  assessment.NewDesire();
  assessment.DeleteDesire(1);
  EXPECT_EQ(assessment.NewDesire()->id, 2) << "ids are never reused";
  EXPECT_EQ(assessment.NewZoneItem(kMad)->zone, kMad);
  // Zones run from 0 to 3. Outside them a new item is null and a count is 0, so callers with a
  // computed zone must check for null.
  EXPECT_EQ(assessment.NewZoneItem(4), nullptr);
  EXPECT_EQ(assessment.GetZoneItemCount(-1), 0);
  // Escape is empty, so this deletes nothing, and Mad's item at the same index must survive.
  assessment.DeleteZoneItem(0, kEscape);
  EXPECT_EQ(assessment.GetZoneItemCount(kMad), 1);
}

TEST(Assessment, CheckedDesiresAreCountedInListOrder) {
  CAssessment assessment;
  // With the first desire unchecked, checked index 0 is full index 1 and checked index 1 is full
  // index 2. Past the last checked one the result is null.
  for (const bool checked : {false, true, true}) assessment.NewDesire()->checked = checked;
  EXPECT_EQ(assessment.GetDesire(0, true), assessment.GetDesire(1, false));
  EXPECT_EQ(assessment.GetDesire(1, true), assessment.GetDesire(2, false));
  EXPECT_EQ(assessment.GetDesire(2, true), nullptr);
}

// One assessment with a record of every kind, in the oldest layout.
ByteBuilder OneOfEach(std::string_view activity) {
  ByteBuilder bytes;
  // One assessment, its name, and id 3.
  bytes.Int(1).Str("{\\rtf1 Week}").Int(3);
  // One desire: id 0, name, 4.5 hours, checked; the last 1 is the counter for the next desire's
  // id.
  bytes.Int(1).Int(0).Str("paint");
  Double(bytes, 4.5).Int(1).Int(1);
  // One report: id, activity and four figures, of which the third, 8.67, is the one per month. The
  // counter follows them.
  bytes.Int(1).Int(0).Str("gym");
  for (const double value : {2.0, 104.0, 8.67, 2.0}) Double(bytes, value);
  bytes.Int(1);
  bytes.Ints({0, 0, 0, 0, 0, 0});  // Escape, Mad, Frustrated empty
  // Fulfillment's one item: id 6, activity, hours, enjoyment, value, beliefs, zone and net.
  bytes.Int(1).Int(6).Str(activity);
  Double(bytes, 10.25).Int(9).Int(8).Str("worth it").Int(0).Int(1);  // zone field says Escape
  // Two counters, each one past the highest id used: 7 after item 6, and 4 for the list after
  // assessment 3.
  bytes.Int(7);
  bytes.Int(4);
  return bytes;
}

TEST(AssessmentList, ReadsHandBuiltBytesAndWritesThemBack) {
  const ByteBuilder bytes = OneOfEach("walk");
  ArchiveReader archive(bytes.bytes());
  CAssessmentList list;
  list.Load(archive, 144);
  // Nothing left over means that Load read every field at its right length.
  EXPECT_EQ(archive.remaining(), 0u);

  const CAssessment& assessment = *list.GetAt(0);
  EXPECT_EQ(assessment.name, "{\\rtf1 Week}") << "the name is never converted";
  EXPECT_EQ(assessment.GetDesire(0, true)->hours, 4.5);
  EXPECT_EQ(assessment.GetReport(0)->perMonth, 8.67);
  // The item belongs to the zone whose block it was read from, even though its own zone field says
  // 0. The bytes compared at the end require that field to be written back unchanged.
  ASSERT_EQ(assessment.GetZoneItemCount(kFulfillment), 1);
  const CZoneItem& item = *assessment.GetZoneItem(0, kFulfillment);
  EXPECT_EQ(item.id, 6);
  EXPECT_EQ(item.hours, 10.25);
  EXPECT_EQ(item.enjoyment, 9);
  EXPECT_EQ(item.beliefs, "worth it");
  EXPECT_TRUE(item.net);
  EXPECT_EQ(Saved(list), bytes.bytes());
}

// The same bytes are loaded as two versions: 146 keeps the activity's rich text as it is, 147
// reduces it to "walk".
TEST(AssessmentList, ActivitiesLoseTheirRichTextFromVersion147AndOlderPlansHoldNone) {
  const std::string rich = "{\\rtf1\\ansi walk}";
  for (const int version : {146, 147}) {
    const ByteBuilder bytes = OneOfEach(rich);
    ArchiveReader archive(bytes.bytes());
    CAssessmentList list;
    list.Load(archive, version);
    EXPECT_EQ(list.GetAt(0)->GetZoneItemActivity(0, kFulfillment), version == 146 ? rich : "walk");
  }
  // Before version 144 Load must not touch the archive. The four bytes stay unread for whatever
  // follows, and the 2 is not taken for a count.
  const auto bytes = ByteBuilder().Int(2).bytes();
  ArchiveReader archive(bytes);
  CAssessmentList list;
  list.Load(archive, 143);
  EXPECT_EQ(archive.remaining(), 4u);
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
}  // namespace velm
