/*
 * Checks how memos become item texts or journal text. SplitMemoText is tested on plain strings;
 * the two import functions read a memo pad that the fixture writes to a temporary folder. Both
 * pick a category by menu command, and both tell an empty result from a failed read.
 */
#include "palm/memo_import.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/temp_folder.h"

namespace velm::palm {
namespace {

using test::TempFolder;
using test::palm::MemoFile;
using ItemTexts = std::vector<std::string>;

// A dot ends a piece and is dropped, and pieces left empty vanish. A line break right after a dot
// goes too, while breaks inside a piece and blanks around it stay.
TEST(MemoImport, SplitsAMemoIntoSentences) {
  struct Case {
    std::string text;
    ItemTexts itemTexts;
  };
  for (const Case& c : {Case{"Call Ann. Buy milk.", {"Call Ann", " Buy milk"}},
                        Case{"No dot at all", {"No dot at all"}},
                        Case{"One..Two", {"One", "Two"}},
                        Case{".", {}},
                        Case{"First.\r\nSecond line\r\nstill second", {"First", "Second line\r\nstill second"}},
                        Case{"Ends with a break.\r\n", {"Ends with a break"}},
                        Case{"  blanks stay  ", {"  blanks stay  "}}}) {
    EXPECT_EQ(SplitMemoText(c.text), c.itemTexts) << c.text;
  }
}

// Category numbers 4 and 7 differ from their table positions, so a command has to be looked up in
// the table. Status 0x81 hides a memo from the import, 0x40 does not.
class MemoImportFile : public ::testing::Test {
 protected:
  MemoImportFile() {
    folder.Write("memopad.dat", MemoFile({{4, "Errands", "Err"}, {7, "Ideas", "Id"}},
                                         {{"Milk. Bread", 4, 0},
                                          {"Deleted. Memo", 4, 0x81},
                                          {"Unfiled one", 0, 0},
                                          {"Idea", 7, 0},
                                          {"Eggs", 4, 0x40}}));
  }
  std::string Path() const { return folder.Path("memopad.dat"); }

  TempFolder folder;
  ScriptedUi ui;
};

TEST_F(MemoImportFile, TakesTheItemTextsOfTheChosenCategoryInFileOrder) {
  // 3625 stands for memos without a category, and the table entries follow from 3626: 3626 gives
  // number 4, 3627 gives 7.
  EXPECT_EQ(ImportMemoItemTexts(Path(), 3626, ui), (ItemTexts{"Milk", " Bread", "Eggs"}));
  EXPECT_EQ(ImportMemoItemTexts(Path(), 3625, ui), (ItemTexts{"Unfiled one"}));
  EXPECT_EQ(ImportMemoItemTexts(Path(), 3627, ui), (ItemTexts{"Idea"}));
  // The memo pad lost a category since the menu was built: nothing is taken.
  EXPECT_EQ(ImportMemoItemTexts(Path(), 3628, ui), ItemTexts{});
  EXPECT_TRUE(ui.messages().empty());
}

// The journal gets memos unsplit, each followed by a blank line. With no matching category the
// text comes back unchanged, without the line break after "T".
TEST_F(MemoImportFile, AppendsWholeMemosToTheJournalText) {
  EXPECT_EQ(ImportMemosIntoJournal(Path(), 3626, "T", ui), "T\r\nMilk. Bread\r\n\r\nEggs\r\n\r\n");
  EXPECT_EQ(ImportMemosIntoJournal(Path(), 3628, "T", ui), "T");
}

// Each failed call adds one message and returns no value, unlike the empty list for a category
// that is gone.
TEST_F(MemoImportFile, AMissingMemoPadIsReportedAndImportsNothing) {
  EXPECT_FALSE(ImportMemoItemTexts(folder.Path("gone.dat"), 3625, ui));
  EXPECT_FALSE(ImportMemosIntoJournal(folder.Path("gone.dat"), 3625, "T", ui));
  ASSERT_EQ(ui.messageTexts().size(), 2u);
  EXPECT_NE(ui.messageTexts()[0].find("Cannot find this file."), std::string::npos);
}

}  // namespace
}  // namespace velm::palm
