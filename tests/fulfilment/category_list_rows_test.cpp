/*
 * Drives the grid rows that show the roles or one goal list of the chosen category. A test builds
 * an area and a category, selects them by id, commits text through EndEdit and compares the rows
 * shown with the model behind them. Both row objects read the selection of the same document, so a
 * choice made after they were built still decides what they list. The order matters: text typed
 * while no category can be found is not kept.
 */
#include "fulfilment/category_list_rows.h"

#include <gtest/gtest.h>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

class CategoryList : public testing::Test {
 protected:
  GridResult Type(CategoryListRows& rows, int row, const std::string& text) {
    return rows.EndEdit({0, CategoryListRows::kEntry, row}, text);
  }
  std::vector<std::string> Shown(const CategoryListRows& rows) const {
    std::vector<std::string> shown;
    for (int i = 0; i < rows.ItemCount(0, CategoryListRows::kEntry, false); ++i) {
      shown.push_back(rows.Text({0, CategoryListRows::kEntry, i}, false).value_or("<none>") +
                      (rows.MinLines({0, CategoryListRows::kEntry, i}) == 2 ? " (2 lines)" : ""));
    }
    return shown;
  }
  void Choose(std::int32_t areaId, std::int32_t categoryId) {
    doc_.GetFulfillmentContext().GetSelection().Select(areaId, categoryId, "chosen");
  }

  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CAreaOfManagementList& areas_ = doc_.GetAreaList();
  CategoryListRows roles_{doc_, std::nullopt};
  CategoryListRows resources_{doc_, GoalList::Resources};
};

TEST_F(CategoryList, WithoutACategoryThereAreNoRowsAndTypingKeepsNothing) {
  CFulfillmentArea& home = *areas_.NewPersonal();
  CFulfillmentCategory& health = home.NewCategory(0);
  for (const bool chosenThenDeleted : {false, true}) {
    SCOPED_TRACE(chosenThenDeleted ? "the chosen category is gone" : "nothing chosen");
    // One past the only category's id matches no category of the area, so the selection is set but
    // leads nowhere, as after a deletion.
    if (chosenThenDeleted) Choose(home.id, health.id + 1);
    for (CategoryListRows* rows : {&roles_, &resources_}) {
      EXPECT_EQ(rows->ItemCount(0, CategoryListRows::kEntry, false), 0);
      EXPECT_EQ(Type(*rows, 0, "kept?").refresh, Refresh::None);
    }
  }
  EXPECT_EQ(health.GetRoleCount(), 0);
  EXPECT_EQ(doc_.GetActionStore().GetCount(), 0);
}

TEST_F(CategoryList, PersonalRolesAreAddedRenamedAndRemovedWithTheRestRenumbered) {
  CFulfillmentArea& home = *areas_.NewPersonal();
  CFulfillmentCategory& family = home.NewCategory(0);
  Choose(home.id, family.id);
  EXPECT_EQ(Shown(roles_), (std::vector<std::string>{"<none> (2 lines)"}));
  // The role count is read again for each name, so the commits go to rows 0, 1 and 2, which is the
  // blank row at that moment.
  for (const char* role : {"Parent", "Partner", "Friend"}) Type(roles_, family.GetRoleCount(), role);
  EXPECT_EQ(Shown(roles_), (std::vector<std::string>{"Parent", "Partner", "Friend", "<none> (2 lines)"}));

  EXPECT_EQ(Type(roles_, 1, "Husband").refresh, Refresh::All);
  // Empty text on a filled row removes the role, so Husband moves from row 1 to row 0 and the
  // numbers close up to 1 and 2.
  EXPECT_EQ(Type(roles_, 0, "").refresh, Refresh::All);
  EXPECT_EQ(Shown(roles_), (std::vector<std::string>{"Husband", "Friend", "<none> (2 lines)"}));
  EXPECT_EQ(family.GetRole(0)->number, 1);
  EXPECT_EQ(family.GetRole(1)->number, 2);
  Type(roles_, 2, "");
  EXPECT_EQ(family.GetRoleCount(), 2) << "an empty commit on the empty row changes nothing";
}

TEST_F(CategoryList, AProfessionalCategorysOneRoleTextIsReplacedAndCleared) {
  CImprovementArea& work = *areas_.NewCompany();
  CImprovementCategory& sales = work.NewCategory(0);
  sales.owner = "Manager";
  Choose(work.id, sales.id);
  EXPECT_EQ(Shown(roles_), (std::vector<std::string>{"Manager (2 lines)"}));
  Type(roles_, 0, "Director");
  EXPECT_EQ(sales.owner, "Director");
  EXPECT_EQ(Type(roles_, 0, "").refresh, Refresh::All);
  EXPECT_EQ(sales.owner, "") << "cleared, not kept";
  EXPECT_EQ(Shown(roles_), (std::vector<std::string>{" (2 lines)"}));
}

TEST_F(CategoryList, GoalsAreNewActionsThatStayInThePlanWhenRemoved) {
  CImprovementArea& work = *areas_.NewProfessional();
  CImprovementCategory& clients = work.NewCategory(0);
  Choose(work.id, clients.id);
  Type(resources_, 0, "A mentor");
  Type(resources_, 1, "The library");
  ASSERT_EQ(doc_.GetActionStore().GetCount(), 2);
  EXPECT_EQ(Shown(resources_), (std::vector<std::string>{"A mentor", "The library", "<none> (2 lines)"}));
  EXPECT_EQ(resources_.ItemCount(0, CategoryListRows::kEntry, true), 2) << "no empty row on paper";

  // The list holds action ids, and entry 0 belongs to "The library" after the removal, so the
  // mentor's id must be read first.
  const std::int32_t mentor = clients.goalLists[static_cast<std::size_t>(GoalList::Resources)][0];
  Type(resources_, 0, "");
  EXPECT_EQ(Shown(resources_), (std::vector<std::string>{"The library", "<none> (2 lines)"}));
  ASSERT_NE(doc_.GetActionStore().FindById(mentor), nullptr);
  EXPECT_EQ(doc_.GetActionStore().FindById(mentor)->text, "A mentor");
  EXPECT_EQ(clients.GetGoalCount(GoalList::OneYear), 0) << "the other lists are untouched";
}

}  // namespace
}  // namespace velm
