// The printed form of a week's roles: a row per outcome beside its role's
// title, an empty row for a role without outcomes.
#include "planners/roles_print_rows.h"

#include <gtest/gtest.h>

#include "core/week_page.h"

namespace velm {
namespace {

using enum RolesPrintRows::Column;

// Needs a week but no plan, because the printed rows are read from the roles themselves. Text sets
// the nick name switch and reads one cell, with "(none)" for a cell without text.
class RolesPrintRowsTest : public testing::Test {
 protected:
  CRoleOutcome& AddOutcome(CWeekRole& role, const std::string& text, std::initializer_list<const char*> actions) {
    CRoleOutcome& outcome = role.AddOutcome();
    outcome.text = text;
    // Three characters, so "Shi" can't be mistaken for the full "Ship v2".
    outcome.nickName = text.substr(0, 3);
    outcome.purpose = "for " + text;
    for (const char* action : actions) outcome.AddAction().text = action;
    return outcome;
  }
  std::string Text(int s, int c, int i, bool nickNames = false) {
    // Must be set before the text is read: display_ was made from this field and follows its
    // current value.
    nickNames_ = nickNames ? 1 : 0;
    // The fallback keeps a cell without text apart from one whose text is empty; the first prints
    // "(none)", the second "".
    return Rows().Text({s, c, i}, false).value_or("(none)");
  }
  RolesPrintRows Rows() const { return RolesPrintRows(week_, display_); }

  CWeekPage week_{0};
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
};

TEST_F(RolesPrintRowsTest, EveryOutcomeIsARowAndARoleWithoutOutcomesAnEmptyOne) {
  CWeekRole& work = week_.AddRole();
  work.title = "Work";
  AddOutcome(work, "Ship v2", {});
  AddOutcome(work, "Hire", {"Post", "Interview", "Offer"}).must = true;
  week_.AddRole().title = "Home";
  const RolesPrintRows rows = Rows();
  // Sections count outcomes, not roles: two for Work and one empty row for Home.
  ASSERT_EQ(rows.SectionCount(true), 3);

  EXPECT_EQ(Text(0, kRole, 0), "Work");
  EXPECT_EQ(Text(1, kRole, 0), "Work") << "the title beside each of its outcomes";
  EXPECT_EQ(Text(0, kOutcome, 0), "Ship v2");
  EXPECT_EQ(Text(0, kOutcome, 0, true), "Shi");
  // The number is the outcome's place in its role, and the star marks a must.
  EXPECT_EQ(Text(1, kOutcomeNumber, 0), "2*");
  EXPECT_EQ(Text(1, kPurpose, 0), "for Hire");
  // Without actions the action cell has no text at all, while its number cell has an empty one.
  EXPECT_EQ(Text(0, kAction, 0), "(none)");
  EXPECT_EQ(Text(0, kActionNumber, 0), "");
  EXPECT_EQ(Text(2, kRole, 0), "(none)") << "a role without outcomes prints no title";
  EXPECT_EQ(Text(2, kOutcome, 0), "(none)");

  for (int c = kRole; c <= kPurpose; ++c) {
    // Just the two action columns grow with the actions, three for "Hire". The others hold one
    // item, and so do the action columns of a row without actions; a section past the end has
    // none.
    const int actions = c == kActionNumber || c == kAction ? 3 : 1;
    EXPECT_EQ(rows.ItemCount(1, c, true), actions) << c;
    EXPECT_EQ(rows.ItemCount(0, c, true), 1) << c;
    EXPECT_EQ(rows.ItemCount(2, c, true), 1) << c;
    EXPECT_EQ(rows.ItemCount(3, c, true), 0) << c;
  }
  EXPECT_EQ(Text(1, kAction, 2), "Offer");
  EXPECT_EQ(Text(1, kActionNumber, 2), "3");
}

TEST_F(RolesPrintRowsTest, ColoursGreyOnlyWhatADoneLinkedOutcomeClosed) {
  CWeekRole& role = week_.AddRole();
  CRoleOutcome& linked = AddOutcome(role, "Ship v2", {"Notes", "Test"});
  linked.linked = true;
  // Done in the linked outcome and done in the unlinked one below: the same mark greys the first
  // action and leaves the second white.
  linked.GetActionAt(1)->done = true;
  AddOutcome(role, "Hire", {"Post"}).GetActionAt(0)->done = true;
  week_.AddRole();
  const RolesPrintRows rows = Rows();
  struct Case {
    const char* name;
    int s, c, i;
    ColorRef color;
  };
  // Section 0 is the linked outcome, 1 the unlinked one, 2 the role without outcomes and 3 lies
  // past the end, where the colour falls back to white.
  const Case open[] = {
      {"role", 0, kRole, 0, kPaletteWhite},
      {"outcome", 0, kOutcome, 0, kPalettePaleYellow},
      {"outcome number", 0, kOutcomeNumber, 0, kPalettePaleYellow},
      {"open action", 0, kAction, 0, kPaletteWhite},
      {"done action of the linked outcome", 0, kActionNumber, 1, kPaletteGrey},
      {"done action of an unlinked outcome", 1, kAction, 0, kPaletteWhite},
      {"empty role's outcome", 2, kOutcome, 0, kPalettePaleYellow},
      {"empty role's purpose", 2, kPurpose, 0, kPalettePaleYellow},
      {"empty role's action", 2, kAction, 0, kPaletteWhite},
      {"no such section", 3, kOutcome, 0, kPaletteWhite},
  };
  for (const Case& c : open) EXPECT_EQ(rows.Color({c.s, c.c, c.i}), c.color) << c.name;
  // Set after rows was made, so the colours below must be read from the week at the time of the
  // call.
  linked.done = true;
  // A done linked outcome greys its whole row, even action 0, which is itself still open. The
  // role's title stays white because it belongs to the role and not to the outcome.
  for (const int c : {kOutcomeNumber, kOutcome, kPurpose, kAction}) EXPECT_EQ(rows.Color({0, c, 0}), kPaletteGrey) << c;
  EXPECT_EQ(rows.Color({0, kRole, 0}), kPaletteWhite);
}

}  // namespace
}  // namespace velm
