/*
 * Checks, once with a day page and once with a week page, how capture screen lists combine fixed
 * follow-ups with typed items. The fixture gives the page of one Sunday two follow-ups, F1 and F2,
 * and the tests open lists of a chosen kind over that page. Edits go through the list, and Shown
 * reads the texts back for comparison.
 */
#include "planners/capture_lists.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_grid_services.h"

namespace velm {
namespace {

using Kind = PageItemList::Kind;
using Texts = std::vector<std::string>;

struct PageCase {
  const char* name;
  bool weekly;
};

// The capture screens' lists work alike on a day and on a week.
class CaptureLists : public testing::TestWithParam<PageCase> {
 protected:
  CaptureLists() {
    // Both branches of the conditional need a common type, so the week pointer is cast to the base
    // and the day pointer converts to it.
    page = GetParam().weekly ? static_cast<CPlannerPage*>(&plan.weeks.FindOrCreateWeek(sunday))
                             : &plan.dayPlans.FindOrCreateDay(sunday);
    for (const char* text : {"F1", "F2"}) {
      CAction& followUp = *plan.actions.NewAction();
      followUp.text = text;
      page->AddFollowUpId(followUp.id);
    }
  }
  static Texts Shown(const PageItemList& list) {
    Texts texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i).value_or("<none>"));
    return texts;
  }

  PageItemList List(Kind kind) { return PageItemList(plan, *page, kind, display, services); }

  // Stands before sunday because members initialise in declaration order and MakeLocalTime needs
  // the zone set.
  test::ScopedTimeZone zone{test::kNewYork};
  Plan plan;
  const Time sunday = MakeLocalTime(2024, 11, 3);
  CPlannerPage* page = nullptr;
  std::int32_t nickNames = 0;
  OutcomeDisplay display{nickNames};
  test::ScriptedGridServices services;
};

// Follow-ups belong to the communication plan's commitments: a capture
// screen neither rewrites nor drops them, whatever reaches its list.
TEST_P(CaptureLists, TheCommunicationListKeepsItsFollowUpsAndEditsOnlyTypedItems) {
  PageItemList communications = List(Kind::Communications);
  ASSERT_TRUE(communications.Add("T"));
  EXPECT_EQ(Shown(communications), (Texts{"F1", "F2", "T"}));
  EXPECT_TRUE(communications.IsFollowUp(1));
  EXPECT_FALSE(communications.IsFollowUp(2));
  EXPECT_EQ(communications.Color(0), kPaletteLightBlue);
  EXPECT_EQ(communications.Color(2), kPaletteWhite);

  // F1 and F2 hold positions 0 and 1, so both calls must fail; the typed item at 2 may change and
  // go.
  EXPECT_FALSE(communications.Change(0, "rewritten"));
  EXPECT_FALSE(communications.Remove(1));
  EXPECT_FALSE(communications.Remove(3)) << "past the end";
  EXPECT_TRUE(communications.Change(2, "T2"));
  EXPECT_EQ(Shown(communications), (Texts{"F1", "F2", "T2"}));
  EXPECT_TRUE(communications.Remove(2));
  EXPECT_EQ(Shown(communications), (Texts{"F1", "F2"}));
}

TEST_P(CaptureLists, ImportedTextsFollowTheEntriesOfTheirOwnList) {
  PageItemList captures = List(Kind::Captures);
  PageItemList communications = List(Kind::Communications);
  captures.Add("Buy milk");
  captures.AddAll({"Buy stamps", " Post the parcel"});
  communications.AddAll({"Call Ann"});
  // The captures start empty although the page has follow-ups, and the leading space of the third
  // text is kept.
  EXPECT_EQ(Shown(captures), (Texts{"Buy milk", "Buy stamps", " Post the parcel"}));
  EXPECT_EQ(Shown(communications), (Texts{"F1", "F2", "Call Ann"}));
  EXPECT_EQ(captures.Color(0), kPaletteWhite);
}

INSTANTIATE_TEST_SUITE_P(Pages, CaptureLists, testing::Values(PageCase{"Day", false}, PageCase{"Week", true}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm
