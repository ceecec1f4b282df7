#include "core/action_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/byte_builder.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;

// An id list of new actions numbered as given.
IdList Numbered(CActionStore& store, std::initializer_list<std::int32_t> numbers) {
  IdList ids;
  for (const std::int32_t number : numbers) {
    CAction* action = store.NewAction();
    action->number = number;
    ids.push_back(action->id);
  }
  return ids;
}

std::vector<std::int32_t> NumbersOf(const CActionStore& store, const IdList& ids) {
  std::vector<std::int32_t> numbers;
  for (const std::int32_t id : ids) numbers.push_back(store.FindById(id)->number);
  return numbers;
}

TEST(ActionStore, HandsOutIdsFromOneAndKeepsTheCounterInTheFile) {
  CActionStore store;
  EXPECT_EQ(store.NewAction()->id, 1);
  EXPECT_EQ(store.NewAction()->id, 2);
  EXPECT_EQ(store.FindById(2)->id, 2);
  EXPECT_EQ(store.FindById(3), nullptr);

  // A stored counter above the highest id is kept: ids are never reused.
  ByteBuilder bytes;
  bytes.Int(1).Ints({5, -1, 0}).Str("").Int(0).Ints({0, 0, -1, 0, 0}).Str("kept").Str("").Int(0).Int(0);
  bytes.Int(9);
  CActionStore loaded;
  ArchiveReader archive(bytes.bytes());
  loaded.Load(archive, 162, 0);
  EXPECT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.FindById(5)->text, "kept");
  EXPECT_EQ(loaded.GetNextId(), 9);
  EXPECT_EQ(loaded.NewAction()->id, 9);

  ArchiveWriter written;
  loaded.RemoveAll();
  loaded.Save(written);
  EXPECT_EQ(written.bytes(), ByteBuilder().Ints({0, 1}).bytes());
}

TEST(ActionStore, ADamagedCountFailsBeforeAllocating) {
  CActionStore store;
  const auto bytes = ByteBuilder().Int(0x10000000).Int(1).bytes();
  ArchiveReader archive(bytes);
  EXPECT_THROW(store.Load(archive, 162, 0), ArchiveError);
}

TEST(ActionStore, NumberMenuOffersPlainThenStarredNumbers) {
  test::ScriptedPlannerDialogs menus;
  menus.menuChoices.push_back(203);
  EXPECT_EQ(CActionStore::TrackNumberMenu(menus, 3, 2, false, {10, 20}), 203);
  const PopupMenu& menu = menus.shownMenus.at(0);
  ASSERT_EQ(menu.items.size(), 6u);
  std::vector<std::string> texts;
  std::vector<int> commands;
  for (const MenuItem& item : menu.items) {
    texts.push_back(item.text);
    commands.push_back(item.command);
    EXPECT_EQ(item.checked, item.command == 2) << item.text;
    EXPECT_EQ(item.newColumn, item.command == 201) << item.text;
  }
  EXPECT_THAT(texts, ElementsAre("1", "2", "3", "1*", "2*", "3*"));
  EXPECT_THAT(commands, ElementsAre(1, 2, 3, 201, 202, 203));
}

TEST(ActionStore, ApplyNumberMovesTheActionAndShiftsTheOthers) {
  CActionStore store;
  IdList ids = Numbered(store, {1, 2, 3});
  const IdList before = ids;

  // The action numbered 2 becomes 3 with Must; the old 3 becomes 2.
  store.ApplyNumber(203, before[1], ids);
  EXPECT_THAT(ids, ElementsAre(before[0], before[2], before[1]));
  EXPECT_THAT(NumbersOf(store, ids), ElementsAre(1, 2, 3));
  EXPECT_TRUE(store.FindById(before[1])->must);

  // Its own number without the star clears Must and moves nothing.
  store.ApplyNumber(3, before[1], ids);
  EXPECT_FALSE(store.FindById(before[1])->must);
  EXPECT_THAT(ids, ElementsAre(before[0], before[2], before[1]));

  // Moving up: 3 becomes 1, the others move down one place.
  store.ApplyNumber(1, before[1], ids);
  EXPECT_THAT(ids, ElementsAre(before[1], before[0], before[2]));
  EXPECT_THAT(NumbersOf(store, ids), ElementsAre(1, 2, 3));

  // A dismissed pop-up changes nothing.
  store.ApplyNumber(0, before[1], ids);
  EXPECT_THAT(NumbersOf(store, ids), ElementsAre(1, 2, 3));
}

TEST(ActionStore, SortingByNumberKeepsEveryItem) {
  struct Case {
    std::initializer_list<std::int32_t> numbers;
    std::vector<int> order;  // positions in the list before sorting
  };
  const Case cases[] = {
      {{3, 1, 2}, {1, 2, 0}},
      {{2, -1, 1}, {2, 0, 1}},       // missing number: after the numbered ones
      {{2, 2, 1}, {2, 0, 1}},        // repeated number: the first takes the place
      {{7, 1, 2, 9}, {1, 2, 0, 3}},  // out of range: after, in their old order
  };
  for (const Case& c : cases) {
    CActionStore store;
    const IdList before = Numbered(store, c.numbers);
    IdList ids = before;
    store.SortIdsByNumber(ids);
    IdList expected;
    for (const int position : c.order) expected.push_back(before[position]);
    EXPECT_EQ(ids, expected);
  }
}

TEST(ActionStore, RenumberingAfterAGapKeepsEveryItem) {
  // A list copied from another week: numbers 1, 3 and 4, no 2.
  CActionStore store;
  IdList ids = Numbered(store, {1, 3, 4});
  const IdList before = ids;
  store.ApplyNumber(1, before[2], ids);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0], before[2]);
  EXPECT_THAT(NumbersOf(store, ids), ElementsAre(1, 2, 4));
}

}  // namespace
}  // namespace velm
