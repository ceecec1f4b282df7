/*
 * Tests reading and writing a category's texts, roles and goals through the selection, which holds
 * ids and looks the category up in the document passed to each call. When the document is null or
 * the lookup finds no category, reads give empty text, null or zero and writes are dropped.
 * Personal categories keep a list of roles, professional and company ones a single owner text.
 * Goals are kept as action ids that lead into the document's action store.
 */
#include "fulfilment/life_plan_selection.h"

#include <gtest/gtest.h>

#include "categories/fulfillment_category.h"
#include "categories/improvement_category.h"
#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

class LifePlanSelection : public testing::Test {
 protected:
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CLifePlanSelection& selection_ = doc_.GetFulfillmentContext().GetSelection();
  CAreaOfManagementList& areas_ = doc_.plan().areas;
};

TEST_F(LifePlanSelection, NothingSelectedShowsNothingAndChangesNothing) {
  CFulfillmentCategory& category = areas_.NewPersonal()->NewCategory(0);
  category.vision = "kept";
  // The first pass has a document but no selection, the second a selection but a null document.
  // Either lack alone must empty the reads and drop the writes.
  for (CVELMDoc* doc : {&doc_, static_cast<CVELMDoc*>(nullptr)}) {
    if (!doc) selection_.Select(0, category.id, "Health");
    EXPECT_EQ(selection_.GetText(doc, CategoryText::UltimateVision), "");
    selection_.SetText(doc, CategoryText::UltimateVision, "changed");
    selection_.AppendRole(doc, "role");
    selection_.AppendGoal(doc, GoalList::Resources, "goal");
    EXPECT_EQ(selection_.GetRoleCount(doc), 0);
    EXPECT_EQ(selection_.GetRoleText(doc, 0), nullptr);
    EXPECT_EQ(selection_.GetGoalCount(doc, GoalList::Resources), 0);
    EXPECT_EQ(selection_.GetGoalText(doc, GoalList::Resources, 0), nullptr);
  }
  EXPECT_EQ(category.vision, "kept");
  EXPECT_EQ(category.GetRoleCount(), 0);
  EXPECT_EQ(doc_.GetActionStore().GetCount(), 0);
}

TEST_F(LifePlanSelection, ReadsAndWritesTheTextsOfTheChosenCategory) {
  CImprovementArea& work = *areas_.NewProfessional();
  CImprovementCategory& career = work.NewCategory(0);
  selection_.Select(work.id, career.id, "Career");
  struct Case {
    CategoryText which;
    // The pointer to member reads the category's field directly, past the selection. As the enum's
    // number makes the three texts differ, a text written to the wrong field shows up.
    std::string CMasterCategory::*field;
  };
  for (const Case c : {Case{CategoryText::UltimateVision, &CMasterCategory::vision},
                       Case{CategoryText::UltimatePurpose, &CMasterCategory::purpose},
                       Case{CategoryText::ThreeToThrive, &CMasterCategory::thriveText}}) {
    selection_.SetText(&doc_, c.which, "text " + std::to_string(static_cast<int>(c.which)));
    EXPECT_EQ(career.*c.field, "text " + std::to_string(static_cast<int>(c.which)));
    EXPECT_EQ(selection_.GetText(&doc_, c.which), career.*c.field);
  }
}

TEST_F(LifePlanSelection, AProfessionalCategoryHasOneRoleText) {
  CImprovementArea& work = *areas_.NewCompany();
  CImprovementCategory& sales = work.NewCategory(0);
  sales.owner = "Manager";
  selection_.Select(work.id, sales.id, "Sales");
  // The count is 0 although a text exists, because the owner is not an entry in a list. A caller
  // cannot use the count to tell whether there is a role to show.
  EXPECT_EQ(selection_.GetRoleCount(&doc_), 0);
  EXPECT_EQ(*selection_.GetRoleText(&doc_, 0), "Manager");
  // Both sides are pointers, so this asks for the very same string whatever the index.
  EXPECT_EQ(selection_.GetRoleText(&doc_, 5), selection_.GetRoleText(&doc_, 0));
  // Appending overwrites the one text and removing leaves it alone, so Director remains after both
  // calls.
  selection_.AppendRole(&doc_, "Director");
  selection_.RemoveRole(&doc_, 0);
  EXPECT_EQ(sales.owner, "Director");
}

TEST_F(LifePlanSelection, APersonalCategoryKeepsAListOfRoles) {
  CFulfillmentArea& life = *areas_.NewPersonal();
  CFulfillmentCategory& family = life.NewCategory(0);
  selection_.Select(life.id, family.id, "Family");
  selection_.AppendRole(&doc_, "A");
  selection_.AppendRole(&doc_, "B");
  selection_.SetRoleText(&doc_, 1, "Parent");
  // Only indexes 0 and 1 exist here; the write to 7 is dropped and does not lengthen the list.
  selection_.SetRoleText(&doc_, 7, "nobody");
  selection_.RemoveRole(&doc_, 0);
  ASSERT_EQ(selection_.GetRoleCount(&doc_), 1);
  EXPECT_EQ(*selection_.GetRoleText(&doc_, 0), "Parent");
  EXPECT_EQ(selection_.GetRoleText(&doc_, 1), nullptr);
}

TEST_F(LifePlanSelection, GoalsAreActionsThatOutliveTheirEntries) {
  CFulfillmentArea& life = *areas_.NewPersonal();
  CFulfillmentCategory& health = life.NewCategory(0);
  selection_.Select(life.id, health.id, "Health");
  selection_.AppendGoal(&doc_, GoalList::Q2, "Run 10k");
  selection_.AppendGoal(&doc_, GoalList::Q2, "Swim");
  selection_.SetGoalText(&doc_, GoalList::Q2, 1, "Swim 1k");
  ASSERT_EQ(selection_.GetGoalCount(&doc_, GoalList::Q2), 2);
  EXPECT_EQ(selection_.GetGoalCount(&doc_, GoalList::Q1), 0);
  EXPECT_EQ(*selection_.GetGoalText(&doc_, GoalList::Q2, 1), "Swim 1k");
  // Taken before RemoveGoal, which drops the id from the list; the action itself can still be
  // found by that id in the store.
  const std::int32_t id = health.goalLists[static_cast<std::size_t>(GoalList::Q2)][0];

  selection_.RemoveGoal(&doc_, GoalList::Q2, 0);
  EXPECT_EQ(selection_.GetGoalCount(&doc_, GoalList::Q2), 1);
  ASSERT_NE(doc_.GetActionStore().FindById(id), nullptr);
  EXPECT_EQ(doc_.GetActionStore().FindById(id)->text, "Run 10k");
}

TEST_F(LifePlanSelection, APersonalAreaOfTheIdDecidesAlone) {
  CImprovementArea& work = *areas_.NewProfessional();
  CImprovementCategory& career = work.NewCategory(0);
  career.vision = "professional";
  CFulfillmentArea& life = *areas_.NewPersonal();
  // The shared id now finds the personal area, which has no categories. The lookup must end there
  // with empty text and not go on to the professional area, where the category does exist.
  life.id = work.id;  // as a damaged plan may hold them
  selection_.Select(work.id, career.id, "Career");
  EXPECT_EQ(selection_.GetText(&doc_, CategoryText::UltimateVision), "");
}

TEST_F(LifePlanSelection, ASavedPlanOpensWithNothingSelected) {
  CFulfillmentArea& life = *areas_.NewPersonal();
  selection_.Select(life.id, life.NewCategory(0).id, "Health");
  // The plan is written while a category is selected, so an unselected result means the choice is
  // not carried through the file.
  const LoadedPlan loaded = ReadPlanFile(WritePlanFile(doc_.plan(), DocumentSettings{}));
  EXPECT_FALSE(loaded.plan.fulfilment.GetSelection().IsSelected());
  doc_.DeleteContents();
  EXPECT_FALSE(doc_.GetFulfillmentContext().GetSelection().IsSelected());
}

}  // namespace
}  // namespace velm
