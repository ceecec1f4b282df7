/*
 * Checks the record chooser's menu as built from plain entries and command texts, first with no
 * records and then with more than the menu lists.
 */
#include "core/record_chooser_menu.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_menus.h"

namespace {

using velm::test::MenuLines;
using Lines = std::vector<std::string>;

TEST(RecordChooserMenuTest, ShowsTenRecordsThenTheFullListAndTheRecordCommands) {
  const velm::RecordChooserCommands commands{"No Projects", "All Projects...", 90, "New...", 91,
                                             "Modify...",   92,                "Delete", 93};
  EXPECT_EQ(MenuLines(velm::BuildRecordChooserMenu({}, commands).items),
            (Lines{"No Projects~", "-", "New...", "Modify...~", "Delete~"}));

  std::vector<velm::RecordChooserEntry> records;
  // Only the twelfth record is current. It lies past the ten listed, so the "*" must appear on the
  // full list's item instead.
  for (int n = 1; n <= 12; ++n) records.push_back({"P" + std::to_string(n), n, n == 12});
  const Lines lines = MenuLines(velm::BuildRecordChooserMenu(records, commands).items);
  // Ten records, a separator, the full list, a separator and three commands make 16.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[9], "P10");
  EXPECT_EQ(Lines(lines.begin() + 10, lines.end()), (Lines{"-", "All Projects...*", "-", "New...", "Modify...", "Delete"}));
}

}  // namespace
