/*
 * Checks the rules of the numbered goal table against a document, without a window. Texts go in
 * through EndEdit, whose result says how much to redraw, and come back through Text and ItemCount.
 * The document's goal list and action store then show what really changed, since a goal is an
 * entry that refers to an action by id.
 */
#include "fulfilment/top_goals.h"

#include <gtest/gtest.h>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

class TopTwelveGoals : public testing::Test {
 protected:
  GridResult Type(int row, const std::string& text) { return goals_.EndEdit({0, TopGoals::kGoal, row}, text); }
  std::string Goal(int row) const { return goals_.Text({0, TopGoals::kGoal, row}, false).value_or("<none>"); }
  int Rows(bool printing = false) const { return goals_.ItemCount(0, TopGoals::kGoal, printing); }
  void AddGoals(int count) {
    // The goal count is also the index of the empty row, so each goal is added at the end.
    for (int n = 1; n <= count; ++n) Type(doc_.GetTopGoalCount(), "Goal " + std::to_string(n));
  }

  // Members are built in the order declared, and the document and the table each take objects
  // declared above them, so this order has to stay.
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  TopGoals goals_{doc_};
};

TEST_F(TopTwelveGoals, ANewPlanShowsOneEmptyNumberedRow) {
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(goals_.Text({0, TopGoals::kNumber, 0}, false), "1");
  EXPECT_EQ(Goal(0), "<none>");
  EXPECT_FALSE(goals_.Enabled({0, TopGoals::kNumber, 0}));
  EXPECT_TRUE(goals_.Enabled({0, TopGoals::kGoal, 0}));
  EXPECT_EQ(goals_.MinLines({0, TopGoals::kGoal, 0}), 2);

  EXPECT_EQ(Type(0, "").refresh, Refresh::None) << "nothing typed adds nothing";
  EXPECT_EQ(doc_.GetTopGoalCount(), 0);
  EXPECT_EQ(Type(0, "Run a marathon").refresh, Refresh::All);
  EXPECT_EQ(Goal(0), "Run a marathon");
  EXPECT_EQ(Rows(), 2) << "a new empty row follows";
  EXPECT_EQ(Rows(true), 1) << "the empty row is not printed";
}

TEST_F(TopTwelveGoals, ReplacingAGoalKeepsItsPlaceAndItsAction) {
  AddGoals(4);
  const std::int32_t id = doc_.GetTopGoal(2)->id;
  EXPECT_EQ(Type(2, "Write a book").refresh, Refresh::Cell);
  EXPECT_EQ(doc_.GetTopGoal(2)->id, id);
  EXPECT_EQ(Goal(2), "Write a book");
  EXPECT_EQ(doc_.GetTopGoalCount(), 4);
}

TEST_F(TopTwelveGoals, TwelveGoalsLeaveNoEmptyRowUntilOneIsCleared) {
  AddGoals(12);
  EXPECT_EQ(Rows(), 12);
  EXPECT_EQ(goals_.Text({0, TopGoals::kNumber, 11}, false), "12");
  // Row 12 would be the thirteenth goal and is refused.
  EXPECT_EQ(Type(12, "Thirteenth").refresh, Refresh::None);

  // The id is kept first, because row 4 holds "Goal 6" once "Goal 5" is cleared.
  const std::int32_t removed = doc_.GetTopGoal(4)->id;
  EXPECT_EQ(Type(4, "").refresh, Refresh::All);
  EXPECT_EQ(doc_.GetTopGoalCount(), 11);
  EXPECT_EQ(Goal(4), "Goal 6") << "the goals below move up";
  EXPECT_EQ(Goal(10), "Goal 12");
  EXPECT_EQ(Rows(), 12) << "row 12 is an empty row again";
  EXPECT_EQ(Goal(11), "<none>");
  EXPECT_NE(doc_.GetActionStore().FindById(removed), nullptr) << "the goal's action stays in the plan";
}

TEST_F(TopTwelveGoals, GoalsBeyondTheTwelfthAreNeitherShownNorEdited) {
  for (int n = 0; n < 14; ++n) doc_.AddTopGoal()->text = "Stored " + std::to_string(n + 1);
  EXPECT_EQ(Rows(), 12);
  EXPECT_EQ(Rows(true), 12);
  EXPECT_EQ(Goal(11), "Stored 12");
}

TEST_F(TopTwelveGoals, AGoalWithoutItsActionShowsEmptyAndIsOnlyRemoved) {
  // No action has this id in the new plan, so the entry points at nothing. Text typed there is
  // refused for want of an action to hold it, but an empty text still removes the entry.
  doc_.plan().topGoals.push_back(999);
  EXPECT_EQ(Goal(0), "<none>");
  EXPECT_EQ(Type(0, "text").refresh, Refresh::None);
  EXPECT_EQ(doc_.GetTopGoalCount(), 1);
  Type(0, "");
  EXPECT_EQ(doc_.GetTopGoalCount(), 0);
}

}  // namespace
}  // namespace velm
