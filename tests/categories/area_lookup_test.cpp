/*
 * Tests the area list as a tree in memory: areas of three kinds, their categories, key result
 * areas and must outcomes. Ids grow in order of creation and are not handed out again after a
 * deletion, which is why the expected numbers depend on the order of the setup calls. Entries are
 * looked up by id, by position or by name, and a miss gives -1, an empty text or a null pointer.
 * The find-or-add calls return the id of an existing entry and create one only when asked to and
 * when its parent exists.
 */
#include <gtest/gtest.h>

#include <deque>

#include "categories/area_of_management_list.h"

namespace velm {
namespace {

// Answers the area dialogs from a script and records what they were told.
class ScriptedAreaDialogs : public AreaDialogs {
 public:
  // New areas and kinds have queues of their own. Each question takes the front entry, so a queue
  // must not be empty when its dialog is asked.
  std::deque<std::optional<NewAreaDetails>> newAreas;
  std::deque<std::optional<AreaKind>> kinds;
  std::vector<std::int32_t> offeredNumbers;
  std::vector<std::string> askedNames;

  std::optional<NewAreaDetails> AskNewArea(AreaKind, std::int32_t defaultNumber) override {
    offeredNumbers.push_back(defaultNumber);
    auto answer = newAreas.front();
    newAreas.pop_front();
    return answer;
  }
  std::optional<AreaKind> AskAreaKind(const std::string& name) override {
    askedNames.push_back(name);
    auto answer = kinds.front();
    kinds.pop_front();
    return answer;
  }
};

NewAreaDetails Named(const char* name) { return {name, "", "", ""}; }

TEST(AreaList, AreasOfEveryKindShareOneIdCounter) {
  CAreaOfManagementList list;
  ScriptedAreaDialogs dialogs;
  // The answers are used in the order of the calls below; the nullopt is the cancelled fourth one.
  dialogs.newAreas = {Named("A"), Named("B"), NewAreaDetails{"C", "Acme", "East", "Ops"},
                      std::nullopt, Named("D")};
  EXPECT_EQ(list.NewProfessional(&dialogs)->id, 0);
  EXPECT_EQ(list.NewPersonal(&dialogs)->id, 1);
  const CImprovementArea* company = list.NewCompany(&dialogs);
  EXPECT_EQ(company->id, 2);
  EXPECT_EQ(company->department, "East");

  EXPECT_EQ(list.NewPersonal(&dialogs), nullptr) << "a cancelled dialog creates nothing";
  std::int32_t nextMustOutcomeId = 0;
  PlanLinks links{nextMustOutcomeId};
  list.DeletePersonal(links, 1);
  list.DeleteCompany(links, 2);
  // Areas 1 and 2 are deleted and just area 0 is left, yet the next id is 3.
  EXPECT_EQ(list.NewProfessional(&dialogs)->id, 3);
  // The number offered is the counter plus one. The cancelled dialog was offered 4 and created
  // nothing, so 4 is offered again.
  EXPECT_EQ(dialogs.offeredNumbers, (std::vector<std::int32_t>{1, 2, 3, 4, 4}))
      << "the default name counts by the counter, not the count";

  list.RemoveAll();
  EXPECT_EQ(list.GetTotalCount(), 0);
  // Without dialogs the area is created unasked. D had id 3, so this one gets 4.
  EXPECT_EQ(list.NewPersonal()->id, 4) << "clearing keeps the counter";
}

TEST(AreaList, NamesByFlatIndexRunThroughTheKindsInOrder) {
  CAreaOfManagementList list;
  list.NewCompany()->name = "D";
  list.NewProfessional()->name = "A";
  list.NewPersonal()->name = "C";
  list.NewProfessional()->name = "B";
  // The flat order is professional, personal, company, and by creation within a kind. The areas
  // are created in a different order, so that index and id disagree.
  const std::vector<std::pair<int, std::string>> cases = {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, ""}, {-1, ""}};
  for (const auto& [index, name] : cases) EXPECT_EQ(list.GetNameByIndex(index), name) << index;
  EXPECT_EQ(list.GetTotalCount(), 4);
  // This lookup goes by id: D was created first and has id 0, while flat index 0 is A.
  EXPECT_EQ(list.GetAreaName(0), "D");
  EXPECT_EQ(list.GetAreaName(9), "");
  EXPECT_EQ(list.GetProfessionalAt(2), nullptr);
  EXPECT_EQ(list.GetPersonalAt(-1), nullptr);
}

TEST(AreaList, FindOrCreateByNameAsksTheKindOfAMissingArea) {
  CAreaOfManagementList list;
  list.NewPersonal()->name = "Sales";
  ScriptedAreaDialogs dialogs;
  // One kind for each missing name below; the nullopt leaves the last one without an area.
  dialogs.kinds = {kProfessionalArea, kCompanyArea, std::nullopt};

  EXPECT_EQ(list.FindOrCreateByName("Sales", &dialogs), 0);
  EXPECT_EQ(list.FindOrCreateByName("sales"), -1) << "without the create flag";
  EXPECT_TRUE(dialogs.askedNames.empty());

  EXPECT_EQ(list.FindOrCreateByName("sales", &dialogs), 1) << "names compare case-sensitively";
  EXPECT_EQ(list.FindProfessional(1)->name, "sales");
  EXPECT_EQ(list.FindOrCreateByName("Acme", &dialogs), 2);
  // A company area made from a name takes that name as its company too.
  EXPECT_EQ(list.FindCompany(2)->company, "Acme");
  EXPECT_EQ(list.FindOrCreateByName("Nowhere", &dialogs), -1) << "the dialog could not be shown";
  EXPECT_EQ(list.GetTotalCount(), 3);
}

// Builds a small tree with ids that the tests count on. Adding or moving a creation call in the
// constructor shifts the expected numbers.
class AreaLookups : public testing::Test {
 protected:
  AreaLookups() {
    CImprovementArea& work = *list_.NewProfessional();
    CImprovementCategory& craft = work.NewCategory(list_.NextFreeCategoryId());
    // The name is stored as rich text, while the lookups return and compare the plain text Craft.
    craft.name = "{\\rtf1 Craft}";
    craft.NewMustOutcome(links_).text = "Ship";  // id 0
    // The text Both occurs twice, here unassigned and again in the first key result area, to show
    // which one a search by name prefers.
    craft.NewMustOutcome(links_).text = "Both";  // id 1
    CKeyResultArea& quality = craft.NewKRA();    // KRA id 0
    quality.NewMustOutcome(links_).text = "Test";  // id 2
    quality.NewMustOutcome(links_).text = "Both";  // id 3
    craft.NewKRA().NewMustOutcome(links_).text = "Only in second";  // KRA 1, id 4
    // Area 1 gets category id 1 and not 0, because category ids run through the whole plan.
    list_.NewPersonal()->NewCategory(list_.NextFreeCategoryId()).name = "Kin";
  }

  std::int32_t nextMustOutcomeId_ = 0;
  PlanLinks links_{nextMustOutcomeId_};
  CAreaOfManagementList list_;
};

TEST_F(AreaLookups, CategoriesAreFoundByIdIndexAndPlainTextName) {
  EXPECT_EQ(list_.GetCategoryCount(0), 1);
  EXPECT_EQ(list_.GetCategoryCount(7), 0);
  EXPECT_EQ(list_.GetCategoryName(0, 0), "Craft");
  EXPECT_EQ(list_.GetCategoryName(0, 1), "");
  EXPECT_EQ(list_.GetCategoryNameById(0, 0), "Craft");
  EXPECT_EQ(list_.GetCategoryNameById(1, 1), "Kin");
  EXPECT_EQ(list_.GetCategoryNameById(1, 0), "") << "category 0 is not in area 1";
  EXPECT_EQ(list_.GetCategoryNameById(5, 0), "");

  EXPECT_EQ(list_.FindOrAddCategory(0, "Craft", false), 0) << "found by its plain text";
  EXPECT_EQ(list_.FindOrAddCategory(0, "craft", false), -1);
  // The create flag covers the category alone; a missing area is not created.
  EXPECT_EQ(list_.FindOrAddCategory(9, "Craft", true), -1);
  EXPECT_EQ(list_.FindOrAddCategory(1, "New", true), 2);
  // This number is the place within the area, second after Kin. That it equals the id 2 is chance.
  EXPECT_EQ(list_.FindPersonal(1)->GetAt(1)->number, 2);
}

TEST_F(AreaLookups, MustOutcomesAreFoundInFlatOrderAndByTheirKeyResultArea) {
  // Two unassigned ones, two in the first key result area and one in the second make five.
  EXPECT_EQ(list_.GetMustOutcomeCount(0, 0), 5);
  EXPECT_EQ(list_.GetMustOutcomeCount(0, 9), 0);
  // The unassigned ones come first, then those of each key result area in turn; index 5 is past
  // the end.
  const std::vector<std::string> flat = {"Ship", "Both", "Test", "Both", "Only in second", ""};
  for (int i = 0; i < static_cast<int>(flat.size()); ++i) EXPECT_EQ(list_.GetMustOutcomeName(0, 0, i), flat[i]);
  EXPECT_EQ(list_.GetMustOutcomeName(0, 0, -1), "");

  EXPECT_EQ(list_.GetMustOutcomeNameById(0, 0, 2, 0), "Test");
  // The last argument names the key result area, and -1 stands for the unassigned ones. The id
  // alone is not enough to find a must outcome.
  EXPECT_EQ(list_.GetMustOutcomeNameById(0, 0, 2, -1), "") << "not among the unassigned";
  EXPECT_EQ(list_.GetMustOutcomeNameById(0, 0, 2, 1), "") << "not in the other key result area";
  EXPECT_FALSE(list_.MustOutcomeExists(0, 0, 2)) << "key result areas are not searched";
  EXPECT_TRUE(list_.MustOutcomeExists(0, 0, 0));

  EXPECT_EQ(list_.FindKRAOfMustOutcome(0, 0, "Both"), -1) << "an unassigned one has the name";
  EXPECT_EQ(list_.FindKRAOfMustOutcome(0, 0, "Only in second"), 1);
  EXPECT_EQ(list_.FindKRAOfMustOutcome(0, 0, "None"), -1);
  EXPECT_EQ(list_.FindKRAOfMustOutcome(3, 0, "Both"), -1);
}

TEST_F(AreaLookups, FindOrAddMustOutcomeCreatesWhereItIsAsked) {
  // The create flag is set, but Ship exists among the unassigned, so its id 0 is returned and
  // nothing is added.
  EXPECT_EQ(list_.FindOrAddMustOutcome(links_, 0, 0, -1, "Ship", true), 0);
  EXPECT_EQ(list_.FindOrAddMustOutcome(links_, 0, 0, 0, "Test", false), 2);
  // Ship is unassigned, so the search within key result area 0 does not find it.
  EXPECT_EQ(list_.FindOrAddMustOutcome(links_, 0, 0, 0, "Ship", false), -1);
  EXPECT_EQ(list_.FindOrAddMustOutcome(links_, 0, 0, 7, "Ship", true), -1) << "no such key result area";
  EXPECT_EQ(list_.FindOrAddMustOutcome(links_, 0, 3, -1, "Ship", true), -1) << "no such category";
  // The fixture used ids 0 to 4, and neither the hits nor the misses above took another.
  EXPECT_EQ(nextMustOutcomeId_, 5);

  EXPECT_EQ(list_.FindOrAddMustOutcome(links_, 0, 0, 1, "Launch", true), 5);
  const CKeyResultArea& second = *list_.FindCategory(0, 0)->FindKRA(1);
  EXPECT_EQ(second.GetMustOutcomeAt(1)->text, "Launch");
  EXPECT_EQ(second.GetMustOutcomeAt(1)->number, 2);
  // A must outcome created in a key result area has no horizon, whereas an unassigned one starts
  // at 30 days, as the last check shows.
  EXPECT_EQ(second.GetMustOutcomeAt(1)->horizon, kNoHorizon);
  EXPECT_EQ(list_.FindOrAddMustOutcome(links_, 1, 1, -1, "Trip", true), 6);
  EXPECT_EQ(list_.FindCategory(1, 1)->GetMustOutcomeAt(0)->horizon, k30Day);
}

// The weekly Roles screens key their lists by the kind of area and the
// category id, so categories of different areas must not share an id.
TEST(AreaList, NewCategoriesTakeAnIdNoCategoryOfThePlanHolds) {
  CAreaOfManagementList list;
  CImprovementArea& first = *list.NewProfessional();
  CImprovementArea& second = *list.NewProfessional();
  CFulfillmentArea& personal = *list.NewPersonal();
  first.NewCategory(list.NextFreeCategoryId());
  first.NewCategory(list.NextFreeCategoryId());
  // The second area is still empty, but ids 0 and 1 are taken in the first, so it starts at 2.
  EXPECT_EQ(second.NewCategory(list.NextFreeCategoryId()).id, 2);
  EXPECT_EQ(personal.NewCategory(list.NextFreeCategoryId()).id, 3);
  EXPECT_EQ(second.nextCategoryId, 3);

  // Stored ids stay as they are; the next new one goes above them all.
  first.GetAt(0)->id = 40;
  first.DeleteCategory(1);
  EXPECT_EQ(first.GetAt(0)->id, 40);
  // The highest id held is now 40, so the new category gets 41, while its number is simply its
  // place, 2.
  EXPECT_EQ(first.NewCategory(list.NextFreeCategoryId()).id, 41);
  EXPECT_EQ(first.GetAt(1)->number, 2);
}

TEST(AreaList, CurrentIdsAreKeptPerKind) {
  CAreaOfManagementList list;
  EXPECT_EQ(list.GetCurrentProfessionalId(), -1);
  list.SetCurrentId(3, kProfessionalArea);
  list.SetCurrentId(4, kPersonalArea);
  // 999 is neither the professional nor the personal kind, and the id ends up as the current
  // company area.
  list.SetCurrentId(5, 999);
  EXPECT_EQ(list.GetCurrentProfessionalId(), 3);
  EXPECT_EQ(list.GetCurrentPersonalId(), 4);
  EXPECT_EQ(list.GetCurrentCompanyId(), 5);
}

}  // namespace
}  // namespace velm
