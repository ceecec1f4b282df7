/*
 * Checks how a matrix of twelve month columns is read from an archive and how its cells are added
 * and removed. Loading shifts the columns by the months passed since saving, so that column 0 is
 * the current month; the clock must therefore be set before Load is called.
 */
#include "categories/monthly_matrix.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/support/byte_builder.h"

namespace velm {
namespace {

using test::ByteBuilder;

// A saved matrix whose column k holds one text "k".
std::vector<std::uint8_t> SavedMatrix(int monthIndex) {
  ByteBuilder bytes;
  bytes.Int(monthIndex);
  for (int column = 0; column < 12; ++column) bytes.Int(1).Str(std::to_string(column));
  return bytes.bytes();
}

TEST(MonthlyMatrix, MovesColumnsToTheCurrentMonthOnLoad) {
  struct Case {
    int savedIndex;
    int currentMonth;
    int passed;
  };
  // Saved index 10 is November; loaded in January, two months have passed over the year's end.
  // Column 0 then holds the text "2", and columns 10 and 11 are empty.
  for (const Case c : {Case{11, 12, 0}, Case{9, 12, 2}, Case{10, 1, 2}, Case{0, 12, 11}}) {
    const ScopedClock clock(MakeLocalTime(2026, c.currentMonth, 15));
    CMonthlyMatrix matrix;
    const auto saved = SavedMatrix(c.savedIndex);
    ArchiveReader archive(saved);
    matrix.Load(archive, 162);
    EXPECT_EQ(matrix.baseMonth(), c.currentMonth);
    for (int column = 0; column < 12; ++column) {
      if (column < 12 - c.passed) {
        ASSERT_EQ(matrix.GetCount(column), 1);
        EXPECT_EQ(matrix.GetCell(0, column)->text, std::to_string(column + c.passed));
      } else {
        EXPECT_EQ(matrix.GetCount(column), 0);
      }
    }
  }
}

TEST(MonthlyMatrix, CellsOutsideTheColumnsAreRefused) {
  CMonthlyMatrix matrix;
  EXPECT_EQ(matrix.AddCell(12, 0), nullptr);
  EXPECT_EQ(matrix.AddCell(-1, 0), nullptr);
  EXPECT_EQ(matrix.GetCount(12), 0);
  matrix.AddCell(3, 0x02FFFFFF)->text = "a";
  matrix.AddCell(3, 0)->text = "b";
  // The item comes first and the column second here, the other way round from AddCell, which
  // starts with the column. Item 5 does not exist, so nothing is removed.
  matrix.RemoveCell(5, 3);
  matrix.RemoveCell(0, 3);
  ASSERT_EQ(matrix.GetCount(3), 1);
  EXPECT_EQ(matrix.GetCell(0, 3)->text, "b");
  EXPECT_EQ(matrix.GetCell(1, 3), nullptr);
}

TEST(MonthlyMatrix, PlansBefore142HoldNoMatrix) {
  const auto saved = SavedMatrix(0);
  ArchiveReader archive(saved);
  CMonthlyMatrix matrix;
  matrix.Load(archive, 141);
  // Nothing may be consumed, or whatever follows in an older plan would be read from the wrong
  // place.
  EXPECT_EQ(archive.position(), 0u);
  EXPECT_EQ(matrix.GetCount(0), 0);
}

TEST(MonthlyMatrix, ADamagedColumnCountFailsTheLoad) {
  // The month is valid, but the first column claims over two billion texts and no data follows.
  const auto bytes = ByteBuilder().Int(11).Int(0x7FFFFFFF).bytes();
  ArchiveReader archive(bytes);
  CMonthlyMatrix matrix;
  EXPECT_THROW(matrix.Load(archive, 162), ArchiveError);
}

}  // namespace
}  // namespace velm
