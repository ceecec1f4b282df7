// The Roles Capture with Actions grid's model: its rows level with each
// outcome, colours, edits and number pop-ups, and linked outcomes keeping
// their blocks in step.
#include "planners/roles_with_actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/action.h"
#include "core/linked_outcome.h"
#include "core/numbering.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/planners/action_lines.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"

namespace velm {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Column = RolesColumn;
using Kind = ActionRow::Kind;

constexpr ColorRef kWhite = kPaletteWhite;
constexpr ColorRef kBlack = kPaletteBlack;
constexpr ColorRef kGrey = kPaletteGrey;
constexpr ColorRef kDark = kPaletteDarkGrey;
constexpr ColorRef kYellow = kPalettePaleYellow;

// Drives the model through its cells without a widget: Type ends an edit, Text and Color read a
// cell back. Members are built in the order they are declared, so the time zone and the clock come
// before the week, and the week, the display settings and the services come before the model that
// takes them.
class RolesWithActionsTest : public testing::Test {
 protected:
  RolesWithActionsTest()
      : week_(plan_.weeks.IndexedWeek(MakeLocalTime(2024, 3, 10), plan_)),
        model_(plan_, week_, display_, services_, week_.GetDate()) {}

  static GridCell Cell(int s, Column column, int i) { return {s, static_cast<int>(column), i}; }
  // Sets the display mode first because it decides whether an outcome's typed text lands in text
  // or in nickName. EndEdit is called directly, without asking Enabled, so typing into a closed
  // cell is not caught here.
  Refresh Type(int s, Column column, int i, const std::string& text, bool nickNames = false) {
    nickNames_ = nickNames ? 1 : 0;
    return model_.EndEdit(Cell(s, column, i), text).refresh;
  }
  // By full text, as the grid shows outcomes unless switched.
  std::optional<std::string> Text(int s, Column column, int i, bool forEdit = false) {
    nickNames_ = 0;
    return model_.Text(Cell(s, column, i), forEdit);
  }
  std::string Shown(int s, Column column, int i, bool forEdit = false) {
    return Text(s, column, i, forEdit).value_or("(none)");
  }
  int Items(int s, Column column) { return model_.ItemCount(s, static_cast<int>(column), false); }
  ColorRef Color(int s, Column column, int i) { return model_.Color(Cell(s, column, i)); }
  bool Enabled(int s, Column column, int i) { return model_.Enabled(Cell(s, column, i)); }
  // What a click on a "Pri" cell leads to: the refusal's text, "menu" or nothing.
  std::string NumberClick(int s, Column column, int i) {
    const std::string refusal = model_.RefuseMenu(Cell(s, column, i)).message;
    if (!refusal.empty()) return refusal;
    return model_.CellMenu(Cell(s, column, i)) ? "menu" : "";
  }
  // Fills both texts, so clearing one through the grid leaves the other behind. Actions are named
  // by position from 1: "C" with 3 actions gets C1, C2 and C3.
  CRoleOutcome& AddOutcome(CWeekRole& role, const std::string& text, int actions) {
    CRoleOutcome& outcome = role.AddOutcome();
    outcome.text = text;
    outcome.nickName = text;
    for (int k = 1; k <= actions; ++k) outcome.AddAction().text = text + std::to_string(k);
    return outcome;
  }
  // A block of the week with the untitled role whose one outcome stands for it.
  CRoleOutcome& LinkedPair(const std::string& text, std::initializer_list<const char*> actions) {
    // The block comes first because the role is made for its id. Both sides then get the same
    // texts and the same actions in the same order, since the model pairs actions by position. The
    // index is rebuilt once the block is complete.
    CVELMBlock& block = *week_.AddNewBlock(plan_);
    CRoleOutcome& outcome = LinkedOutcome::AddRoleFor(week_, block.id);
    block.outcome = outcome.text = text;
    block.nickName = outcome.nickName = text;
    for (const char* action : actions) {
      block.AddNewAction(plan_.actions)->text = action;
      outcome.AddAction().text = action;
    }
    week_.RebuildIndex(plan_);
    return outcome;
  }
  // Dereferences the result unchecked, so the outcome must be linked to a block that the plan
  // still has.
  CVELMBlock& BlockOf(const CRoleOutcome& outcome) { return *plan_.blocks.FindBlock(outcome.linkedBlockId); }
  static test::ActionLines Actions(const CRoleOutcome& outcome) { return test::ActionLinesOf(outcome); }
  test::ActionLines Actions(const CVELMBlock& block) { return test::ActionLinesOf(block, plan_.actions); }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  CWeekPage& week_;
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
  test::ScriptedGridServices services_;
  RolesWithActions model_;
};

TEST_F(RolesWithActionsTest, AnEmptyWeekShowsOneEmptySection) {
  EXPECT_EQ(model_.SectionCount(false), 1);
  struct Case {
    Column column;
    int items;
    ColorRef color;
    bool enabled;
  };
  const Case cases[] = {
      {Column::LeftEdge, 1, kBlack, false},     {Column::Role, 1, kWhite, true},
      {Column::ActionNumber, 1, kWhite, true},  {Column::Action, 1, kWhite, true},
      {Column::OutcomeNumber, 1, kWhite, true}, {Column::Outcome, 1, kYellow, true},
      {Column::Purpose, 1, kYellow, true},      {Column::RightEdge, 1, kBlack, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.column));
    EXPECT_EQ(Items(0, c.column), c.items);
    EXPECT_EQ(Color(0, c.column, 0), c.color);
    EXPECT_EQ(Enabled(0, c.column, 0), c.enabled);
    EXPECT_EQ(Text(0, c.column, 0), std::nullopt);
  }
}

TEST_F(RolesWithActionsTest, EachOutcomeHasItsBlockOfActionRows) {
  CWeekRole& role = week_.AddRole();
  role.title = "Work";
  AddOutcome(role, "A", 0);
  AddOutcome(role, "B", 1);
  AddOutcome(role, "C", 3);
  // An outcome takes its actions, a row for a new action and a separator, with a filler added when
  // it has no action. A takes 3 rows, B 3 and C 5, and the closing row makes 12. The outcome
  // column has an item and a separator for each of the three, plus one item for a new outcome: 7.
  ASSERT_EQ(Items(0, Column::Action), 12);
  ASSERT_EQ(Items(0, Column::Outcome), 7);
  EXPECT_EQ(Items(0, Column::Role), 1);

  struct Row {
    Kind kind;
    int outcome;
    const char* text;
    ColorRef color;
  };
  const Row rows[] = {
      {Kind::NewAction, 0, "(none)", kWhite}, {Kind::Filler, 0, "(none)", kDark},
      {Kind::Separator, 0, "(none)", kDark},  {Kind::Action, 1, "B1", kWhite},
      {Kind::NewAction, 1, "(none)", kWhite}, {Kind::Separator, 1, "(none)", kDark},
      {Kind::Action, 2, "C1", kWhite},        {Kind::Action, 2, "C2", kWhite},
      {Kind::Action, 2, "C3", kWhite},        {Kind::NewAction, 2, "(none)", kWhite},
      {Kind::Separator, 2, "(none)", kDark},  {Kind::Closing, -1, "(none)", kWhite},
  };
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("action row " + std::to_string(i));
    const ActionRow row = model_.LocateActionRow(0, i);
    EXPECT_EQ(row.kind, rows[i].kind);
    EXPECT_EQ(row.outcome, rows[i].outcome);
    EXPECT_EQ(Shown(0, Column::Action, i), rows[i].text);
    EXPECT_EQ(Color(0, Column::Action, i), rows[i].color);
    EXPECT_EQ(Color(0, Column::ActionNumber, i), rows[i].color);
    EXPECT_EQ(Enabled(0, Column::Action, i), rows[i].color != kDark);
  }
  EXPECT_EQ(Shown(0, Column::ActionNumber, 8), "3");

  const char* outcomes[] = {"A", "(none)", "B", "(none)", "C", "(none)", "(none)"};
  // Even items are outcomes, or at 6 the row for a new one, and odd items are separators. Outcome
  // k therefore stands at item 2k: C, with index 2, is item 4.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("outcome item " + std::to_string(i));
    EXPECT_EQ(Shown(0, Column::Outcome, i), outcomes[i]);
    EXPECT_EQ(Color(0, Column::Outcome, i), i % 2 ? kDark : kYellow);
    EXPECT_EQ(Color(0, Column::OutcomeNumber, i), i % 2 ? kDark : kWhite);
  }
  EXPECT_EQ(Shown(0, Column::OutcomeNumber, 4), "3");
  EXPECT_EQ(Shown(0, Column::Role, 0), "Work");
}

TEST_F(RolesWithActionsTest, AnActionTypedIntoTheEmptySectionMakesARoleAndAnOutcome) {
  // Ending an edit with nothing typed must not create a role, or a mere visit to the cell would
  // leave an empty one behind.
  EXPECT_EQ(Type(0, Column::Action, 0, ""), Refresh::None);
  EXPECT_EQ(week_.GetRoleCount(), 0);
  EXPECT_EQ(Type(0, Column::Action, 0, "Call"), Refresh::Section);
  ASSERT_EQ(week_.GetRoleCount(), 1);
  const CWeekRole& role = *week_.GetRoleAt(0);
  EXPECT_EQ(role.title, "");
  ASSERT_EQ(role.GetOutcomeCount(), 1);
  EXPECT_EQ(role.GetOutcomeAt(0)->text, "");
  EXPECT_EQ(role.GetOutcomeAt(0)->nickName, "");
  EXPECT_THAT(Actions(*role.GetOutcomeAt(0)), ElementsAre(Pair("Call", "1")));
  EXPECT_EQ(model_.SectionCount(false), 2);

  Type(0, Column::Action, 4, "Write");
  ASSERT_EQ(role.GetOutcomeCount(), 2) << "the closing row starts another outcome";
  EXPECT_THAT(Actions(*role.GetOutcomeAt(1)), ElementsAre(Pair("Write", "1")));
  EXPECT_EQ(Type(1, Column::Role, 0, "Home"), Refresh::Section);
  EXPECT_EQ(week_.GetRoleAt(1)->title, "Home");
  EXPECT_EQ(Type(1, Column::Role, 0, "House"), Refresh::Section);
  EXPECT_EQ(week_.GetRoleAt(1)->title, "House");
}

TEST_F(RolesWithActionsTest, ClearingAnOutcomeDeletesItOnlyWhenNothingElseIsLeft) {
  CWeekRole& role = week_.AddRole();
  for (const char* text : {"A", "B", "C"}) AddOutcome(role, text, 0);
  // B loses its nick name first, so clearing its text leaves nothing and it goes. C then moves up
  // from item 4 to item 2 and from number 3 to number 2.
  role.GetOutcomeAt(1)->nickName.clear();
  EXPECT_EQ(Type(0, Column::Outcome, 2, ""), Refresh::Section);
  ASSERT_EQ(role.GetOutcomeCount(), 2);
  EXPECT_EQ(role.GetOutcomeAt(1)->text, "C");
  EXPECT_EQ(role.GetOutcomeAt(1)->FormatNumber(), "2") << "the outcomes after it are renumbered";

  Type(0, Column::Outcome, 2, "");
  ASSERT_EQ(role.GetOutcomeCount(), 2) << "its nick name keeps it";
  EXPECT_EQ(role.GetOutcomeAt(1)->text, "");
  EXPECT_EQ(role.GetOutcomeAt(1)->nickName, "C");

  role.GetOutcomeAt(0)->purpose = "Why";
  role.GetOutcomeAt(0)->nickName.clear();
  Type(0, Column::Outcome, 0, "");
  EXPECT_EQ(role.GetOutcomeCount(), 2) << "its purpose keeps it";

  // C's nick name is the last thing it has, so C goes first, while it is still item 2. The
  // remaining edits empty A, whose purpose must be cleared as well.
  Type(0, Column::Outcome, 2, "", true);
  Type(0, Column::Outcome, 0, "", true);
  Type(0, Column::Purpose, 0, "");
  Type(0, Column::Outcome, 0, "");
  EXPECT_EQ(week_.GetRoleCount(), 0) << "an untitled role goes with its last outcome";
}

TEST_F(RolesWithActionsTest, TypingAnOutcomeFillsTheOtherTextWhileItIsEmpty) {
  // In the nick name view the typed text goes to nickName and fills the empty text as well. Typing
  // "Run" afterwards leaves the text alone, because it is no longer empty.
  Type(0, Column::Outcome, 0, "Marathon", true);
  CRoleOutcome& outcome = *week_.GetRoleAt(0)->GetOutcomeAt(0);
  EXPECT_EQ(outcome.nickName, "Marathon");
  EXPECT_EQ(outcome.text, "Marathon");
  Type(0, Column::Outcome, 0, "Run", true);
  EXPECT_EQ(outcome.text, "Marathon") << "a full text is kept";
  EXPECT_EQ(Shown(0, Column::Outcome, 0), "Marathon");

  // The braces and the control word are formatting, so the plain text is 60 letters. The outcome
  // keeps the whole string, while the nick name takes 50 letters without the formatting.
  const std::string rich = "{\\rtf1 " + std::string(60, 'x') + "}";
  Type(0, Column::Outcome, 2, rich);
  const CRoleOutcome& second = *week_.GetRoleAt(0)->GetOutcomeAt(1);
  EXPECT_EQ(second.text, rich);
  EXPECT_EQ(second.nickName, std::string(50, 'x')) << "the first 50 plain characters";
  Type(0, Column::Purpose, 4, "Health");
  EXPECT_EQ(week_.GetRoleAt(0)->GetOutcomeAt(2)->purpose, "Health") << "a purpose starts an outcome too";
}

TEST_F(RolesWithActionsTest, ALinkedOutcomeShowsItsMarkButEditsItsStoredText) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {});
  EXPECT_EQ(Shown(0, Column::Outcome, 0), "(C) Ship v2");
  EXPECT_EQ(Shown(0, Column::Outcome, 0, true), "Ship v2") << "the editor opens on the stored text";
  display_.indicators = false;
  EXPECT_EQ(Shown(0, Column::Outcome, 0), "Ship v2") << "indicators off";
  display_.indicators = true;

  // Each edit starts from the text the editor gets. If that carried the mark, "(C) " would be
  // stored with the text, and once more by the next edit; two edits in a row must end at exactly
  // "Ship v2 now!".
  Type(0, Column::Outcome, 0, *Text(0, Column::Outcome, 0, true) + " now");
  Type(0, Column::Outcome, 0, *Text(0, Column::Outcome, 0, true) + "!");
  EXPECT_EQ(outcome.text, "Ship v2 now!");
  EXPECT_EQ(BlockOf(outcome).outcome, "Ship v2 now!");
  EXPECT_EQ(BlockOf(outcome).nickName, "Ship v2");
  Type(0, Column::Purpose, 0, "Customers");
  EXPECT_EQ(BlockOf(outcome).purpose, "Customers");
}

TEST_F(RolesWithActionsTest, ActionsOfALinkedOutcomePairWithTheBlocksByPosition) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {"Notes", "Test", "Release"});
  CVELMBlock& block = BlockOf(outcome);
  // Numbers with a gap: position 1 holds number 3.
  outcome.GetActionAt(1)->number = 3;
  outcome.GetActionAt(2)->number = 4;
  // Row 1 is the outcome's number 3 but the block's number 2. Matching by number would have
  // changed the block's "Release", its number 3; matching by position changes "Test".
  Type(0, Column::Action, 1, "Test twice");
  EXPECT_THAT(Actions(block), ElementsAre(Pair("Notes", "1"), Pair("Test twice", "2"), Pair("Release", "3")));

  // Row 3 is the new-action row below three actions. The block numbers its copy 4, following its
  // own 1 to 3 and not the outcome's numbers with the gap.
  Type(0, Column::Action, 3, "Announce");
  EXPECT_THAT(Actions(block).back(), Pair("Announce", "4"));
  EXPECT_EQ(outcome.GetActionAt(3)->text, "Announce");

  // Clearing an action's text deletes it on both sides and renumbers both from 1, which also
  // closes the gap in the outcome's numbers.
  Type(0, Column::Action, 0, "");
  EXPECT_THAT(Actions(outcome), ElementsAre(Pair("Test twice", "1"), Pair("Release", "2"), Pair("Announce", "3")));
  EXPECT_THAT(Actions(block), ElementsAre(Pair("Test twice", "1"), Pair("Release", "2"), Pair("Announce", "3")));
}

TEST_F(RolesWithActionsTest, AMustNumberReordersTheOutcomesActionsAndItsBlocks) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {"Notes", "Test", "Release"});
  EXPECT_EQ(NumberClick(0, Column::ActionNumber, 0), "menu");
  // The base added to 3 asks for a must number, shown with a star. "Notes" moves from first to
  // third and the other two move up. The block must end in the same order, or later edits would
  // pair the wrong actions.
  model_.RunCommand(Cell(0, Column::ActionNumber, 0), velm::kMustNumberBase + 3);
  EXPECT_THAT(Actions(outcome), ElementsAre(Pair("Test", "1"), Pair("Release", "2"), Pair("Notes", "3*")));
  EXPECT_THAT(Actions(BlockOf(outcome)), ElementsAre(Pair("Test", "1"), Pair("Release", "2"), Pair("Notes", "3*")));
  EXPECT_EQ(Shown(0, Column::ActionNumber, 2), "3*");

  CWeekRole& role = *week_.GetRoleAt(0);
  AddOutcome(role, "Hire", 0);
  // A plain number, without the base. Item 2 is "Hire", as item 1 is a separator; number 1 puts it
  // first and pushes "Ship v2" to 2.
  model_.RunCommand(Cell(0, Column::OutcomeNumber, 2), 1);
  EXPECT_EQ(role.GetOutcomeAt(0)->text, "Hire");
  EXPECT_EQ(role.GetOutcomeAt(1)->FormatNumber(), "2");
}

TEST_F(RolesWithActionsTest, NumberCellsWithoutTheirRecordRefuse) {
  const std::string needsOutcome = "You must enter an outcome first.";
  const std::string needsAction = "You must enter an action first.";
  // Section 0 is the titled role without outcomes, 1 the role with A and its action A1, and 2 the
  // empty section after them. In section 1 the action rows are A1, new action, separator and
  // closing.
  CWeekRole& titled = week_.AddRole();
  titled.title = "Empty";
  CWeekRole& role = week_.AddRole();
  AddOutcome(role, "A", 1);
  struct Case {
    const char* name;
    int s;
    Column column;
    int i;
    std::string click;
  };
  const Case cases[] = {
      {"outcome Pri of the empty section", 2, Column::OutcomeNumber, 0, needsOutcome},
      {"action Pri of the empty section", 2, Column::ActionNumber, 0, needsOutcome},
      {"the new-outcome row", 1, Column::OutcomeNumber, 2, needsOutcome},
      {"a separator", 1, Column::OutcomeNumber, 1, ""},
      {"the new-action row", 1, Column::ActionNumber, 1, needsAction},
      {"the closing row", 1, Column::ActionNumber, 3, needsAction},
      {"a role without outcomes", 0, Column::ActionNumber, 0, ""},
      {"an outcome", 1, Column::OutcomeNumber, 0, "menu"},
      {"an action", 1, Column::ActionNumber, 0, "menu"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberClick(c.s, c.column, c.i), c.click) << c.name;
  // The command is sent although the cell refuses its menu, so the model itself must hold back
  // when the row has no action. A1 keeps its number.
  EXPECT_EQ(model_.RunCommand(Cell(1, Column::ActionNumber, 1), 1).refresh, Refresh::None) << "no number applied";
  EXPECT_EQ(role.GetOutcomeAt(0)->GetActionAt(0)->FormatNumber(), "1");
}

TEST_F(RolesWithActionsTest, ADoneLinkedOutcomeIsGreyAndClosedToEdits) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {"Notes", "Test"});
  // The reference from LinkedPair is still used after this outcome is added, so outcomes must keep
  // their address when a role grows. The linked one fills action rows 0 to 3, which puts "Open1"
  // at row 4 and "Open" at outcome item 2.
  CRoleOutcome& open = AddOutcome(*week_.GetRoleAt(0), "Open", 1);
  open.done = true;
  outcome.GetActionAt(1)->done = true;
  EXPECT_EQ(Color(0, Column::Action, 0), kWhite);
  EXPECT_EQ(Color(0, Column::Action, 1), kGrey) << "a done action of a linked outcome";
  EXPECT_EQ(Color(0, Column::Action, 4), kWhite) << "an unlinked outcome is never greyed";
  EXPECT_EQ(Color(0, Column::Outcome, 2), kYellow);

  outcome.done = true;
  for (const Column column : {Column::OutcomeNumber, Column::Outcome, Column::Purpose}) {
    EXPECT_EQ(Color(0, column, 0), kGrey);
    EXPECT_FALSE(Enabled(0, column, 0));
  }
  // Rows 0 and 1 are the two actions and row 2 is the one for a new action, which closes along
  // with them.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Color(0, Column::Action, i), kGrey) << i;
    EXPECT_FALSE(Enabled(0, Column::ActionNumber, i)) << i;
  }
}

TEST_F(RolesWithActionsTest, ClearingALinkedOutcomeTakesItsBlockOffTheWeek) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {});
  // Kept before the edit, because clearing the text deletes the outcome and the reference must not
  // be read afterwards.
  const std::int32_t id = outcome.linkedBlockId;
  // With a nick name left, the outcome would survive the cleared text.
  outcome.nickName.clear();
  Type(0, Column::Outcome, 0, "");
  EXPECT_EQ(week_.GetRoleCount(), 0);
  EXPECT_EQ(week_.GetOrderCount(), 0);
  EXPECT_EQ(week_.GetBlockCount(), 0);
  EXPECT_NE(plan_.blocks.FindBlock(id), nullptr) << "the record stays in the block list";
}

TEST_F(RolesWithActionsTest, AnOutcomeWhoseBlockIsGoneIsEditedAlone) {
  CRoleOutcome& outcome = LinkedPair("Ship v2", {"Notes"});
  // The plan has no block with this id, so an edit finds nothing to carry over to and must still
  // change the outcome. BlockOf may not be called here.
  outcome.linkedBlockId = 999;
  Type(0, Column::Outcome, 0, "Hire");
  Type(0, Column::Action, 0, "Call");
  Type(0, Column::Action, 1, "Mail");
  EXPECT_EQ(outcome.text, "Hire");
  EXPECT_THAT(Actions(outcome), ElementsAre(Pair("Call", "1"), Pair("Mail", "2")));
}

}  // namespace
}  // namespace velm
