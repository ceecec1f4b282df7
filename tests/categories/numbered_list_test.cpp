/*
 * Checks lists whose entries are numbered 1..n: fulfillment roles, role items and key result
 * areas. Moving an entry takes two calls in order: the Track call remembers the entry's index and
 * returns the menu of numbers, then the Apply call moves that entry to the chosen number and
 * returns its new zero-based index, or -1 if no entry stands there. In the role lists the names
 * equal the first numbers, so joined names show the order and joined numbers the renumbering.
 */
#include <gtest/gtest.h>

#include "categories/fulfillment_category.h"
#include "categories/numbered_list.h"

namespace velm {
namespace {

// A role list numbered 1..n whose names are their first numbers.
std::unique_ptr<CFulfillmentCategory> RolesNumbered(std::initializer_list<int> numbers) {
  auto category = std::make_unique<CFulfillmentCategory>();
  for (const int number : numbers) {
    CFulfillmentRole& role = category->NewRole();
    role.name = std::to_string(number);
    role.number = number;
  }
  return category;
}

std::string Order(const CFulfillmentCategory& category) {
  std::string order;
  for (const auto& role : category.roles) order += role->name;
  return order;
}

std::string Numbers(const CFulfillmentCategory& category) {
  std::string numbers;
  for (const auto& role : category.roles) numbers += std::to_string(role->number);
  return numbers;
}

TEST(NumberedList, ChoosingANumberMovesTheEntryAndShiftsThoseBetween) {
  struct Case {
    int index;
    int chosen;
    std::string order;
    int result;
  };
  // With {4, 2} the entry named 5 goes from index 4 to index 1 and 2, 3, 4 move down one place,
  // giving 15234; the result is the chosen number less one.
  for (const Case& c : {Case{4, 2, "15234", 1}, Case{1, 5, "13452", 4}, Case{2, 3, "12345", 2},
                        Case{0, 1, "12345", 0}}) {
    const auto owned = RolesNumbered({1, 2, 3, 4, 5});
    CFulfillmentCategory& category = *owned;
    category.TrackRoleNumberMenu(c.index);
    EXPECT_EQ(category.ApplyRoleNumber(c.chosen), c.result) << c.index << " -> " << c.chosen;
    EXPECT_EQ(Order(category), c.order);
    EXPECT_EQ(Numbers(category), "12345");
  }
}

TEST(NumberedList, TheMenuListsEveryNumberWithTheEntrysOwnChecked) {
  const auto owned = RolesNumbered({1, 2, 3});
  CFulfillmentCategory& category = *owned;
  const PopupMenu menu = category.TrackRoleNumberMenu(1);
  ASSERT_EQ(menu.items.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(menu.items[k].text, std::to_string(k + 1));
    EXPECT_EQ(menu.items[k].command, k + 1);
    EXPECT_EQ(menu.items[k].checked, k == 1);
  }
  // Index 7 names no entry, yet it is remembered: the menu still lists three numbers and the Apply
  // after it fails.
  EXPECT_EQ(category.TrackRoleNumberMenu(7).items.size(), 3u);
  EXPECT_EQ(category.ApplyRoleNumber(1), -1) << "no entry at the remembered index";
}

TEST(NumberedList, DeletingClosesTheGapAndNewEntriesGoLast) {
  const auto owned = RolesNumbered({1, 2, 3});
  CFulfillmentCategory& category = *owned;
  category.DeleteRole(1);
  // After the first deletion index 5 is past the end; the call must leave the two entries as they
  // are.
  category.DeleteRole(5);
  EXPECT_EQ(Order(category), "13");
  EXPECT_EQ(Numbers(category), "12");
  EXPECT_EQ(category.NewRole().number, 3);
}

// Numbers of a damaged file may repeat or leave gaps: sorting keeps every entry.
TEST(NumberedList, SortingKeepsEntriesWhoseNumbersFitNoPlace) {
  const auto owned = RolesNumbered({3, 1, 3, 9});
  CFulfillmentCategory& category = *owned;
  EXPECT_EQ(category.SortRolesByNumber(3), 3);
  EXPECT_EQ(Order(category), "1339");
  EXPECT_EQ(category.roles.size(), 4u);
}

TEST(NumberedList, RoleItemsAndKeyResultAreasFollowTheSameRules) {
  CFulfillmentRole role;
  for (const char* text : {"a", "b", "c"}) role.NewRoleItem().text = text;
  role.TrackRoleItemNumberMenu(2);
  EXPECT_EQ(role.ApplyRoleItemNumber(1), 0);
  EXPECT_EQ(role.GetRoleItem(0)->text, "c");

  CFulfillmentCategory category;
  for (const char* name : {"x", "y", "z"}) category.NewKRA().name = name;
  category.TrackKRANumberMenu(0);
  EXPECT_EQ(category.ApplyKRANumber(3), 2);
  // The first move gave y, z, x, so index 1 is z; it goes to the front and leaves z, y, x.
  EXPECT_EQ(category.ApplyKRANumber(1, 1), 0) << "an index given to Apply replaces the remembered one";
  EXPECT_EQ(category.GetKRAAt(0)->name, "z");
  EXPECT_EQ(category.GetKRAAt(2)->name, "x");
}

}  // namespace
}  // namespace velm
