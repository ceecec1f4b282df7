// The fitting font searches from an estimate instead of stepping down from
// the largest size; it must choose what stepping down would choose.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include "framework/picture_style.h"

namespace {

using picture_style::FittingFont;
using picture_style::PictureFont;

// The largest size that fits, found by trying every size from the top.
int SteppedDown(const QString& text, qreal width, int largest, int smallest, qreal height) {
  const QStringList lines = text.split('\n');
  for (int size = largest; size > smallest; --size) {
    const QFontMetrics metrics(PictureFont(size));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest <= width && (height <= 0 || lines.size() * metrics.height() <= height)) return size;
  }
  return smallest;
}

struct FitCase {
  const char* name;
  const char* text;
  qreal width;
  int largest;
  int smallest;
  qreal height;
};

class FittingFontTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittingFontTest, ChoosesTheLargestSizeThatFits) {
  const FitCase& c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  const QFont font = FittingFont(text, c.width, c.largest, c.smallest, c.height);
  EXPECT_EQ(font.pixelSize(), SteppedDown(text, c.width, c.largest, c.smallest, c.height));
  EXPECT_TRUE(font.bold());
}

// Hinting makes widths grow unevenly with the size: the estimate falls on
// both sides of the answer somewhere in a sweep of widths.
TEST(FittingFontSweep, ChoosesWhatSteppingDownWouldAtEveryWidth) {
  for (const char* caption : {"Communication", "Outcomes  \u2022  Purposes", "Weekly\nProcess", "illicit iliji lilt"}) {
    const QString text = QString::fromUtf8(caption);
    for (int width = 10; width <= 240; width += 3) {
      EXPECT_EQ(FittingFont(text, width, 40, 6).pixelSize(), SteppedDown(text, width, 40, 6, 0))
          << caption << " in " << width;
    }
    for (int height = 10; height <= 120; height += 2) {
      EXPECT_EQ(FittingFont(text, 400, 40, 6, height).pixelSize(), SteppedDown(text, 400, 40, 6, height))
          << caption << " in " << height << " high";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FittingFontTest,
    testing::Values(FitCase{"FitsAtTheLargest", "Daily", 91, 17, 9, 0},
                    FitCase{"ShrinksALittle", "Communication", 91, 17, 9, 0},
                    FitCase{"ShrinksALot", "Capture  \u2022  Create  \u2022  Commit", 120, 40, 6, 0},
                    FitCase{"NeverFits", "A caption far too long for its box", 20, 17, 9, 0},
                    FitCase{"TheHeightDecides", "Weekly\nProcess\nSteps", 200, 30, 6, 40},
                    FitCase{"EveryLineMustFit", "Go\nCommunication", 91, 17, 9, 0},
                    FitCase{"NoRoomBetweenTheSizes", "Communication", 10, 9, 9, 0},
                    FitCase{"AnEmptyText", "", 50, 17, 9, 0},
                    FitCase{"AnEmptyTextWithoutRoom", "", -1, 17, 9, 0}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
