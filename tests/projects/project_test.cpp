/*
 * Exercises a project together with the plan that stores its records. The project keeps lists of
 * ids for blocks, captures and communications, while the records live in the plan's block and
 * action stores; the tests therefore pass those stores in and check both sides. Items, numbered
 * texts and game plans are reached through the project alone. Dialogs and menus are answered from
 * a script that a test fills before the call that needs it.
 */
#include "projects/project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/capture_commands.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Project : public testing::Test {
 protected:
  // The plan takes ownership of the project, and project_ is a plain pointer into it. The id 7 is
  // what blocks added later must carry as their projectId.
  Project() {
    auto owned = std::make_unique<CVELMProject>();
    owned->id = 7;
    project_ = plan_.projects.Append(std::move(owned));
  }

  // The project's blocks' numbers, in list order.
  std::vector<std::int32_t> Numbers() const {
    std::vector<std::int32_t> numbers;
    for (const std::int32_t id : project_->blockIds) numbers.push_back(plan_.blocks.FindBlock(id)->number);
    return numbers;
  }
  // Like Numbers, this needs a block in the plan for each id in the project's list, because the
  // found block is used without a null check.
  std::vector<std::string> Outcomes() const {
    std::vector<std::string> outcomes;
    for (const std::int32_t id : project_->blockIds) outcomes.push_back(plan_.blocks.FindBlock(id)->outcome);
    return outcomes;
  }
  // Returns the stored block itself, so a test can go on to set its flags. The block is appended
  // and takes the next number.
  CVELMBlock& AddBlock(const std::string& outcome, bool must = false) {
    CVELMBlock& block = *project_->AddNewBlock(plan_.blocks, must);
    block.outcome = outcome;
    return block;
  }
  // Joins text and number, as in "d#2", so one comparison covers both the order and the numbering.
  std::vector<std::string> ItemTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < project_->GetProjectItemCount(); ++i) {
      const CProjectItem& item = *project_->GetProjectItem(i);
      texts.push_back(item.text + "#" + item.FormatNumber());
    }
    return texts;
  }

  // Set up before the clock, whose time is worked out in this zone.
  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 16, 14, 30)};
  Plan plan_;
  CVELMProject* project_ = nullptr;
  test::ScriptedPlannerDialogs dialogs_;
};

TEST_F(Project, ANewProjectHasTheDefaultFlashReport) {
  const CVELMProject fresh;
  EXPECT_EQ(fresh.id, -1);
  EXPECT_EQ(fresh.weeks, -1);
  EXPECT_EQ(fresh.areaId, -1);
  EXPECT_EQ(fresh.keyResultAreaId, -1);
  EXPECT_EQ(fresh.flashReport, "CELEBRATIONS:\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nABERRATIONS FROM COMMITMENTS\r\n");
  // Exact equality holds because the clock is fixed by the fixture.
  EXPECT_EQ(fresh.flashReportTime, Now());
  EXPECT_EQ(fresh.GetCurrentGamePlanIndex(), 0);
}

TEST_F(Project, BlocksAreNumberedInProjectOrderWithoutGaps) {
  AddBlock("A");
  AddBlock("B");
  AddBlock("C");
  CVELMBlock& fourth = AddBlock("D", true);
  EXPECT_EQ(fourth.number, 4);
  EXPECT_EQ(fourth.projectId, 7);
  EXPECT_TRUE(fourth.must);

  // Index 1 is B. Taking it out closes the gap, so C goes from 3 to 2 and D from 4 to 3. Only the
  // link to the project goes; the record remains.
  project_->RemoveBlockAt(plan_.blocks, 1);
  EXPECT_THAT(Outcomes(), ElementsAre("A", "C", "D"));
  EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3));
  EXPECT_NE(plan_.blocks.FindBlock(2), nullptr) << "the block stays in the plan";

  CVELMBlock& loose = *plan_.blocks.NewBlock();
  project_->AddBlock(plan_.blocks, loose.id);
  EXPECT_EQ(loose.number, 4);
  EXPECT_EQ(loose.projectId, 7);
  // An index past the end is ignored: three blocks were left, the loose one made four, and four
  // remain.
  project_->RemoveBlockAt(plan_.blocks, 9);
  EXPECT_EQ(project_->GetBlockCount(plan_.blocks, false), 4);
}

// With the last argument true, an index counts must outcomes only. Index 1 is then D, although D
// stands fourth in the list, and index 2 gives null although the list has a third block.
TEST_F(Project, MustOutcomeBlocksAreCountedAmongThemselves) {
  AddBlock("A");
  AddBlock("B", true);
  AddBlock("C");
  AddBlock("D", true);
  EXPECT_EQ(project_->GetBlockCount(plan_.blocks, true), 2);
  EXPECT_EQ(project_->GetBlock(plan_.blocks, 0, true)->outcome, "B");
  EXPECT_EQ(project_->GetBlock(plan_.blocks, 1, true)->outcome, "D");
  EXPECT_EQ(project_->GetBlock(plan_.blocks, 2, true), nullptr);
  EXPECT_EQ(project_->GetBlock(plan_.blocks, 4, true), nullptr);
  EXPECT_EQ(project_->GetBlock(plan_.blocks, 2, false)->outcome, "C");
  EXPECT_EQ(project_->GetBlock(plan_.blocks, -1, false), nullptr);
}

TEST_F(Project, TheNumberPopupMovesABlockAmongTheProjectsBlocks) {
  AddBlock("A");
  AddBlock("B", true);
  AddBlock("C");
  const auto menu = project_->BlockNumberMenu(plan_.blocks, 0, true);
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->items[0].enabled) << "only starred numbers for must outcomes";
  EXPECT_EQ(project_->BlockNumberMenu(plan_.blocks, 1, true), std::nullopt) << "one must outcome only";
  // Index 0 among must outcomes is B, not A. Command 201 brings B to the front; A and C keep their
  // order behind it and the numbers follow the new places.
  project_->ApplyBlockNumber(plan_.blocks, 0, 201, true);
  EXPECT_THAT(Outcomes(), ElementsAre("B", "A", "C"));
  EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3));
  EXPECT_TRUE(plan_.blocks.FindBlock(project_->blockIds[0])->must);

  project_->ApplyBlockNumber(plan_.blocks, 2, 9, false);
  EXPECT_THAT(Outcomes(), ElementsAre("B", "A", "C")) << "a number beyond the list changes nothing";
}

TEST_F(Project, KeyResultsAndAccomplishments) {
  AddBlock("A").accomplished = true;
  // b is used again after two more blocks are added, so the block list must not move its records
  // when it grows.
  CVELMBlock& b = AddBlock("B");
  b.keyResult = true;
  CVELMBlock& c = AddBlock("C");
  c.accomplished = true;
  c.cleared = true;
  AddBlock("D").accomplished = true;
  EXPECT_TRUE(project_->HasKeyResult(plan_.blocks));
  EXPECT_EQ(project_->GetKeyResultCount(plan_.blocks), 1);
  // C is accomplished but already cleared, so the count covers A and D, and index 1 is D.
  EXPECT_EQ(project_->GetAccomplishmentCount(plan_.blocks), 2);
  EXPECT_EQ(project_->GetAccomplishment(plan_.blocks, 1)->outcome, "D");
  EXPECT_EQ(project_->GetAccomplishment(plan_.blocks, 2), nullptr);

  // Clearing marks the accomplished blocks as cleared and leaves their accomplished flag alone. B
  // was not accomplished and stays untouched.
  project_->ClearAccomplishments(plan_.blocks);
  EXPECT_EQ(project_->GetAccomplishmentCount(plan_.blocks), 0);
  EXPECT_TRUE(plan_.blocks.FindBlock(project_->blockIds[0])->accomplished);
  EXPECT_FALSE(b.cleared);
}

TEST_F(Project, CopyingABlockToTheGamePlanTakesItsOpenActions) {
  CVELMBlock& block = AddBlock("Launch");
  for (const char* text : {"A", "B", "C"}) block.AddNewAction(plan_.actions)->text = text;
  block.GetAction(plan_.actions, 0)->done = true;
  // An id with no action behind it; the copy must pass over it.
  block.actionIds.push_back(999);
  project_->CopyBlockToGamePlan(plan_.blocks, plan_.actions, 0);
  EXPECT_EQ(project_->GetGamePlanCount(), 0) << "no game plan: nothing happens";

  for (int week = 0; week < 4; ++week) project_->AddGamePlan(AddDays(MakeLocalTime(2026, 12, 14), 7 * week));
  project_->CopyBlockToGamePlan(plan_.blocks, plan_.actions, 0);
  // The project has one block, so index 1 names nothing and must add no second section.
  project_->CopyBlockToGamePlan(plan_.blocks, plan_.actions, 1);
  const CGamePlan& first = *project_->GetGamePlan(0);
  ASSERT_EQ(first.GetSectionCount(), 1);
  const CGamePlanSection& section = *first.GetSection(0);
  EXPECT_EQ(section.name, "Launch");
  // Of four ids, A is done and 999 has no record, which leaves B and C.
  ASSERT_EQ(section.GetLineCount(), 2);
  EXPECT_EQ(section.GetLine(0)->text, "B");
  EXPECT_EQ(section.GetLine(1)->text, "C");
  EXPECT_TRUE(section.fullWeek);
  EXPECT_EQ(project_->GetGamePlan(1)->GetSectionCount(), 0);
}

TEST_F(Project, MovingABlockTakesItOutOfTheProject) {
  AddBlock("A");
  AddBlock("B");
  auto other = std::make_unique<CVELMProject>();
  other->id = 8;
  // project_ is used after this append, so adding a project must not move those already in the
  // plan.
  CVELMProject& target = *plan_.projects.Append(std::move(other));

  // No place has been scripted yet, which counts as cancelling: the move reports false and the
  // project keeps both blocks.
  EXPECT_FALSE(project_->MoveBlock(plan_, dialogs_, 0)) << "cancelled";
  EXPECT_EQ(project_->GetBlockCount(plan_.blocks, false), 2);

  MoveBlockChoice choice;
  choice.target = BlockTarget::Project;
  choice.projectId = 8;
  dialogs_.places.push_back(choice);
  // A move changes both sides. The source drops the id and renumbers, so B becomes 1; the target
  // lists the block, whose projectId changes from 7 to 8.
  EXPECT_TRUE(project_->MoveBlock(plan_, dialogs_, 0));
  EXPECT_THAT(Outcomes(), ElementsAre("B"));
  EXPECT_THAT(Numbers(), ElementsAre(1));
  ASSERT_EQ(target.blockIds.size(), 1u);
  EXPECT_EQ(plan_.blocks.FindBlock(target.blockIds[0])->projectId, 8);
}

TEST_F(Project, CaptureCommandsTurnCapturesAndCommunicationsIntoBlocks) {
  AddBlock("Existing");
  project_->AddCapture(plan_.actions)->text = "Write plan";
  project_->AddCapture(plan_.actions)->text = "Keep me";
  project_->AddCommunication(plan_.actions)->text = "Call Ann";

  // The last number of each triple picks the list, 0 for captures and 1 for communications. So
  // this takes "Write plan" and "Call Ann", turns them into blocks after the existing one and
  // removes them from their lists, leaving "Keep me" as the first capture.
  const int left = project_->DoCaptureCommand(plan_, {{0, 0, 0}, {0, 0, 1}}, command::kNewOutcomes);
  EXPECT_EQ(left, 0);
  EXPECT_THAT(Outcomes(), ElementsAre("Existing", "Write plan", "Call Ann"));
  EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3));
  EXPECT_EQ(plan_.blocks.FindBlock(project_->blockIds[2])->projectId, 7);
  ASSERT_EQ(project_->GetCaptureCount(), 1);
  EXPECT_EQ(project_->GetCapture(plan_.actions, 0)->text, "Keep me");

  // The amount added to kFirstNewActions is the position of the block that receives the action.
  // Here it is 0, so "Keep me" moves from the captures into "Existing".
  project_->DoCaptureCommand(plan_, {{0, 0, 0}}, command::kFirstNewActions + 0);
  EXPECT_EQ(project_->GetCaptureCount(), 0);
  const CVELMBlock& existing = *plan_.blocks.FindBlock(project_->blockIds[0]);
  ASSERT_EQ(existing.GetActionCount(), 1);
  EXPECT_EQ(existing.GetAction(plan_.actions, 0)->text, "Keep me");
}

TEST_F(Project, ACaptureNoCommandCanUseStaysListed) {
  AddBlock("Only");
  project_->AddCapture(plan_.actions)->text = "Stay";
  // With a single block, position 5 has no receiver. The capture must not be removed before a home
  // for it is found, or its text would vanish from the project.
  project_->DoCaptureCommand(plan_, {{0, 0, 0}}, command::kFirstNewActions + 5);
  // Neither triple names an entry: there is no capture at 3, and 2 is not one of the lists.
  project_->DoCaptureCommand(plan_, {{0, 3, 0}, {0, 0, 2}}, command::kNewOutcomes);
  EXPECT_EQ(project_->GetCaptureCount(), 1);
  EXPECT_EQ(project_->GetBlockCount(plan_.blocks, false), 1);
}

TEST_F(Project, TheCaptureMenuLeavesOutTheMove) {
  AddBlock("Only");
  const PopupMenu menu = project_->CaptureMenu(plan_.blocks, false, nullptr);
  for (const MenuItem& item : menu.items) EXPECT_NE(item.command, command::kMoveCaptures);
  // The third entry's submenu offers the project's blocks as receivers, here just one.
  ASSERT_EQ(menu.items[2].submenu.size(), 1u);
  EXPECT_EQ(menu.items[2].submenu[0].text, "Only");
}

TEST_F(Project, CapturesAndCommunicationsOutOfRange) {
  project_->AddCapture(plan_.actions);
  // The list now holds one id with a record and one without. GetCaptureCount counts ids, so it
  // says 2, while GetCapture gives null for the second.
  project_->captureIds.push_back(555);
  EXPECT_EQ(project_->GetCapture(plan_.actions, 1), nullptr) << "an id without a record";
  EXPECT_EQ(project_->GetCapture(plan_.actions, 2), nullptr);
  EXPECT_EQ(project_->GetCommunication(plan_.actions, 0), nullptr);
  project_->RemoveCaptureAt(5);
  project_->RemoveCommunicationAt(0);
  EXPECT_EQ(project_->GetCaptureCount(), 2);
  project_->RemoveCaptureAt(0);
  EXPECT_THAT(project_->captureIds, ElementsAre(555));
  EXPECT_EQ(plan_.actions.GetCount(), 1) << "the action stays in the store";
}

TEST_F(Project, ProjectItemsMoveAndRenumber) {
  for (const char* text : {"a", "b", "c", "d", "e"}) project_->AddProjectItem()->text = text;
  dialogs_.menuChoices.push_back(2);
  // Shows the numbers 1 to 5 with the item at index 3, "d", ticked, and returns the scripted
  // choice, 2. The project remembers which item the menu was opened for, and MoveProjectItemTo
  // acts on that item, so this call has to come first.
  const int chosen = project_->TrackProjectItemMenu(dialogs_, 3, {});
  const PopupMenu& menu = dialogs_.shownMenus.at(0);
  ASSERT_EQ(menu.items.size(), 5u);
  EXPECT_EQ(menu.items[4].text, "5");
  EXPECT_EQ(menu.items[4].command, 5);
  EXPECT_TRUE(menu.items[3].checked);
  // The argument is a number counted from 1 and the result an index counted from 0: number 2 puts
  // "d" at index 1. The items between the old and new place shift down by one.
  EXPECT_EQ(project_->MoveProjectItemTo(chosen), 1);
  EXPECT_THAT(ItemTexts(), ElementsAre("a#1", "d#2", "b#3", "c#4", "e#5"));

  project_->RemoveProjectItem(0);
  EXPECT_THAT(ItemTexts(), ElementsAre("d#1", "b#2", "c#3", "e#4"));
  // Four items are left, so number 9 is refused with -1.
  EXPECT_EQ(project_->MoveProjectItemTo(9), -1);
}

TEST_F(Project, SortingItemsByNumberKeepsEveryItem) {
  for (const char* text : {"a", "b", "c"}) project_->AddProjectItem()->text = text;
  project_->GetProjectItem(1)->number = 1;  // a repeated number, as a damaged list might hold
  project_->TrackProjectItemMenu(dialogs_, 2, {});
  project_->MoveProjectItemTo(1);
  ASSERT_EQ(project_->GetProjectItemCount(), 3);
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i) texts.push_back(project_->GetProjectItem(i)->text);
  // The order of items sharing a number is left open. What matters is that none is lost or
  // doubled, as could happen if each number were used as a slot.
  EXPECT_THAT(texts, testing::UnorderedElementsAre("a", "b", "c"));
}

TEST_F(Project, NumberedTextsRenumberOnRemoval) {
  for (const char* text : {"x", "y", "z"}) project_->AddNumberedText()->text = text;
  project_->RemoveNumberedText(1);
  // Two texts remain by now, so index 3 is out of range and does nothing.
  project_->RemoveNumberedText(3);
  ASSERT_EQ(project_->GetNumberedTextCount(), 2);
  EXPECT_EQ(project_->GetNumberedText(1)->text, "z");
  EXPECT_EQ(project_->GetNumberedText(1)->number, 2);
  EXPECT_EQ(project_->GetNumberedText(2), nullptr);
}

TEST_F(Project, GamePlanListAndCurrentWeek) {
  project_->AddGamePlan(100);
  project_->AddGamePlan(200);
  project_->SetCurrentGamePlanIndex(1);
  EXPECT_EQ(project_->GetCurrentGamePlan()->weekDate, 200);
  // Removing a week does not adjust the current index. It stays 1 while one week is left, so there
  // is no current game plan until the index is set again.
  project_->RemoveGamePlan(0);
  project_->RemoveGamePlan(4);
  EXPECT_EQ(project_->GetGamePlanCount(), 1);
  EXPECT_EQ(project_->GetCurrentGamePlan(), nullptr) << "the index now lies past the list";
  EXPECT_EQ(project_->GetGamePlan(-1), nullptr);
}

// Each of the four weeks holds sections "A<week>" and "B<week>"; the copies
// come after what a week held.
TEST_F(Project, GamePlanSectionsAreCopiedToTheNextOrEveryOtherWeek) {
  using CopyTo = CVELMProject::CopyTo;
  using Weeks = std::vector<std::vector<std::string>>;
  struct Case {
    const char* name;
    int shown;
    // The position of the section to copy; without a value, the whole week is copied.
    std::optional<int> section;
    CopyTo weeks;
    Weeks expected;
  };
  // Tracing the third case: week index 2 is shown, so its section 0, "A2", is appended to weeks 0,
  // 1 and 3 and not to itself. From the last week, copying to the next week has no destination and
  // changes nothing.
  const Case cases[] = {
      {"week 1, its second section to the next week", 0, 1, CopyTo::NextWeek,
       {{"A0", "B0"}, {"A1", "B1", "B0"}, {"A2", "B2"}, {"A3", "B3"}}},
      {"week 1, all sections to the next week", 0, std::nullopt, CopyTo::NextWeek,
       {{"A0", "B0"}, {"A1", "B1", "A0", "B0"}, {"A2", "B2"}, {"A3", "B3"}}},
      {"week 3, a section to all weeks", 2, 0, CopyTo::AllOtherWeeks,
       {{"A0", "B0", "A2"}, {"A1", "B1", "A2"}, {"A2", "B2"}, {"A3", "B3", "A2"}}},
      {"the last week to the next week", 3, std::nullopt, CopyTo::NextWeek,
       {{"A0", "B0"}, {"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}},
      {"the last week, all sections to all weeks", 3, std::nullopt, CopyTo::AllOtherWeeks,
       {{"A0", "B0", "A3", "B3"}, {"A1", "B1", "A3", "B3"}, {"A2", "B2", "A3", "B3"}, {"A3", "B3"}}},
  };
  for (const Case& c : cases) {
    // The cases share one project, so each starts from an empty list; copies from the case before
    // would otherwise be counted again.
    project_->RemoveAllGamePlans();
    for (int week = 0; week < 4; ++week) {
      CGamePlan& plan = *project_->AddGamePlan(week);
      for (const char* name : {"A", "B"}) plan.AddSection()->name = name + std::to_string(week);
    }
    // The copy takes its source from the current game plan, so the index has to be set first.
    project_->SetCurrentGamePlanIndex(c.shown);
    project_->CopyGamePlanSections(c.section, false, c.weeks);
    Weeks names;
    for (int week = 0; week < 4; ++week) {
      names.emplace_back();
      const CGamePlan& plan = *project_->GetGamePlan(week);
      for (int s = 0; s < plan.GetSectionCount(); ++s) names.back().push_back(plan.GetSection(s)->name);
    }
    EXPECT_EQ(names, c.expected) << c.name;
    // Copying to other weeks must not change the week the user is looking at.
    EXPECT_EQ(project_->GetCurrentGamePlanIndex(), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace velm
