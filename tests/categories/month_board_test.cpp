/*
 * Checks the twelve month columns and the board that edits a CMonthlyMatrix through them. The
 * board keeps no cells of its own: what is typed goes into the matrix, and counts and texts are
 * read back from it. On screen each column has one more item than the matrix holds, the empty cell
 * in which a new entry is typed.
 */
#include "categories/month_board.h"

#include <gtest/gtest.h>

#include "core/palette_colors.h"

namespace velm {
namespace {

std::vector<std::string> Titles(const std::vector<GridColumn>& columns) {
  std::vector<std::string> titles;
  for (const GridColumn& column : columns) titles.push_back(column.title);
  return titles;
}

TEST(MonthColumns, StartFromTheirMonthAndWrapAfterDecember) {
  // Months count from 1, so 3 is March and the tenth column after it wraps to January.
  const std::vector<GridColumn> columns = MonthColumns(3, CellClick::Edit);
  EXPECT_EQ(Titles(columns), (std::vector<std::string>{"Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                                       "Dec", "Jan", "Feb"}));
  for (const GridColumn& column : columns) {
    EXPECT_EQ(column.width.value, 8);
    // Twelve shares of 0.083 make 0.996, just under the whole.
    EXPECT_FLOAT_EQ(column.printShare, 0.083f);
    EXPECT_EQ(column.click, CellClick::Edit);
  }
  EXPECT_EQ(MonthColumns(12, CellClick::Menu)[1].title, "Jan");
}

class MasterCommitBoardTest : public testing::Test {
 protected:
  std::string Text(int column, int item) const { return board_.Text({0, column, item}, false).value_or("(none)"); }

  CMonthlyMatrix matrix_;
  MasterCommitBoard board_{matrix_};
};

TEST_F(MasterCommitBoardTest, TypingInTheEmptyCellAddsAYellowCellAndANewEmptyOneFollows) {
  EXPECT_EQ(board_.ItemCount(0, 3, false), 1);
  EXPECT_EQ(board_.ItemCount(0, 3, true), 0) << "paper leaves the empty cell out";
  EXPECT_EQ(board_.EndEdit({0, 3, 0}, "").refresh, Refresh::None) << "an empty text adds nothing";
  EXPECT_EQ(matrix_.GetCount(3), 0);

  // The edited item's index decides what happens: equal to the column's count it adds a cell,
  // below that it changes one. The second text therefore goes to item 1.
  EXPECT_EQ(board_.EndEdit({0, 3, 0}, "Hire two").refresh, Refresh::All);
  EXPECT_EQ(board_.EndEdit({0, 3, 1}, "Open office").refresh, Refresh::All);
  ASSERT_EQ(matrix_.GetCount(3), 2);
  EXPECT_EQ(matrix_.GetCell(0, 3)->colour, kPalettePaleYellow);
  EXPECT_EQ(board_.ItemCount(0, 3, false), 3);
  EXPECT_EQ(Text(3, 1), "Open office");
  EXPECT_EQ(Text(3, 2), "(none)");
}

TEST_F(MasterCommitBoardTest, ChangingACellKeepsItAndClearingItMovesTheOthersUp) {
  for (const char* text : {"a", "b", "c"}) matrix_.AddCell(5, kPalettePaleYellow)->text = text;
  // Changing a text touches one cell, but clearing one shifts those below it, so the whole board
  // has to be refreshed.
  EXPECT_EQ(board_.EndEdit({0, 5, 1}, "B").refresh, Refresh::Cell);
  EXPECT_EQ(Text(5, 1), "B");
  EXPECT_EQ(board_.EndEdit({0, 5, 0}, "").refresh, Refresh::All);
  EXPECT_EQ(matrix_.GetCount(5), 2);
  EXPECT_EQ(Text(5, 0), "B");
  EXPECT_EQ(Text(5, 1), "c");
  EXPECT_EQ(matrix_.GetCount(4), 0) << "other months keep what they hold";
}

}  // namespace
}  // namespace velm
