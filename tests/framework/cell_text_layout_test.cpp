#include "framework/cell_text_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

constexpr int kWidth = 90;

QImage Blank() {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

bool AllWhiteOutside(const QImage& image, const QRect& box) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!box.contains(x, y) && image.pixel(x, y) != QColor(Qt::white).rgb()) return false;
    }
  }
  return true;
}

// A narrow one-line cell (the Master Plan's "Lev") shows what fits of its
// text on its one line, ending in an ellipsis, and nothing below it.
TEST(CellTextLayout, LinesTheCellCannotHoldAreLeftOutAndTheLastShownEndsInAnEllipsis) {
  const QFont font = QApplication::font();
  const QFontMetricsF metrics(font);
  const QString text = "Delegate the whole job to Sam and check in weekly";
  const CellTextLayout layout(text, font, kWidth);
  EXPECT_GT(layout.Height(), 2 * metrics.height()) << "the text takes several lines at this width";
  const QRect box(10, 10, kWidth, static_cast<int>(std::ceil(metrics.height())));

  QImage drawn = Blank();
  {
    QPainter painter(&drawn);
    layout.Draw(painter, box, true);
  }
  EXPECT_TRUE(AllWhiteOutside(drawn, box));
  QImage expected = Blank();
  {
    QPainter painter(&expected);
    painter.setFont(font);
    painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), metrics.elidedText(text, Qt::ElideRight, kWidth));
  }
  EXPECT_EQ(drawn, expected);
}

// A cell as high as its text measures shows every line of it, as a cell
// with room to spare does.
TEST(CellTextLayout, ACellAsHighAsItsTextMeasuresShowsAllOfIt) {
  const QFont font = QApplication::font();
  const QString text = "A text of a few words that wraps over some lines, and a word_far_too_long_for_the_cell";
  const CellTextLayout layout(text, font, kWidth);
  const QRect measured(10, 10, kWidth, static_cast<int>(std::ceil(layout.Height())));
  QImage drawn = Blank();
  QImage roomy = Blank();
  {
    QPainter painter(&drawn);
    layout.Draw(painter, measured, false);
    QPainter roomyPainter(&roomy);
    layout.Draw(roomyPainter, measured.adjusted(0, 0, 0, 100), false);
  }
  EXPECT_EQ(drawn, roomy);
  EXPECT_TRUE(AllWhiteOutside(drawn, measured)) << "a word longer than the width is broken, not drawn past the edge";
}

}  // namespace
