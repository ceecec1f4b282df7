/*
 * Checks how a project's blocks are labelled, how typed outcomes and nick names fill each other,
 * and how durations add up to text. The tests build blocks and actions through the fixture, which
 * puts them into plan_ and links the blocks to project_, then call the free functions under test
 * with both. Durations are in seconds.
 */
#include "projects/block_titles.h"

#include <gtest/gtest.h>

#include "core/block_outcome.h"
#include "core/plan.h"
#include "projects/project_totals.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

class BlockTitles : public testing::Test {
 protected:
  // The returned reference is used after later calls, so earlier blocks must keep their place
  // while new ones are added.
  CVELMBlock& AddBlock(const std::string& outcome, const std::string& nickName) {
    CVELMBlock& block = *project_.AddNewBlock(plan_.blocks, false);
    block.outcome = outcome;
    block.nickName = nickName;
    return block;
  }
  CAction& AddAction(CVELMBlock& block, TimeSpan duration, bool must) {
    CAction& action = *block.AddNewAction(plan_.actions);
    action.defaultDuration = duration;
    action.must = must;
    return action;
  }

  // Declared first, so the zone is set before the plan and project exist and outlasts them.
  test::ScopedTimeZone zone_{test::kNewYork};
  Plan plan_;
  CVELMProject project_;
};

TEST_F(BlockTitles, ComposedTitlesCarryDateLeverageAndTheKeyResultMark) {
  struct Case {
    const char* name;
    bool hasDate;
    const char* leverage;
    bool keyResult;
    const char* full;
    const char* nick;
  };
  const Case cases[] = {
      {"date and leverage", true, "phone", false, "(3/3-phone) Call the bank about it", "(3/3-phone) Call"},
      {"key result", true, "phone", true, " {KR} (3/3-phone) Call the bank about it", " {KR} (3/3-phone) Call"},
      {"no date", false, "phone", false, "(-phone) Call the bank about it", "(-phone) Call"},
      {"nothing", false, "", false, "(-) Call the bank about it", "(-) Call"},
      {"rich leverage", false, "{\\rtf1 JD}", false, "(-JD) Call the bank about it", "(-JD) Call"},
  };
  // Blocks pile up in the one project, so each pass composes the earlier ones again, but only the
  // newest is checked.
  for (const Case& c : cases) {
    CVELMBlock& block = AddBlock("Call the bank about it", "Call");
    block.hasDate = c.hasDate;
    // Set in every row, so it is hasDate alone that leaves 3/3 out of the label.
    block.byWhen = MakeLocalTime(1999, 3, 3, 17);
    block.leverage = c.leverage;
    block.keyResult = c.keyResult;
    ComposeProjectTitles(project_, plan_.blocks);
    EXPECT_EQ(block.numberedFullLabel, c.full) << c.name;
    EXPECT_EQ(block.numberedNickLabel, c.nick) << c.name;
    EXPECT_EQ(block.outcome, "Call the bank about it") << c.name << ": the stored text keeps no mark";
  }
}

TEST_F(BlockTitles, AnOutcomeCellShowsTheKeyResultMarkOnlyWhileIndicatorsShow) {
  CVELMBlock& block = AddBlock("Win the bid", "Bid");
  EXPECT_EQ(ShownOutcomeText(block, false, true), "Win the bid");
  block.keyResult = true;
  EXPECT_EQ(ShownOutcomeText(block, false, true), " {KR} Win the bid");
  EXPECT_EQ(ShownOutcomeText(block, true, true), " {KR} Bid");
  EXPECT_EQ(ShownOutcomeText(block, false, false), "Win the bid");
}

TEST_F(BlockTitles, TypedOutcomesFollowTheNickNameRule) {
  // Ten characters over the 50 that a nick name takes from a longer outcome.
  const std::string longText(60, 'x');
  CVELMBlock& typed = AddBlock("", "");
  SetTypedOutcome(typed, longText, false);
  EXPECT_EQ(typed.outcome, longText);
  EXPECT_EQ(typed.nickName, std::string(50, 'x')) << "the first 50 characters";
  SetTypedOutcome(typed, "Changed", false);
  EXPECT_EQ(typed.nickName, std::string(50, 'x')) << "a nick name once given stays";

  CVELMBlock& nick = AddBlock("", "");
  SetTypedOutcome(nick, "Short", true);
  EXPECT_EQ(nick.nickName, "Short");
  EXPECT_EQ(nick.outcome, "Short") << "an empty outcome takes the nick name";
  SetTypedOutcome(nick, "Shorter", true);
  EXPECT_EQ(nick.outcome, "Short");

  CVELMBlock& rich = AddBlock("", "");
  SetTypedOutcome(rich, "{\\rtf1 Plain {\\b bold}}", false);
  EXPECT_EQ(rich.nickName, "Plain bold");
}

TEST_F(BlockTitles, TotalsCountBlocksOrActionsByTheirDefaultDurations) {
  CVELMBlock& first = AddBlock("A", "A");
  // 26 hours here and 30 minutes in the second block give 1d2h30m; the actions' own durations play
  // no part in that sum.
  first.defaultDuration = kSecondsPerDay + 2 * kSecondsPerHour;
  AddAction(first, 30 * 60, true);
  AddAction(first, 90 * 60, false);
  CVELMBlock& second = AddBlock("B", "B");
  second.defaultDuration = 30 * 60;
  AddAction(second, kSecondsPerHour, true);
  // An id for which no block was added; the totals must pass over it.
  project_.blockIds.push_back(999);

  EXPECT_EQ(TotalTimeText(ProjectBlocksTime(project_, plan_.blocks)), "Total Time: 1d2h30m");
  EXPECT_EQ(TotalTimeText(0), "Total Time: 0m");
  // 30 and 90 minutes make 2h0m, of which only the 30 are must. The second block's hour brings the
  // project to 3h0m and 1h30m.
  EXPECT_EQ(TotalsLine(BlockActionTotals(first, plan_.actions)), "Total Est. Time: 2h0m     Total Must Time: 30m");
  const ActionTotals all = ProjectActionTotals(project_, plan_.blocks, plan_.actions);
  EXPECT_EQ(EstimatedTimeText(all), "Total Est. Time: 3h0m");
  EXPECT_EQ(MustTimeText(all), "Total Must Time: 1h30m");
}

}  // namespace
}  // namespace velm
