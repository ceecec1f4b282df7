/*
 * Breaks a cell's text into lines once and draws those same lines later. The constructor wraps at
 * the given width and adds up the height; Draw places the lines in a box, which should have the
 * width used for wrapping. Text too tall for the box ends in an elided line.
 */
#include "framework/cell_text_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace {

// Half a pixel (or unit) of rounding must not cost a line.
constexpr qreal kRoundingSlack = 0.5;

}  // namespace

CellTextLayout::CellTextLayout(const QString& displayText, const QFont& font, qreal width)
    : font_(font), width_(std::max<qreal>(width, 1)) {
  QString text = displayText;
  // QTextLayout does not start a new line at a newline character, but does at a line separator.
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  layout_.setText(text);
  layout_.setFont(font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout_.setTextOption(option);
  const qreal leading = QFontMetricsF(font).leading();
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width_);
    // Leading goes between lines only: three lines of 15 with leading 2 make 49.
    if (line.lineNumber() > 0) height_ += leading;
    line.setPosition(QPointF(0, height_));
    height_ += line.height();
  }
  layout_.endLayout();
}

void CellTextLayout::Draw(QPainter& painter, const QRectF& box, bool centred, const QRectF* wholeWithin) const {
  const bool fits = height_ <= box.height() + kRoundingSlack;
  const qreal top = centred && fits ? box.top() + (box.height() - height_) / 2 : box.top();
  painter.save();
  painter.setFont(font_);
  painter.setClipRect(box, Qt::IntersectClip);
  for (int n = 0; n < layout_.lineCount(); ++n) {
    const QTextLine line = layout_.lineAt(n);
    const bool last = n + 1 == layout_.lineCount();
    // Looks one line ahead to find the last that fits. In a box of 32 with lines of 15 and no
    // leading, the second line is elided, as a third would end at 45.
    const bool nextFits = last || layout_.lineAt(n + 1).rect().bottom() <= box.height() + kRoundingSlack;
    if (wholeWithin && (top + line.y() < wholeWithin->top() - kRoundingSlack ||
                        top + line.y() + line.height() > wholeWithin->bottom() + kRoundingSlack)) {
      continue;
    }
    if (fits || nextFits) {
      line.draw(&painter, QPointF(box.left(), top));
      continue;
    }
    // The rest of the text on the last line there is room for.
    QString rest = layout_.text().mid(line.textStart());
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    const QString elided = QFontMetricsF(font_).elidedText(rest, Qt::ElideRight, width_);
    // drawText takes the baseline, hence the ascent.
    painter.drawText(QPointF(box.left(), top + line.y() + line.ascent()), elided);
    break;
  }
  painter.restore();
}
