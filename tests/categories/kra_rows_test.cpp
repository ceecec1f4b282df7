// The horizon pane's rows: which must outcomes each tab shows, their
// numbers, marks and colours, and what typing and clearing a text does.
#include "categories/kra_rows.h"

#include <gtest/gtest.h>

#include "categories/horizon_tab.h"
#include "core/velm_doc.h"
#include "platform/clock.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_time_zone.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;

// One area holds one category, and selection_ names both, so that the rows, the tab rule and the
// sample projects all speak of the same place. The rows write the chosen must outcome back into
// selection_, which is how the tests see what is being worked on after an edit.
class HorizonRows : public testing::Test {
 protected:
  HorizonRows() {
    CImprovementArea& area = *doc_.GetAreaList().NewProfessional();
    area.name = "Practice";
    work_ = &area.NewCategory(0);
    work_->name = "Work";
    selection_ = {kProfessionalArea, area.id, work_->id};
  }

  // The horizon is set after creation because a new must outcome starts with its family's default,
  // which would otherwise decide the tab.
  CMustOutcome& Unassigned(const std::string& text, std::int32_t horizon) {
    PlanLinks links = doc_.GetAreaLinks();
    CMustOutcome& made = work_->NewMustOutcome(links);
    made.text = text;
    made.horizon = horizon;
    return made;
  }
  CMustOutcome& InKRA(CKeyResultArea& kra, const std::string& text, std::int32_t horizon) {
    PlanLinks links = doc_.GetAreaLinks();
    CMustOutcome& made = kra.NewMustOutcome(links);
    made.text = text;
    made.horizon = horizon;
    return made;
  }
  // A project of the category serving the must outcome, ending `days` from today.
  CVELMProject& EndingIn(const CMustOutcome& mustOutcome, int days, std::int32_t kraId = -1) {
    CVELMProject& project = NewSampleProject(doc_.GetProjectList(), "P", 1, selection_.areaId, work_->id);
    project.mustOutcomeId = mustOutcome.id;
    project.keyResultAreaId = kraId;
    project.start = AddDays(today_, days - 7);
    return project;
  }
  KRARows Rows() { return KRARows(doc_, selection_, CategoryFamily::Improvement, state_, {}, nullptr); }
  // Each row as "number text", printing or on screen.
  Lines Shown(int tab, bool printing = false) {
    state_.tab = tab;
    KRARows rows = Rows();
    Lines lines;
    for (int i = 0; i < rows.ItemCount(0, 0, printing); ++i) {
      if (printing) {
        lines.push_back(rows.Rows(true)[i].mustOutcome ? rows.Rows(true)[i].mustOutcome->text : "heading");
        continue;
      }
      lines.push_back(rows.Text({0, KRARows::kNumber, i}, false).value_or("-") + " " +
                      rows.Text({0, KRARows::kText, i}, false).value_or("-"));
    }
    return lines;
  }
  // Asks the tab rule directly, without building rows. The loop needs the four horizons to be
  // consecutive values, from the shortest to the longest.
  std::vector<int> TabsOf(const CMustOutcome& mustOutcome, std::int32_t kraId = -1) {
    std::vector<int> tabs;
    for (int tab = k30Day; tab <= k1Year; ++tab) {
      if (IsOnHorizonTab(doc_.GetProjectList(), {selection_.areaId, work_->id, kraId}, mustOutcome, tab, today_)) {
        tabs.push_back(tab);
      }
    }
    return tabs;
  }

  // Has to stay the first member: today_ and clock_ below call MakeLocalTime while the fixture is
  // being built, and members are built in the order of their declaration.
  ScopedTimeZone zone_{kNewYork};
  Time today_ = MakeLocalTime(2026, 3, 2);
  ScopedClock clock_{MakeLocalTime(2026, 3, 2, 9)};
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CImprovementCategory* work_ = nullptr;
  ZuviSelection selection_;
  HorizonPaneState state_;
};

// Without a horizon of its own, a must outcome shows on each tab from the shortest up to the one
// its longest-running project reaches. With 10 and 100 days left, the 100 count: that is past 90,
// so the 6 month tab is included as well. The case of 31 days runs over March 8 and lasts 743
// hours; whole days of 24 hours would make that 30 and lose the 90 day tab.
TEST_F(HorizonRows, AMustOutcomeShowsOnTheTabsItsHorizonOrItsProjectsReach) {
  const struct {
    const char* name;
    std::int32_t horizon;
    std::vector<int> projectDays;  // days left to each linked project; negative: ended
    std::vector<int> tabs;
  } cases[] = {
      {"a fixed horizon shows on its own tab", k90Day, {400}, {k90Day}},
      {"no horizon, a project ending in 40 days", kNoHorizon, {40}, {k30Day, k90Day}},
      {"no horizon, the latest of two projects counts", kNoHorizon, {10, 100}, {k30Day, k90Day, k6Month}},
      {"no horizon, a project ending in 200 days", kNoHorizon, {200}, {k30Day, k90Day, k6Month, k1Year}},
      {"no horizon, exactly 30 days left", kNoHorizon, {30}, {k30Day}},
      {"no horizon, exactly 31 days left, over a clock change", kNoHorizon, {31}, {k30Day, k90Day}},
      // Left on no tab, it could never be edited or moved again.
      {"no horizon, the project has ended", kNoHorizon, {-3}, {k30Day}},
      {"no horizon and no project", kNoHorizon, {}, {k30Day}},
  };
  for (const auto& c : cases) {
    // The cases pile up in one category, so a project must be matched by its must outcome's id;
    // otherwise the 400 days of the first case would spill into the later ones.
    CMustOutcome& mustOutcome = Unassigned(c.name, c.horizon);
    for (const int days : c.projectDays) EndingIn(mustOutcome, days);
    EXPECT_EQ(TabsOf(mustOutcome), c.tabs) << c.name;
  }
  CMustOutcome& done = Unassigned("accomplished", k30Day);
  // Being accomplished wins over a fixed horizon, which alone would have put it on the 30 day tab.
  done.accomplished = true;
  EXPECT_EQ(TabsOf(done), std::vector<int>{}) << "accomplished: on no tab";
}

TEST_F(HorizonRows, OnlyProjectsOfTheMustOutcomesOwnPlaceCount) {
  CMustOutcome& loose = Unassigned("Loose", kNoHorizon);
  EndingIn(loose, 200, /*kraId=*/4);
  EXPECT_EQ(TabsOf(loose), std::vector<int>{k30Day}) << "a project naming a key result area counts only there";
  // The same must outcome asked about as part of area 4 now meets the project of 200 days, which
  // reaches all four tabs.
  EXPECT_EQ(TabsOf(loose, 4), (std::vector<int>{k30Day, k90Day, k6Month, k1Year}));
  CVELMProject& other = EndingIn(loose, 100);
  // With 100 days left this project would have added the 90 day and 6 month tabs, had it stayed in
  // the category.
  other.categoryId = work_->id + 1;
  EXPECT_EQ(TabsOf(loose), std::vector<int>{k30Day}) << "another category's project does not count";
}

// Numbers are places in the whole list, not on the tab, so "Three" keeps its 3 although "Two" is
// hidden. On screen each group ends with an empty row for typing, and a heading shows even when
// nothing under it is on the tab. Print drops the empty rows.
TEST_F(HorizonRows, RowsShowEachTabWithItsWholeListNumbersHeadingsAndEmptyRows) {
  Unassigned("One", k30Day);
  Unassigned("Two", k90Day);
  Unassigned("Three", k30Day);
  CKeyResultArea& sales = work_->NewKRA();
  sales.name = "Sales";
  InKRA(sales, "Ten clients", k30Day);
  EXPECT_EQ(Shown(k30Day), (Lines{"1 One", "3 Three", "- -", "1 Sales", "1 Ten clients", "- -"}));
  EXPECT_EQ(Shown(k90Day), (Lines{"2 Two", "- -", "1 Sales", "- -"}));
  EXPECT_EQ(Shown(k30Day, /*printing=*/true), (Lines{"One", "Three", "heading", "Ten clients"}));

  KRARows rows = Rows();
  state_.tab = k30Day;
  EXPECT_EQ(rows.Color({0, KRARows::kText, 3}), KRARows::kHeadingColor);
  EXPECT_EQ(rows.Color({0, KRARows::kNumber, 3}), KRARows::kHeadingColor);
  EXPECT_EQ(rows.Color({0, KRARows::kText, 4}), kPaletteWhite);
  EXPECT_EQ(rows.MustOutcomeAtRow(4)->text, "Ten clients");
  // Rows 2 and 5 are the empty ones and 3 is the heading; 6 is past the end. Callers have to
  // expect null for all of these.
  for (const int row : {2, 3, 5, 6, -1}) EXPECT_EQ(rows.MustOutcomeAtRow(row), nullptr) << row;
}

TEST_F(HorizonRows, MarksShowUntilHiddenAndNeverReachTheEditor) {
  CMustOutcome& both = Unassigned("Portal", k30Day);
  both.projectMade = true;
  both.blockMade = true;
  CKeyResultArea& sales = work_->NewKRA();
  sales.name = "Sales";
  // The stored text is rich text, and the row is expected to show its plain words behind the mark.
  InKRA(sales, "{\\rtf1 Ten clients}", k30Day).blockMade = true;
  EXPECT_EQ(Shown(k30Day), (Lines{"1 (*P) (*V) Portal", "- -", "1 Sales", "1 (*V) Ten clients", "- -"}));
  KRARows rows = Rows();
  // Were the marks handed to the editor, the next EndEdit would save them as part of the text and
  // the row would show them twice.
  EXPECT_EQ(rows.Text({0, KRARows::kText, 0}, /*forEdit=*/true), "Portal");
  rows.EndEdit({0, KRARows::kText, 0}, "Portal live");
  EXPECT_EQ(both.text, "Portal live");
  state_.indicators = false;
  EXPECT_EQ(Shown(k30Day)[0], "1 Portal live");
}

TEST_F(HorizonRows, TypingMakesAMustOutcomeOfTheTabAndClearingDeletes) {
  state_.tab = k90Day;
  KRARows rows = Rows();
  // The one empty row must be there even in a category that holds nothing, since typing into it is
  // how the first must outcome is made.
  ASSERT_EQ(Shown(k90Day), Lines{"- -"}) << "a new category: one empty row";
  rows.EndEdit({0, KRARows::kText, 0}, "Open an office");
  ASSERT_EQ(work_->GetMustOutcomeCount(), 1);
  const CMustOutcome& typed = *work_->GetMustOutcomeAt(0);
  EXPECT_EQ(typed.horizon, k90Day) << "not the family's default of no horizon";
  EXPECT_EQ(selection_.mustOutcomeId, typed.id) << "the new one is worked on";
  // The single row on each other tab is the empty one: the new must outcome belongs to the 90 day
  // tab alone.
  for (const int tab : {k30Day, k6Month, k1Year}) EXPECT_EQ(Shown(tab).size(), 1u) << tab;

  CKeyResultArea& sales = work_->NewKRA();
  sales.name = "Sales";
  // The loop above left the tab at one year. On the 90 day tab the rows are now the must outcome,
  // an empty row, the Sales heading and, at 3, the empty row of Sales; the row typed in decides
  // which list receives the new record.
  state_.tab = k90Day;
  rows.EndEdit({0, KRARows::kText, 3}, "Ten clients");
  ASSERT_EQ(sales.GetMustOutcomeCount(), 1);
  EXPECT_EQ(Shown(k90Day), (Lines{"1 Open an office", "- -", "1 Sales", "1 Ten clients", "- -"}));
  rows.EndEdit({0, KRARows::kText, 1}, "");
  EXPECT_EQ(work_->GetMustOutcomeCount(), 1) << "an empty row cleared changes nothing";

  const velm::GridResult cleared = rows.EndEdit({0, KRARows::kText, 0}, "");
  EXPECT_EQ(work_->GetMustOutcomeCount(), 0);
  EXPECT_TRUE(cleared.clearSelection);
  EXPECT_EQ(selection_.mustOutcomeId, -1) << "the first row is the empty one now";
}

// Row 2 is the Sales heading, after "Loose" and its empty row. Clearing it deletes the area but
// not what it held: "Ten clients" moves to the end of the category's own list and is numbered 2.
TEST_F(HorizonRows, AClearedHeadingSetsItsMustOutcomesFreeAndTheFirstRowIsChosen) {
  Unassigned("Loose", k30Day);
  CKeyResultArea& sales = work_->NewKRA();
  sales.name = "Sales";
  CMustOutcome& held = InKRA(sales, "Ten clients", k30Day);
  // Kept as a value because held refers to a record that is gone once the heading is cleared.
  const std::int32_t heldId = held.id;
  selection_.mustOutcomeId = heldId;
  state_.tab = k30Day;
  KRARows rows = Rows();
  rows.EndEdit({0, KRARows::kText, 2}, "");
  EXPECT_EQ(work_->GetKRACount(), 0);
  EXPECT_EQ(Shown(k30Day), (Lines{"1 Loose", "2 Ten clients", "- -"}));
  EXPECT_NE(work_->GetMustOutcomeAt(1)->id, heldId) << "set free with a new id";
  EXPECT_EQ(selection_.mustOutcomeId, work_->GetMustOutcomeAt(0)->id) << "nothing names the deleted record";
}

}  // namespace
}  // namespace velm::test
