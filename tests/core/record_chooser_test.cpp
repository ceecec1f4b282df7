// The record choosers' menu and commands over a list that records what it
// was asked to do.
#include "core/record_chooser.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_menus.h"

namespace velm {
namespace {

using test::MenuLines;
using Lines = std::vector<std::string>;

// Holds ids in list order and derives each name from its id, so a test can tell records apart by
// number. One switch, agree, stands for the user's answer to New, Modify and Delete, while the
// full list answers with chosen.
class FakeList : public ChooserList {
 public:
  int Count() const override { return static_cast<int>(ids.size()); }
  std::int32_t IdAt(int position) const override {
    // A position outside the list gives -1, the same value the tests pass for "no current record".
    return position >= 0 && position < Count() ? ids[static_cast<std::size_t>(position)] : -1;
  }
  std::string NameAt(int position) const override { return "P" + std::to_string(IdAt(position)); }
  std::optional<std::int32_t> ChooseFromAll() override { return chosen; }
  std::optional<std::int32_t> MakeNew() override {
    if (!agree) return std::nullopt;
    // A new record gets the last id plus one, so {4, 5, 6} grows by 7, and an empty list starts at
    // 1.
    ids.push_back(ids.empty() ? 1 : ids.back() + 1);
    return ids.back();
  }
  bool Modify(std::int32_t) override { return agree; }
  bool Delete(std::int32_t id) override {
    if (agree) std::erase(ids, id);
    return agree;
  }

  std::vector<std::int32_t> ids;
  std::optional<std::int32_t> chosen;
  bool agree = true;
};

// Listed records take commands from 1 upwards, well below the record commands 90 to 93. With
// newLast set, "New..." moves behind Modify and Delete, after a separator of its own.
RecordChooserTexts Texts(bool newLast) {
  return {{"No Projects", "All Projects...", 90, "New...", 91, "Modify...", 92, "Delete", 93}, 1, "<none>", newLast};
}

TEST(RecordChooser, TheMenuShowsTenRecordsThenTheFullListAndTheRecordCommands) {
  FakeList list;
  EXPECT_EQ(MenuLines(BuildChooserMenu(list, -1, Texts(false)).items),
            (Lines{"No Projects~", "-", "New...", "Modify...~", "Delete~"}));
  EXPECT_EQ(MenuLines(BuildChooserMenu(list, -1, Texts(true)).items),
            (Lines{"No Projects~", "-", "Modify...~", "Delete~", "-", "New..."}));
  for (int n = 1; n <= 12; ++n) list.ids.push_back(n);
  // Record 12 is the twelfth in the list and so not among the ten shown; the full list's item
  // carries the mark for it.
  const Lines lines = MenuLines(BuildChooserMenu(list, 12, Texts(false)).items);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[9], "P10");
  EXPECT_EQ(Lines(lines.begin() + 10, lines.end()),
            (Lines{"-", "All Projects...*", "-", "New...", "Modify...", "Delete"}));
  EXPECT_EQ(MenuLines(BuildChooserMenu(list, 3, Texts(false)).items)[2], "P3*");
  EXPECT_EQ(ChooserCaption(list, 3, Texts(false)), "P3");
  EXPECT_EQ(ChooserCaption(list, 13, Texts(false)), "<none>") << "a record that is gone";
}

TEST(RecordChooser, CommandsSayWhatBecameCurrentAndHow) {
  FakeList list;
  list.ids = {4, 5, 6};
  struct Case {
    const char* name;
    int command;
    bool agree;
    std::int32_t current;
    std::optional<RecordChange> change;
  };
  // The list is {4, 5, 6} with 5 current. Command 3 means position 2 and so id 6, while command 4
  // has no record behind it and changes nothing. Deleting 5 leaves {4, 6}, and 4 becomes current.
  const Case cases[] = {
      {"a listed record", 3, true, 6, RecordChange::Chosen},
      {"past the listed records", 4, true, 5, std::nullopt},
      {"the full list", 90, true, 9, RecordChange::Chosen},
      {"the full list cancelled", 90, false, 5, std::nullopt},
      {"New", 91, true, 7, RecordChange::Made},
      {"New cancelled", 91, false, 5, std::nullopt},
      {"Modify", 92, true, 5, RecordChange::Modified},
      {"Modify cancelled", 92, false, 5, std::nullopt},
      {"Delete: the first becomes current", 93, true, 4, RecordChange::Deleted},
      {"Delete refused", 93, false, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    // New and Delete change the list, so each case works on a copy of its own.
    FakeList each = list;
    each.agree = c.agree;
    // Id 9 is not in the list, which shows that the outcome takes the full list's answer as it is.
    // Left unset, chosen means the dialog was cancelled.
    if (c.agree) each.chosen = 9;
    const ChooserOutcome outcome = RunChooserCommand(each, 5, c.command, Texts(false));
    EXPECT_EQ(outcome.current, c.current) << c.name;
    EXPECT_EQ(outcome.change, c.change) << c.name;
  }
  list.ids = {5};
  EXPECT_EQ(RunChooserCommand(list, 5, 93, Texts(false)).current, -1) << "deleting the last leaves none";
  // The fake would agree to Modify, so the missing change comes from there being no current
  // record.
  EXPECT_EQ(RunChooserCommand(list, -1, 92, Texts(false)).change, std::nullopt) << "Modify without a record";
}

}  // namespace
}  // namespace velm
