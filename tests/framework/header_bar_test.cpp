#include <gtest/gtest.h>

#include "framework/column_header_bar.h"
#include "framework/header_button.h"

namespace {

TEST(ColumnWidthsTest, FixedWidthsFirstAndTheLastColumnTakesTheRest) {
  EXPECT_EQ(ComputeColumnWidths({-30, 31, 31, 31}, 400, 0), (std::vector<int>{30, 114, 114, 142}));
  EXPECT_EQ(ComputeColumnWidths({-30, 31, 31, 31}, 400, 800), (std::vector<int>{30, 238, 238, 294}));
  EXPECT_EQ(ComputeColumnWidths({50, 0, -20}, 220, 0), (std::vector<int>{100, 0, 20}));
}

TEST(ColumnHeaderBarTest, AMinimumWidthAndAScrollOffsetMoveTheButtons) {
  QWidget window;
  CColumnHeaderBar bar(&window);
  bar.setGeometry(0, 0, 400, 18);
  window.show();
  bar.AddColumn("Fixed", -30, &bar, 1, 2, true, true);
  for (const char* title : {"One", "Two", "Three"}) bar.AddColumn(title, 31, &bar, 1, 2, true, true);
  bar.SetMinWidth(800);
  EXPECT_EQ(bar.GetColumnWidth(3), 294);
  EXPECT_EQ(bar.GetButton(3)->geometry(), QRect(506, 0, 294, 18));
  bar.SetScrollOffset(100);
  EXPECT_EQ(bar.GetButton(0)->x(), -100);
  EXPECT_EQ(bar.GetButton(3)->x(), 406);
  EXPECT_EQ(bar.GetFixedWidth(), 30);
}

TEST(ColumnHeaderBarTest, KeepsEachColumnsTitleTypeAndAction) {
  CColumnHeaderBar bar;
  bar.resize(300, 18);
  bar.AddColumn("Outcome", 100, nullptr, 3, 6, false, false);
  QString title;
  bar.GetColumnTitle(0, &title);
  EXPECT_EQ(title, "Outcome");
  EXPECT_EQ(bar.GetColumnType(0), 3);
  EXPECT_EQ(bar.GetColumnAction(0), 6);
  EXPECT_EQ(bar.GetColumnType(1), 0);
  EXPECT_FALSE(bar.GetButton(0)->isEnabled());
  EXPECT_TRUE(bar.GetButton(0)->isHidden());
  bar.RemoveAllColumns();
  EXPECT_EQ(bar.GetColumnCount(), 0);
  EXPECT_EQ(bar.GetColumnWidth(0), 0);
}

// A column without an owner takes no clicks; its title is not greyed.
TEST(ColumnHeaderBarTest, TitlesReadAlikeWhetherTheirButtonsTakeClicksOrNot) {
  QWidget window;
  CColumnHeaderBar bar(&window);
  bar.setGeometry(0, 0, 200, CColumnHeaderBar::kHeight);
  bar.AddColumn("Outcome", 50, nullptr, 1, 2, true, true);
  bar.AddColumn("Outcome", 50, &bar, 1, 2, true, true);
  window.show();
  const QImage withoutOwner = bar.GetButton(0)->grab().toImage();
  const QImage withOwner = bar.GetButton(1)->grab().toImage();
  EXPECT_FALSE(bar.GetButton(0)->isEnabled());
  EXPECT_EQ(withoutOwner, withOwner);
}

}  // namespace
