#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPainter;

// A cell's text word-wrapped to a width in a font, as the grid both measures
// and draws it: one layout gives the height a row is made and the lines
// printed or painted in it, so the two never disagree. A word wider than the
// width is broken where it must be.
class CellTextLayout {
 public:
  CellTextLayout(const QString& displayText, const QFont& font, qreal width);

  qreal Height() const { return height_; }
  // Draws the lines from the box's top, or centred in it when asked and
  // they fit; lines the box cannot hold are left out, and the last line
  // shown ends in an ellipsis. With `wholeWithin`, a line not wholly inside
  // that band of rows is left out too.
  void Draw(QPainter& painter, const QRectF& box, bool centred, const QRectF* wholeWithin = nullptr) const;

 private:
  QTextLayout layout_;
  QFont font_;
  qreal width_;
  qreal height_ = 0;
};
