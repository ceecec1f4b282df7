/*
 * Checks must outcomes as they are created, deleted and moved between a category's own list and
 * its key result areas. PlanLinks carries what all these operations share: the plan's id counter,
 * the action store and the follower that is told when a must outcome goes elsewhere. Moving makes
 * a new record with a new id and deletes the old one, so ids are saved as values before the call.
 * The follower's report is what keeps linked projects from naming a deleted record.
 */
#include <gtest/gtest.h>

#include "categories/fulfillment_category.h"
#include "categories/improvement_category.h"
#include "core/action_store.h"

namespace velm {
namespace {

struct Move {
  MustOutcomeLink from;
  MustOutcomeLink to;
};

// Stands for the project list: records where linked projects were sent.
class RecordedFollowers : public MustOutcomeFollowers {
 public:
  void MustOutcomeMoved(const MustOutcomeLink& from, const MustOutcomeLink& to) override { moves.push_back({from, to}); }
  std::vector<Move> moves;
};

class MustOutcomes : public testing::Test {
 protected:
  MustOutcomes() { category_.id = 7; }

  // A must outcome with two actions numbered 1 and 2, one of them gone from the store.
  CMustOutcome& WithActions(CMustOutcome& mustOutcome) {
    mustOutcome.NewAction(links_)->text = "first";
    mustOutcome.actionIds.push_back(999);
    mustOutcome.NewAction(links_)->text = "second";
    return mustOutcome;
  }

  std::int32_t nextMustOutcomeId_ = 100;
  CActionStore actions_;
  RecordedFollowers projects_;
  // Refers to the counter, the store and the follower above, which therefore have to be declared
  // before it.
  PlanLinks links_{nextMustOutcomeId_, &actions_, &projects_};
  CImprovementCategory category_;
};

// The three must outcomes take ids 100, 101 and 102 from one counter, across both categories and
// the key result area, which leaves it at 103. Numbers are separate: they count within one list,
// so the first of each list is 1.
TEST_F(MustOutcomes, NewOnesTakeThePlanCounterAndTheirFamilysHorizon) {
  EXPECT_EQ(category_.NewMustOutcome(links_).horizon, kNoHorizon);
  CFulfillmentCategory personal;
  const CMustOutcome& created = personal.NewMustOutcome(links_);
  EXPECT_EQ(created.horizon, k30Day);
  EXPECT_EQ(created.id, 101);
  EXPECT_EQ(created.number, 1);
  EXPECT_EQ(created.projectId, -1);
  EXPECT_EQ(personal.NewKRA().NewMustOutcome(links_).horizon, k30Day);
  EXPECT_EQ(nextMustOutcomeId_, 103);
}

TEST_F(MustOutcomes, ActionsAreListedByIdAndRenumberedWhenOneLeaves) {
  CMustOutcome& mustOutcome = WithActions(category_.NewMustOutcome(links_));
  EXPECT_EQ(mustOutcome.GetActionCount(), 3);
  EXPECT_EQ(mustOutcome.GetAction(links_, 1), nullptr) << "a missing action is skipped";
  EXPECT_EQ(mustOutcome.GetAction(links_, 3), nullptr);
  EXPECT_EQ(mustOutcome.GetActionId(3), -1);
  CAction& second = *mustOutcome.GetAction(links_, 2);
  EXPECT_EQ(second.ownerBlockId, mustOutcome.id);
  EXPECT_EQ(second.number, 3);

  // Takes the place in the list, not the action's id. The list becomes 999, 2, and the remaining
  // action moves up from number 3 to 2.
  mustOutcome.RemoveAction(links_, 0);
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(actions_.GetCount(), 2) << "the action stays in the store";

  // An id that the store does not know, such as 555 or -1, is not added. Action 1 goes to the end
  // and gets number 3, its place in the list.
  mustOutcome.AddActionById(links_, 1);
  mustOutcome.AddActionById(links_, 555);
  mustOutcome.AddActionById(links_, -1);
  EXPECT_EQ(mustOutcome.actionIds, (IdList{999, 2, 1}));
  EXPECT_EQ(actions_.FindById(1)->number, 3);

  // Links may carry the counter alone; actions then can be neither made nor found, and the calls
  // return null.
  const PlanLinks noDocument{nextMustOutcomeId_};
  EXPECT_EQ(mustOutcome.NewAction(noDocument), nullptr);
  EXPECT_EQ(mustOutcome.GetAction(noDocument, 1), nullptr);
}

TEST_F(MustOutcomes, DeletingOneOfAKeyResultAreaClosesTheGap) {
  CKeyResultArea& kra = category_.NewKRA();
  for (const char* text : {"a", "b", "c"}) kra.NewMustOutcome(links_).text = text;
  // The record is deleted by the next call, so its id has to be read first.
  const std::int32_t doomedId = kra.GetMustOutcomeAt(1)->id;
  kra.DeleteMustOutcomeById(links_, category_.id, doomedId);
  ASSERT_EQ(projects_.moves.size(), 1u);
  EXPECT_EQ(projects_.moves[0].from, (MustOutcomeLink{7, doomedId, kra.id}));
  EXPECT_EQ(projects_.moves[0].to, (MustOutcomeLink{7, -1, -1})) << "its projects are left without one";
  ASSERT_EQ(kra.GetMustOutcomeCount(), 2);
  EXPECT_EQ(kra.GetMustOutcomeAt(1)->text, "c");
  EXPECT_EQ(kra.GetMustOutcomeAt(1)->number, 2);
  EXPECT_EQ(kra.RemoveMustOutcome(5, false), nullptr);
  // Removing hands the record over to the caller, whereas the deletion above ended it. Both close
  // the gap: "c" goes from 3 to 2 and then to 1.
  const auto detached = kra.RemoveMustOutcome(0, false);
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(detached->text, "a");
  EXPECT_EQ(kra.GetMustOutcomeAt(0)->number, 1);
}

// Projects follow a must outcome whatever its horizon (the mend), so none
// keeps the id of the record that assigning deletes.
TEST_F(MustOutcomes, AssigningCopiesTheMustOutcomeIntoTheKeyResultAreaAndProjectsFollow) {
  category_.NewKRA().name = "Quality";
  category_.NewKRA().name = "Speed";
  CMustOutcome& source = WithActions(category_.NewMustOutcome(links_));
  source.text = "Ship";
  source.horizon = k90Day;
  source.accomplished = true;
  source.projectMade = true;
  source.projectId = 12;
  source.heading = true;
  const std::int32_t sourceId = source.id;

  // There is no area 5, so the call is refused and the source stays where it was for the next one.
  EXPECT_FALSE(category_.AssignMustOutcome(links_, nullptr, source, 5));
  ASSERT_TRUE(category_.AssignMustOutcome(links_, nullptr, source, 0));
  EXPECT_EQ(category_.GetMustOutcomeCount(), 0);
  const CKeyResultArea& quality = *category_.GetKRAAt(0);
  const CMustOutcome& copy = *quality.GetMustOutcomeAt(0);
  EXPECT_NE(copy.id, sourceId);
  EXPECT_EQ(copy.text, "Ship");
  EXPECT_EQ(copy.horizon, k90Day);
  EXPECT_TRUE(copy.accomplished);
  EXPECT_TRUE(copy.projectMade);
  // Not everything is copied: the link to project 12 and the heading mark stay behind with the old
  // record, while the text, horizon and state go along.
  EXPECT_EQ(copy.projectId, -1);
  EXPECT_FALSE(copy.heading);
  EXPECT_EQ(copy.actionIds, (IdList{1, 2})) << "only actions that still exist";
  // It was number 3 while the missing action held a place. The copy leaves 999 out, so the number
  // has to be set anew.
  EXPECT_EQ(actions_.FindById(2)->number, 2);
  ASSERT_EQ(projects_.moves.size(), 1u);
  EXPECT_EQ(projects_.moves[0].from, (MustOutcomeLink{7, sourceId, -1}));
  EXPECT_EQ(projects_.moves[0].to, (MustOutcomeLink{7, copy.id, 0}));

  CKeyResultArea* from = category_.GetKRAAt(0);
  const CMustOutcome& assigned = *from->GetMustOutcomeAt(0);
  EXPECT_FALSE(category_.AssignMustOutcome(links_, from, assigned, 0)) << "already there";
  // Saved because the assignment deletes the record that assigned refers to.
  const std::int32_t assignedId = assigned.id;
  ASSERT_TRUE(category_.AssignMustOutcome(links_, from, assigned, 1));
  EXPECT_EQ(from->GetMustOutcomeCount(), 0);
  const std::int32_t movedId = category_.GetKRAAt(1)->GetMustOutcomeAt(0)->id;
  EXPECT_EQ(projects_.moves.back().from, (MustOutcomeLink{7, assignedId, 0}));
  EXPECT_EQ(projects_.moves.back().to, (MustOutcomeLink{7, movedId, 1}));
}

// The freed must outcomes join the end of the category's list in their old order: "kept", "a",
// "b". Each gets a new id and is reported on its own, which makes two moves. Position 9 does not
// exist and changes nothing.
TEST_F(MustOutcomes, DeletingAKeyResultAreaFreesItsMustOutcomesWithNewIds) {
  category_.NewMustOutcome(links_).text = "kept";
  category_.NewKRA().name = "first";
  CKeyResultArea& doomed = category_.NewKRA();
  category_.NewKRA().name = "third";
  // doomed is used after a further area has been added, so the category has to keep its areas at
  // fixed addresses.
  WithActions(doomed.NewMustOutcome(links_)).text = "a";
  doomed.NewMustOutcome(links_).text = "b";
  const std::int32_t oldA = doomed.GetMustOutcomeAt(0)->id;
  const std::int32_t doomedId = doomed.id;

  category_.DeleteKRA(links_, 1);
  category_.DeleteKRA(links_, 9);
  ASSERT_EQ(category_.GetKRACount(), 2);
  EXPECT_EQ(category_.GetKRAAt(1)->name, "third");
  EXPECT_EQ(category_.GetKRAAt(1)->number, 2);
  ASSERT_EQ(category_.GetMustOutcomeCount(), 3);
  const CMustOutcome& freedA = *category_.GetMustOutcomeAt(1);
  EXPECT_EQ(freedA.text, "a");
  EXPECT_EQ(freedA.number, 2);
  EXPECT_EQ(freedA.actionIds, (IdList{1, 2}));
  EXPECT_NE(freedA.id, oldA);
  EXPECT_EQ(category_.GetMustOutcomeAt(2)->text, "b");
  ASSERT_EQ(projects_.moves.size(), 2u);
  EXPECT_EQ(projects_.moves[0].from, (MustOutcomeLink{7, oldA, doomedId}));
  EXPECT_EQ(projects_.moves[0].to, (MustOutcomeLink{7, freedA.id, -1}));
}

// The text becomes the new area's name and the must outcome itself is deleted. Its projects are
// not sent to the new area but left without a link, -1 for both ids.
TEST_F(MustOutcomes, CreateKRATurnsTheMustOutcomeIntoANamedKeyResultArea) {
  category_.NewKRA();
  CKeyResultArea& holder = *category_.GetKRAAt(0);
  CMustOutcome& mustOutcome = WithActions(holder.NewMustOutcome(links_));
  mustOutcome.text = "Grow";
  const std::int32_t grownId = mustOutcome.id;
  const CKeyResultArea& created = category_.CreateKRAFromMustOutcome(links_, &holder, mustOutcome);
  EXPECT_EQ(created.name, "Grow");
  EXPECT_EQ(created.number, 2);
  EXPECT_EQ(created.GetMustOutcomeCount(), 0);
  EXPECT_EQ(holder.GetMustOutcomeCount(), 0);
  ASSERT_EQ(projects_.moves.size(), 1u);
  EXPECT_EQ(projects_.moves[0].from, (MustOutcomeLink{7, grownId, holder.id}));
  EXPECT_EQ(projects_.moves[0].to, (MustOutcomeLink{7, -1, -1}));
}

// The first area is empty and takes no index, so "k" in the second one follows "u" directly as
// index 1. Its id is 101, the second from the counter; FindMustOutcome looks through the
// category's own list and does not find it, while FindMustOutcomeAnywhere goes into the areas too.
TEST_F(MustOutcomes, TheFlatOrderRunsThroughUnassignedThenEachKeyResultArea) {
  category_.NewMustOutcome(links_).text = "u";
  category_.NewKRA();
  category_.NewKRA().NewMustOutcome(links_).text = "k";
  EXPECT_EQ(category_.GetTotalMustOutcomeCount(), 2);
  EXPECT_EQ(category_.GetMustOutcomeByFlatIndex(1)->text, "k");
  EXPECT_EQ(category_.GetMustOutcomeByFlatIndex(2), nullptr);
  EXPECT_EQ(category_.GetMustOutcomeByFlatIndex(-1), nullptr);
  EXPECT_EQ(category_.FindMustOutcomeAnywhere(101)->text, "k");
  EXPECT_EQ(category_.FindMustOutcome(101), nullptr);
}

}  // namespace
}  // namespace velm
