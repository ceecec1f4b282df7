#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/cell_grid.h"
#include "framework/velm_data_edit.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {

// What the tests of the daily and weekly Capture screens share: reading a
// pane's rows, typing into one, and a Palm Desktop user with a memo pad.
class CaptureScreenTest : public ScreenTest {
 protected:
  using Lines = std::vector<std::string>;

  // The texts a pane shows, row by row, section after section.
  static Lines Texts(CPlannerPane& pane) {
    Lines texts;
    for (int s = 0; s < pane.GetSectionCount(); ++s) {
      for (int i = 0; i < pane.GetItemCount(s, 0); ++i) {
        texts.push_back(pane.GetItemText(s, 0, i, false).value_or("<none>").toStdString());
      }
    }
    return texts;
  }
  // Clicks a row open, types the text over what it holds and leaves it.
  static void Type(CPlannerPane& pane, int i, const char* text) {
    CCellGrid& grid = *pane.GetGrid();
    Click(grid, 0, 0, i);
    ASSERT_NE(grid.openEditor(), nullptr) << "row " << i << " does not open for typing";
    grid.openEditor()->setPlainText(QString::fromLatin1(text));
    grid.EndEdit();
  }
  void WritePalmUser(const std::vector<palm::FixtureCategory>& categories, const std::vector<palm::FixtureMemo>& memos) {
    const std::string user = folder_.Path("Palm/Ann");
    for (const char* kind : {"address", "datebook", "memopad"}) std::filesystem::create_directories(user + "/" + kind);
    folder_.Write("Palm/Ann/address/address.dat", {});
    folder_.Write("Palm/Ann/datebook/datebook.dat", {});
    folder_.Write("Palm/Ann/memopad/memopad.dat", palm::MemoFile(categories, memos));
    profile_.WriteString(kSettingsSection, "Palm", user);
  }
};

}  // namespace velm::test
