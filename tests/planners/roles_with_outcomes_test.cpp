// The Roles Capture grid's model: titles beside outcomes, one row each,
// typed in place and never deleted by clearing.
#include "planners/roles_with_outcomes.h"

#include <gtest/gtest.h>

#include "core/linked_outcome.h"
#include "core/plan.h"
#include "platform/clock.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"
#include "tests/support/typed_edit.h"

namespace velm {
namespace {

constexpr int kRole = static_cast<int>(RolesColumn::Role);
constexpr int kOutcome = static_cast<int>(RolesColumn::Outcome);

struct Display {
  bool nickNames = false;
  bool indicators = true;
};

class RolesWithOutcomesTest : public testing::Test {
 protected:
  RolesWithOutcomesTest()
      : week_(plan_.weeks.IndexedWeek(MakeLocalTime(2024, 3, 10), plan_)),
        model_(plan_, week_, display_, services_, week_.GetDate()) {}

  std::string Shown(int s, int c, int i, Display display = {}, bool forEdit = false) {
    nickNames_ = display.nickNames ? 1 : 0;
    display_.indicators = display.indicators;
    return model_.Text({s, c, i}, forEdit).value_or("(none)");
  }
  // Sets just the nick name switch; the indicators stay as the last call to Shown left them.
  Refresh Type(int s, int c, int i, const std::string& text, bool nickNames) {
    nickNames_ = nickNames ? 1 : 0;
    return model_.EndEdit({s, c, i}, text).refresh;
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2024, 3, 12, 9)};
  Plan plan_;
  CWeekPage& week_;
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
  test::ScriptedGridServices services_;
  RolesWithOutcomes model_;
};

TEST_F(RolesWithOutcomesTest, AnEmptyWeekShowsOneEmptySectionOnScreenAndNoneInPrint) {
  EXPECT_EQ(model_.SectionCount(false), 1);
  EXPECT_EQ(model_.SectionCount(true), 0);
  EXPECT_EQ(model_.ItemCount(0, kRole, false), 1);
  EXPECT_EQ(model_.ItemCount(0, kOutcome, false), 1);
  EXPECT_EQ(model_.Color({0, kRole, 0}), kPaletteWhite);
  EXPECT_EQ(model_.Color({0, kOutcome, 0}), kPalettePaleYellow);
  EXPECT_EQ(Shown(0, kRole, 0), "(none)");
}

TEST_F(RolesWithOutcomesTest, TypedOutcomesStayWhenCleared) {
  EXPECT_EQ(Type(0, kOutcome, 0, "", false), Refresh::None);
  // The role is made together with its first outcome, so section 0 then holds it and item 1 is the
  // row for the next outcome.
  EXPECT_EQ(Type(0, kOutcome, 0, "Call Mum every Sunday", false), Refresh::Section);
  ASSERT_EQ(week_.GetRoleCount(), 1);
  CWeekRole& role = *week_.GetRoleAt(0);
  EXPECT_EQ(role.GetOutcomeAt(0)->nickName, "Call Mum every Sunday");
  EXPECT_EQ(Type(0, kOutcome, 1, "Fix the bike", true), Refresh::FromCell);
  EXPECT_EQ(role.GetOutcomeAt(1)->text, "Fix the bike") << "a nick name fills an empty outcome text";
  // On screen there are two outcomes and the row for a new one. Print leaves that row out, and
  // likewise the empty section after the role.
  EXPECT_EQ(model_.ItemCount(0, kOutcome, false), 3);
  EXPECT_EQ(model_.ItemCount(0, kOutcome, true), 2);
  EXPECT_EQ(model_.SectionCount(false), 2);
  EXPECT_EQ(model_.SectionCount(true), 1);

  // The emptied outcome keeps its row, so nothing below it moves and showing one cell afresh is
  // enough.
  EXPECT_EQ(Type(0, kOutcome, 0, "", false), Refresh::Cell);
  ASSERT_EQ(role.GetOutcomeCount(), 2);
  EXPECT_EQ(role.GetOutcomeAt(0)->text, "");
  EXPECT_EQ(Type(0, kRole, 0, "Family", false), Refresh::Cell);
  EXPECT_EQ(Shown(0, kRole, 0), "Family");
  Type(0, kRole, 0, "", false);
  EXPECT_EQ(week_.GetRoleCount(), 1) << "a cleared title keeps the role";
}

// Each edit asks the grid to show afresh only what it changed, one after the
// other over the same week.
TEST_F(RolesWithOutcomesTest, AnEndedEditRefreshesOnlyWhatItChanged) {
  // The order matters, as each edit builds on the ones before. The first makes role 0 without
  // outcomes, so its item 0 is still the row for a new one and the second edit adds an outcome
  // there. The third finds that outcome in the same cell and refreshes the cell alone. Sections 1
  // and 2 are each the empty one at the time they are typed into.
  const test::RefreshingEdit<int> edits[] = {
      {"a title typed into the empty section", 0, kRole, 0, "Family", Refresh::Section},
      {"an outcome typed into the row for a new one", 0, kOutcome, 0, "Call Mum", Refresh::FromCell},
      {"an outcome's text", 0, kOutcome, 0, "Call Mum on Sundays", Refresh::Cell},
      {"a title", 0, kRole, 0, "Home", Refresh::Cell},
      {"an outcome typed into the empty section", 1, kOutcome, 0, "Ship v2", Refresh::Section},
      {"nothing typed into the empty section", 2, kRole, 0, "", Refresh::None},
  };
  for (const auto& edit : edits) {
    EXPECT_EQ(Type(edit.s, edit.column, edit.i, edit.text, false), edit.refresh) << edit.name;
  }
  EXPECT_EQ(week_.GetRoleCount(), 2);
}

TEST_F(RolesWithOutcomesTest, ALinkedOutcomeIsMarkedButEditedByItsStoredText) {
  CVELMBlock& block = *week_.AddNewBlock(plan_);
  CRoleOutcome& outcome = LinkedOutcome::AddRoleFor(week_, block.id);
  outcome.text = "Ship v2";
  outcome.nickName = "Ship";
  EXPECT_EQ(Shown(0, kOutcome, 0), "(C) Ship v2");
  EXPECT_EQ(Shown(0, kOutcome, 0, {true, true}), "(C) Ship");
  EXPECT_EQ(Shown(0, kOutcome, 0, {false, false}), "Ship v2");
  // Editing starts from the unmarked text; from the displayed one, "(C) Ship v2!" would be stored.
  const std::string edited = Shown(0, kOutcome, 0, {}, true) + "!";
  Type(0, kOutcome, 0, edited, false);
  EXPECT_EQ(outcome.text, "Ship v2!");
  // The test never sets the block's own texts, so both values came over with the edit: the new
  // text, and also the nick name, which the typing itself did not touch.
  EXPECT_EQ(block.outcome, "Ship v2!");
  EXPECT_EQ(block.nickName, "Ship");

  outcome.done = true;
  EXPECT_EQ(model_.Color({0, kOutcome, 0}), kPaletteGrey);
  // Being done closes the outcome alone. The role's title stays open, and item 1, the row for a
  // new outcome, keeps its pale yellow.
  EXPECT_FALSE(model_.Enabled({0, kOutcome, 0}));
  EXPECT_TRUE(model_.Enabled({0, kRole, 0}));
  EXPECT_EQ(model_.Color({0, kOutcome, 1}), kPalettePaleYellow);
}

}  // namespace
}  // namespace velm
