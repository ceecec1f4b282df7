/*
 * Pins down how rules for column widths become pixels and how CColumnHeaderBar places and
 * describes its columns. The first test calls ComputeColumnWidths alone; the others build a bar,
 * give it a size and add columns, then read widths, button positions or pictures back. The bar's
 * width, its minimum width and the scroll offset together decide where a button lies.
 */
#include <gtest/gtest.h>

#include "framework/column_header_bar.h"
#include "framework/header_button.h"

namespace {

using velm::CellClick;
using velm::CellKind;
using velm::ColumnWidth;
constexpr auto Fixed = ColumnWidth::Fixed;
constexpr auto Share = ColumnWidth::Share;

TEST(ColumnWidthsTest, FixedWidthsFirstAndTheLastColumnTakesTheRest) {
  const std::vector<ColumnWidth> rules{Fixed(30), Share(31), Share(31), Share(31)};
  // A share is a percentage of what the fixed columns leave, rounded down: 31% of 370 is 114, and
  // the last share gets 370 - 228 = 142. A minimum of 800 replaces the smaller 400 and leaves 770
  // to share. A fixed last column stays at 20 although 100 pixels are free.
  EXPECT_EQ(ComputeColumnWidths(rules, 400, 0), (std::vector<int>{30, 114, 114, 142}));
  EXPECT_EQ(ComputeColumnWidths(rules, 400, 800), (std::vector<int>{30, 238, 238, 294}));
  EXPECT_EQ(ComputeColumnWidths({Share(50), Fixed(0), Fixed(20)}, 220, 0), (std::vector<int>{100, 0, 20}));
}

TEST(ColumnHeaderBarTest, AMinimumWidthAndAScrollOffsetMoveTheButtons) {
  QWidget window;
  CColumnHeaderBar bar(&window);
  bar.setGeometry(0, 0, 400, 18);
  window.show();
  bar.AddColumn("Fixed", Fixed(30), &bar, CellKind::Text, CellClick::Select, true, true);
  for (const char* title : {"One", "Two", "Three"}) {
    bar.AddColumn(title, Share(31), &bar, CellKind::Text, CellClick::Select, true, true);
  }
  bar.SetMinWidth(800);
  EXPECT_EQ(bar.GetColumnWidth(3), 294);
  // The widths before it add up to 30 + 238 + 238 = 506; scrolling by 100 shifts that to 406.
  EXPECT_EQ(bar.GetButton(3)->geometry(), QRect(506, 0, 294, 18));
  bar.SetScrollOffset(100);
  EXPECT_EQ(bar.GetButton(0)->x(), -100);
  EXPECT_EQ(bar.GetButton(3)->x(), 406);
  EXPECT_EQ(bar.GetFixedWidth(), 30);
}

// A hidden bar is resized without a resize event; its columns may be made anew.
TEST(ColumnHeaderBarTest, WidthsFollowTheBarsWidthAndColumnsWhileHidden) {
  CColumnHeaderBar bar;
  bar.resize(400, 18);
  bar.AddColumn("Fixed", Fixed(30), &bar, CellKind::Text, CellClick::Select, true, true);
  bar.AddColumn("Rest", Share(100), &bar, CellKind::Text, CellClick::Select, true, true);
  EXPECT_EQ(bar.GetColumnWidth(1), 370);
  bar.resize(200, 18);
  EXPECT_EQ(bar.GetColumnWidth(1), 170);
  bar.SetMinWidth(300);
  EXPECT_EQ(bar.GetColumnWidth(1), 270);
  // The minimum of 300 outlives the columns, so the new share gets 300 - 50 = 250 though the bar
  // is only 200 wide.
  bar.RemoveAllColumns();
  bar.AddColumn("Wide", Fixed(50), &bar, CellKind::Text, CellClick::Select, true, true);
  bar.AddColumn("Rest", Share(100), &bar, CellKind::Text, CellClick::Select, true, true);
  EXPECT_EQ(bar.GetColumnWidth(0), 50);
  EXPECT_EQ(bar.GetColumnWidth(1), 250);
}

TEST(ColumnHeaderBarTest, KeepsEachColumnsTitleTypeAndAction) {
  CColumnHeaderBar bar;
  bar.resize(300, 18);
  bar.AddColumn("Outcome", Share(100), nullptr, CellKind::CheckBox, CellClick::Toggle, false, false);
  QString title;
  bar.GetColumnTitle(0, &title);
  EXPECT_EQ(title, "Outcome");
  EXPECT_EQ(bar.GetColumnType(0), CellKind::CheckBox);
  EXPECT_EQ(bar.GetColumnAction(0), CellClick::Toggle);
  // An index past the last column is answered with None, or with a width of 0 below, instead of
  // failing.
  EXPECT_EQ(bar.GetColumnType(1), CellKind::None);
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
  bar.AddColumn("Outcome", Share(50), nullptr, CellKind::Text, CellClick::Edit, true, true);
  bar.AddColumn("Outcome", Share(50), &bar, CellKind::Text, CellClick::Edit, true, true);
  window.show();
  // Both columns are 100 pixels wide with the same title, so a difference would come from how the
  // button's state is drawn.
  const QImage withoutOwner = bar.GetButton(0)->grab().toImage();
  const QImage withOwner = bar.GetButton(1)->grab().toImage();
  EXPECT_FALSE(bar.GetButton(0)->isEnabled());
  EXPECT_EQ(withoutOwner, withOwner);
}

}  // namespace
