/*
 * Tests two small text stores, outcome lists filtered by a pair of keys and a plain list of
 * purposes. Both are checked for edits outside their range and for loading by file version, where
 * a version that is too old must leave the archive unread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/outcome_list.h"
#include "core/purpose_list.h"
#include "tests/support/byte_builder.h"

namespace velm {
namespace {

using test::ByteBuilder;

TEST(OutcomeListStore, AKeyPairSeesItsOwnEntriesAndANegativeKeySeesAll) {
  COutcomeListStore store;
  store.AddEntry("A", 1, 2);
  store.AddEntry("B", 3, 4);
  store.AddEntry("C", 1, 2);
  EXPECT_EQ(store.GetCount(1, 2), 2);
  // Positions count within the key pair: C is third in the store but at position 1 for keys 1 and
  // 2.
  EXPECT_EQ(store.GetText(1, 1, 2), "C");
  EXPECT_EQ(store.GetText(2, 1, 2), "");
  EXPECT_EQ(store.GetCount(-1, 0), 3);
  // Zero is an ordinary key that matches no entry here; only a negative one lifts the filter.
  EXPECT_EQ(store.GetCount(0, 0), 0);

  store.SetText(0, "B2", 3, 4);
  // The pair has one entry, so position 7 is ignored, as is position 4 in the second removal
  // below.
  store.SetText(7, "none", 3, 4);
  EXPECT_EQ(store.GetText(1, -1, -1), "B2");
  store.RemoveEntry(0, 3, 4);
  store.RemoveEntry(4, 3, 4);
  EXPECT_EQ(store.GetEntry(0)->text, "A");
  EXPECT_EQ(store.GetEntry(1)->text, "C");
  EXPECT_EQ(store.GetEntry(2), nullptr);
}

TEST(OutcomeListStore, StoredFormAndVersionGate) {
  ByteBuilder bytes;
  bytes.Int(1).Str("{\\rtf1 kept}").Ints({702, 9});
  COutcomeListStore none;
  ArchiveReader old(bytes.bytes());
  none.Load(old, 146);
  // The read position must not move, or whatever follows in an old file would be misread.
  EXPECT_EQ(old.position(), 0u);
  EXPECT_EQ(none.GetCount(-1, -1), 0);

  ArchiveReader archive(bytes.bytes());
  COutcomeListStore store;
  store.Load(archive, 162);
  EXPECT_EQ(store.GetText(0, 702, 9), "{\\rtf1 kept}") << "outcome-list texts are taken as stored";
  ArchiveWriter written;
  store.Save(written);
  EXPECT_EQ(written.bytes(), bytes.bytes());
}

TEST(PurposeList, EditsStayInRangeAndOldFilesHoldNone) {
  CPurposeList purposes;
  purposes.AddPurpose("a");
  purposes.AddPurpose("b");
  purposes.SetPurpose(2, "x");
  purposes.RemovePurpose(-1);
  purposes.SetPurpose(1, "c");
  EXPECT_EQ(purposes.GetPurpose(1), "c");
  EXPECT_EQ(purposes.GetPurpose(2), "");
  purposes.RemovePurpose(0);
  EXPECT_EQ(purposes.GetCount(), 1);

  ByteBuilder bytes;
  bytes.Int(2).Str("{\\rtf1 Plain}").Str("Kept");
  CPurposeList none;
  ArchiveReader old(bytes.bytes());
  none.Load(old, 144);
  EXPECT_EQ(old.position(), 0u);

  ArchiveReader v146(bytes.bytes());
  CPurposeList asStored;
  asStored.Load(v146, 146);
  EXPECT_EQ(asStored.GetPurpose(0), "{\\rtf1 Plain}");

  ArchiveReader v147(bytes.bytes());
  CPurposeList converted;
  converted.Load(v147, 147);
  // Checks only that the text starts with "Plain", so anything the conversion leaves at its end is
  // accepted.
  EXPECT_EQ(converted.GetPurpose(0).rfind("Plain", 0), 0u);
  EXPECT_EQ(converted.GetPurpose(1), "Kept");
}

}  // namespace
}  // namespace velm
