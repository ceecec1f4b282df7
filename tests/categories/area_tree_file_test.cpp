/*
 * Checks how the area tree is read from and written to its archive, in the current layout and in
 * older ones. Streams are spelled out by hand with ByteBuilder, read through Loaded at a given
 * version, and then compared field by field or saved again and compared as bytes. The values carry
 * no tags, so the order of the builder calls is the layout itself, and one value too many or too
 * few shifts everything after it.
 */
#include <gtest/gtest.h>

#include "categories/area_of_management_list.h"
#include "tests/support/byte_builder.h"

namespace velm {
namespace {

using test::ByteBuilder;

// Gives the tree as archive bytes, so that two trees can be compared whole, reserved values
// included.
std::vector<std::uint8_t> Saved(const CAreaOfManagementList& list) {
  ArchiveWriter archive;
  list.Save(archive);
  return archive.bytes();
}

CAreaOfManagementList Loaded(const std::vector<std::uint8_t>& bytes, int version) {
  ArchiveReader archive(bytes);
  CAreaOfManagementList list;
  list.Load(archive, version);
  // A loader that stops short can still return plausible values, so the stream must also be used
  // up to its last byte.
  EXPECT_EQ(archive.remaining(), 0u) << "version " << version;
  return list;
}

// A must outcome in the current layout: id, text, horizon, number, five
// flags, action ids, block and project marks, project id.
ByteBuilder& MustOutcome162(ByteBuilder& b, int id, const char* text, int horizon, int number) {
  // Lists are stored as a count followed by their entries, so 2, 40, 41 below means two action
  // ids, 40 and 41.
  return b.Int(id).Str(text).Int(horizon).Int(number)
      .Ints({1, 0, 0, 0, 0})      // accomplished, cleared, heading, sub item, reserved
      .Ints({2, 40, 41})          // action ids
      .Ints({1, 0, -1});          // block made, project made, project id
}

// The planning tail both category forms end with, empty but for one KRA.
ByteBuilder& TailWithOneKRA(ByteBuilder& b) {
  b.Ints({1, 77});                           // captured ids
  // The leading 1 counts the KRAs, and the third integer after it is the id 5. The 1 on the next
  // line counts this KRA's must outcomes.
  b.Int(1).Ints({0, 0, 5}).Str("Health").Int(1);
  b.Int(1);
  MustOutcome162(b, 3, "Run", 4, 1);
  b.Int(6);                                  // next KRA id
  b.Str("thrive").Str("purpose").Str("vision");
  // Six goal lists in a fixed order, each with its own count. Only the first and the last hold an
  // id, 90 and 95, so lists read in the wrong order are noticed.
  b.Ints({1, 90}).Int(0).Int(0).Int(0).Int(0).Ints({1, 95});  // 1-year .. Q4
  return b;
}

// One area of each kind, every field set, in the current layout.
ByteBuilder CurrentTree() {
  ByteBuilder b;
  b.Int(1);                                   // professional areas
  // Name, area id 0 and a count of one category. All three kinds of area share one id sequence: 0
  // here, 1 for Home, 2 for Acme East, which leaves 3 as the next area id.
  b.Str("Sales").Int(0).Int(1);
  // Category id 4, name, owner, legacy text and number. "Old" differs from the purpose in the
  // tail, so the test can tell which of the two was taken.
  b.Int(4).Str("Growth").Str("Owner").Str("Old").Int(1);
  b.Int(1);
  MustOutcome162(b, 0, "Hire", 0, 1);
  b.Int(7).Int(0).Int(8);                     // reserved, no legacy items, reserved 2
  TailWithOneKRA(b);
  b.Int(5).Str("").Str("").Str("");           // next category id, company texts
  b.Int(1);                                   // personal areas
  b.Str("Home").Int(1).Int(1);
  b.Int(0).Str("Family").Str("Us").Int(1);
  // Two roles: Parent, number 1, with one item "Read", and Friend, number 2, with none. Version
  // 130 stores the same structure without the numbers.
  b.Int(2).Str("Parent").Int(1).Int(1).Str("Read").Int(1).Str("Friend").Int(2).Int(0);
  b.Int(1);
  MustOutcome162(b, 1, "Trip", 2, 1);
  b.Int(3);                                   // reserved
  TailWithOneKRA(b);
  b.Int(1);                                   // next category id
  b.Int(1);                                   // company areas
  // The zeros after area id 2 are an empty category list and its next category id. The company
  // texts come after them, where the professional area has three empty strings.
  b.Str("Acme East").Int(2).Int(0).Int(0).Str("Acme").Str("East").Str("Ops");
  return b.Int(3);                            // next area id
}

TEST(AreaTreeFile, ReadsAndWritesTheCurrentLayoutByteForByte) {
  const auto bytes = CurrentTree().bytes();
  const CAreaOfManagementList list = Loaded(bytes, 162);
  // Comparing bytes also covers the fields that have no expectation of their own below.
  EXPECT_EQ(Saved(list), bytes);

  ASSERT_EQ(list.GetProfessionalCount(), 1);
  const CImprovementCategory& growth = *list.GetProfessionalAt(0)->GetAt(0);
  EXPECT_EQ(growth.id, 4);
  EXPECT_EQ(growth.owner, "Owner");
  EXPECT_EQ(growth.purpose, "purpose") << "from 1.4.6 the purpose is read";
  EXPECT_EQ(growth.reservedValue2, 8);
  const CMustOutcome& hire = *growth.GetMustOutcomeAt(0);
  EXPECT_EQ(hire.horizon, kNoHorizon);
  EXPECT_TRUE(hire.accomplished);
  EXPECT_TRUE(hire.blockMade);
  EXPECT_EQ(hire.actionIds, (IdList{40, 41}));
  const CKeyResultArea& health = *growth.GetKRAAt(0);
  EXPECT_EQ(health.id, 5);
  EXPECT_EQ(health.GetMustOutcomeAt(0)->text, "Run");
  EXPECT_EQ(growth.goalLists[static_cast<int>(GoalList::OneYear)], IdList{90});
  EXPECT_EQ(growth.goalLists[static_cast<int>(GoalList::Q4)], IdList{95});

  const CFulfillmentCategory& family = *list.GetPersonalAt(0)->GetAt(0);
  EXPECT_EQ(family.description, "Us");
  ASSERT_EQ(family.GetRoleCount(), 2);
  EXPECT_EQ(family.GetRole(0)->GetRoleItem(0)->text, "Read");
  EXPECT_EQ(family.GetMustOutcomeAt(0)->horizon, k90Day);

  const CImprovementArea& acme = *list.GetCompanyAt(0);
  EXPECT_EQ(acme.company, "Acme");
  EXPECT_EQ(acme.team, "Ops");
  EXPECT_EQ(list.nextAreaId, 3);
}

TEST(AreaTreeFile, ATreeBuiltInMemoryComesBackWhole) {
  CAreaOfManagementList list;
  std::int32_t nextMustOutcomeId = 0;
  // The links hold the counter by reference: each must outcome made through them advances
  // nextMustOutcomeId, which is read again at the end.
  PlanLinks links{nextMustOutcomeId};
  list.NewProfessional()->name = "Work";
  list.NewPersonal()->name = "Life";
  list.NewCompany()->name = "Firm";
  for (CImprovementArea* area : {list.GetProfessionalAt(0), list.GetCompanyAt(0)}) {
    CImprovementCategory& category = area->NewCategory(list.NextFreeCategoryId());
    // Five horizons give each of these two categories five must outcomes of its own and five KRAs
    // with one each, so ten in all.
    for (int horizon = kNoHorizon; horizon <= k1Year; ++horizon) {
      category.NewMustOutcome(links).horizon = horizon;
      category.NewKRA().NewMustOutcome(links).horizon = horizon;
    }
  }
  CFulfillmentCategory& personal = list.GetPersonalAt(0)->NewCategory(list.NextFreeCategoryId());
  personal.NewRole().NewRoleItem().text = "item";
  for (int horizon = k30Day; horizon <= k1Year; ++horizon) {
    personal.NewKRA().NewMustOutcome(links).horizon = horizon;
  }

  const auto bytes = Saved(list);
  const CAreaOfManagementList read = Loaded(bytes, 162);
  EXPECT_EQ(Saved(read), bytes);
  // Ids start at 0 and come from the one counter, so the highest id read back must be one below
  // the next free one.
  EXPECT_EQ(read.HighestMustOutcomeId(), nextMustOutcomeId - 1);
  EXPECT_EQ(read.GetMustOutcomeCount(2, 1), 10);
  // The company area has id 2 and its category id 1. Flat positions run through the category's own
  // must outcomes first, 0 to 4, then through the KRAs, so 9 is the one in the last KRA.
  EXPECT_EQ(read.FindCategory(2, 1)->GetMustOutcomeByFlatIndex(9)->horizon, k1Year);
}

// The oldest layout with areas: no company areas or texts, no numbers for
// roles, items and must outcomes, and no horizon in personal must outcomes.
TEST(AreaTreeFile, Version130NumbersEntriesByPlaceAndDefaultsTheRest) {
  ByteBuilder b;
  b.Int(1).Str("Work").Int(0).Int(1);
  b.Int(0).Str("Craft").Str("Me").Str("Learn").Int(1);
  // The stored horizon 3 reads back as k6Month. No number is stored, so "B" gets 2 from standing
  // second.
  b.Int(2).Int(10).Str("A").Int(3).Int(11).Str("B").Int(0);  // must outcomes: id, text, horizon
  b.Int(0).Int(1);                                             // reserved, next category id
  b.Int(1).Str("Home").Int(1).Int(1);
  b.Int(0).Str("Kin").Str("Desc").Int(1);
  b.Int(2).Str("R1").Int(2).Str("x").Str("y").Str("R2").Int(0);
  b.Int(1).Int(12).Str("C");                                   // must outcome: id, text
  b.Int(0).Int(1);
  b.Int(2);                                                    // next area id
  // The version is not part of the stream; the caller must pass the one that matches the bytes.
  const CAreaOfManagementList list = Loaded(b.bytes(), 130);

  const CImprovementArea& work = *list.GetProfessionalAt(0);
  EXPECT_EQ(work.company, "");
  const CImprovementCategory& craft = *work.GetAt(0);
  EXPECT_EQ(craft.purpose, "Learn") << "older plans keep the purpose in the legacy text";
  EXPECT_EQ(craft.GetMustOutcomeAt(0)->horizon, k6Month);
  EXPECT_EQ(craft.GetMustOutcomeAt(1)->number, 2);
  EXPECT_EQ(craft.GetKRACount(), 0);

  const CFulfillmentCategory& kin = *list.GetPersonalAt(0)->GetAt(0);
  EXPECT_EQ(kin.GetRole(1)->number, 2);
  EXPECT_EQ(kin.GetRole(0)->GetRoleItem(1)->number, 2);
  // The stream has no horizon for "C", so the loader fills in k30Day.
  EXPECT_EQ(kin.GetMustOutcomeAt(0)->horizon, k30Day);
  EXPECT_EQ(kin.GetMustOutcomeAt(0)->number, 1);
  EXPECT_EQ(list.nextAreaId, 2);
}

TEST(AreaTreeFile, VersionsBefore130HoldOnlyTheAreaCounter) {
  // The whole stream is one integer. Reading it as an area count instead would run past the end.
  const CAreaOfManagementList list = Loaded(ByteBuilder().Int(4).bytes(), 120);
  EXPECT_EQ(list.GetTotalCount(), 0);
  EXPECT_EQ(list.nextAreaId, 4);
}

TEST(AreaTreeFile, Version141HasNoCompanyAreas) {
  // One area without categories, no personal areas and the next area id. The company texts and the
  // company area count of later layouts are both absent.
  const auto bytes = ByteBuilder().Int(1).Str("Work").Int(0).Int(0).Int(0).Int(0).Int(1).bytes();
  const CAreaOfManagementList list = Loaded(bytes, 141);
  ASSERT_EQ(list.GetProfessionalCount(), 1);
  EXPECT_EQ(list.GetProfessionalAt(0)->department, "");
  EXPECT_EQ(list.GetCompanyCount(), 0);
  EXPECT_EQ(list.nextAreaId, 1);
}

// 1.4.2 added the flags, the company areas and the legacy items of
// improvement categories; the heading flag of a personal must outcome and
// every sub-item flag were only kept from 1.4.3.
TEST(AreaTreeFile, Version142ReadsFlagsSkipsLegacyItemsAndDropsEarlyHeadings) {
  ByteBuilder b;
  b.Int(0).Int(1).Str("Home").Int(0).Int(1);
  b.Int(0).Str("Kin").Str("").Int(1).Int(0);
  // All four flags with a meaning are set, yet only accomplished and cleared may survive in a
  // personal must outcome of this version.
  b.Int(1).Int(5).Str("C").Int(1).Int(1).Ints({1, 1, 1, 1, 0});
  b.Int(0).Int(1);
  b.Int(1).Str("Firm").Int(1).Int(1);
  b.Int(0).Str("Ops").Str("").Str("Learn").Int(1);
  // Heading and sub item are set here too; in an improvement category the heading is kept and only
  // the sub item is dropped.
  b.Int(1).Int(6).Str("D").Int(0).Int(1).Ints({1, 0, 1, 1, 0});
  b.Int(9);                                                   // reserved
  // Two legacy items, each ending in a counted id list: 2, 7, 8 for the first and 0 for the
  // second. They have to be skipped by those counts, or the reserved 4 that follows is misread.
  b.Int(2).Int(1).Str("old").Int(1).Ints({2, 7, 8}).Int(2).Str("").Int(2).Int(0);
  b.Int(4);                                                   // reserved 2
  b.Int(1).Str("Acme").Str("East").Str("Ops");
  b.Int(2);
  const CAreaOfManagementList list = Loaded(b.bytes(), 142);

  const CMustOutcome& personal = *list.GetPersonalAt(0)->GetAt(0)->GetMustOutcomeAt(0);
  EXPECT_TRUE(personal.accomplished);
  EXPECT_TRUE(personal.accomplishmentCleared);
  EXPECT_FALSE(personal.heading);
  EXPECT_FALSE(personal.subItem);
  const CImprovementCategory& ops = *list.GetCompanyAt(0)->GetAt(0);
  EXPECT_TRUE(ops.GetMustOutcomeAt(0)->heading);
  EXPECT_FALSE(ops.GetMustOutcomeAt(0)->subItem);
  EXPECT_EQ(ops.reservedValue, 9);
  EXPECT_EQ(ops.reservedValue2, 4);
  EXPECT_EQ(list.GetCompanyAt(0)->company, "Acme");

  // Written back with no legacy items.
  ArchiveWriter archive;
  ops.Save(archive);
  ByteBuilder expected;
  expected.Int(0).Str("Ops").Str("").Str("Learn").Int(1);
  // The sub item flag is now 0. The fields this version did not have are written with their
  // defaults: no action ids, neither mark set, project id -1.
  expected.Int(1).Int(6).Str("D").Int(0).Int(1).Ints({1, 0, 1, 0, 0}).Int(0).Ints({0, 0, -1});
  expected.Int(9).Int(0).Int(4);
  // No captured ids, no KRAs, next KRA id 0, then the three texts. "Learn" is written twice, as
  // the legacy text above and as the purpose here.
  expected.Int(0).Int(0).Int(0).Str("").Str("Learn").Str("");
  for (int list = 0; list < 6; ++list) expected.Int(0);
  EXPECT_EQ(archive.bytes(), expected.bytes()) << "the purpose of a 1.4.2 plan is its legacy text";
}

TEST(AreaTreeFile, Version147TurnsRichTextsIntoPlainText) {
  const char* rich = "{\\rtf1 Plain}";
  ByteBuilder b;
  b.Int(0).Int(1).Str("Home").Int(0).Int(1);
  // Each text checked below is stored as rich text, so a field the conversion misses would keep
  // its markup.
  b.Int(0).Str(rich).Str(rich).Int(1);
  b.Int(1).Str(rich).Int(1).Int(1).Str(rich).Int(1);
  b.Int(1);
  MustOutcome162(b, 0, rich, 1, 1);
  b.Int(0);
  TailWithOneKRA(b);
  b.Int(1).Int(0).Int(1);
  const CAreaOfManagementList list = Loaded(b.bytes(), 147);
  const CFulfillmentCategory& category = *list.GetPersonalAt(0)->GetAt(0);
  EXPECT_EQ(category.name, "Plain");
  EXPECT_EQ(category.description, "Plain");
  EXPECT_EQ(category.GetRole(0)->name, "Plain");
  EXPECT_EQ(category.GetRole(0)->GetRoleItem(0)->text, "Plain");
  EXPECT_EQ(category.GetMustOutcomeAt(0)->text, "Plain");

  // 1.4.6 texts are taken as stored.
  const CAreaOfManagementList older = Loaded(b.bytes(), 146);
  EXPECT_EQ(older.GetPersonalAt(0)->GetAt(0)->name, rich);
}

TEST(AreaTreeFile, DamagedCountsFailCleanly) {
  // An area count with no areas behind it, a category count of a million with no categories, and a
  // stream that ends before the category count. Each must end in ArchiveError; another exception,
  // such as a failed allocation, fails the test.
  for (const auto& bytes : {ByteBuilder().Int(0x7FFFFFFF).bytes(),
                            ByteBuilder().Int(1).Str("Work").Int(0).Int(1000000).bytes(),
                            ByteBuilder().Int(1).Str("Work").Int(0).bytes()}) {
    ArchiveReader archive(bytes);
    CAreaOfManagementList list;
    EXPECT_THROW(list.Load(archive, 162), ArchiveError);
  }
}

}  // namespace
}  // namespace velm
