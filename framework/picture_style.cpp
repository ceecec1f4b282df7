/*
 * Draws buttons, choosers, banners and weekday heads into pixmaps by code, sharing one set of
 * colours and PictureFont. FittingFont measures text to choose a size, and the step buttons reach
 * it through StepCaptionFont. For a row, StepRowFont picks one font first, which the caller can
 * then hand to the StepButton that takes a font.
 */
#include "framework/picture_style.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace picture_style {

QFont PictureFont(int pixelSize, bool bold) {
  QFont font("Serif");
  // Sized in pixels, so that text keeps its proportion to the pixel sizes of the pictures whatever
  // the screen's resolution.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont FittingFont(const QString& text, qreal width, int largest, int smallest, qreal height) {
  const QStringList lines = text.split('\n');
  struct Extent {
    int width = 0;
    int height = 0;
  };
  const auto extent = [&](int size) {
    const QFontMetrics metrics(PictureFont(size));
    Extent measured{0, static_cast<int>(lines.size()) * metrics.height()};
    for (const QString& line : lines) measured.width = std::max(measured.width, metrics.horizontalAdvance(line));
    return measured;
  };
  const auto fits = [&](const Extent& measured) {
    return measured.width <= width && (height <= 0 || measured.height <= height);
  };
  const Extent full = extent(largest);
  if (largest <= smallest || fits(full)) return PictureFont(largest);
  // Every size tried loads a font, and text grows about in step with the
  // size: begin at the size the largest one's overrun points to, then step
  // to the largest that fits, as stepping down from the top would find.
  qreal scale = full.width > 0 ? width / full.width : 1;
  if (height > 0 && full.height > 0) scale = std::min(scale, height / full.height);
  // With largest 26, smallest 14, a width of 300 and a full width of 400, this begins at 19 (26 *
  // 0.75 = 19.5). The return above ensures that smallest is at most largest - 1, as std::clamp
  // needs.
  int size = std::clamp(static_cast<int>(largest * scale), smallest, largest - 1);
  // The estimate can miss either way, since font metrics round. Growing stops below largest, which
  // is known not to fit; shrinking stops at smallest, fitting or not.
  if (fits(extent(size))) {
    while (size + 1 < largest && fits(extent(size + 1))) ++size;
  } else {
    while (size > smallest && !fits(extent(size))) --size;
  }
  return PictureFont(size);
}

void DrawButtonFace(QPainter& painter, const QRectF& face, bool pressed, qreal rim, qreal radius) {
  QLinearGradient shade(0, face.top(), 0, face.bottom());
  shade.setColorAt(0, pressed ? kPaleGold : kIndigo.lighter(170));
  shade.setColorAt(1, pressed ? kGold : kDeepIndigo);
  painter.setBrush(shade);
  painter.setPen(QPen(kGold, pressed ? rim + 1 : rim));
  painter.drawRoundedRect(face, radius, radius);
}

namespace {

// The inset of 1.5 holds the rim inside the pixmap: a pressed step button's rim is 2 wide and
// reaches 1 beyond the face's edge.
QRectF StepFace(int width, int height) { return QRectF(0, 0, width, height).adjusted(1.5, 1.5, -1.5, -1.5); }

QFont StepCaptionFont(const QString& caption, int width, int height) {
  const QRectF face = StepFace(width, height);
  return FittingFont(caption, face.width() - 4, 12, 7, face.height());
}

}  // namespace

QPixmap StepButton(const QString& caption, bool pressed, int width, int height) {
  return StepButton(caption, pressed, width, height, StepCaptionFont(caption, width, height));
}

QFont StepRowFont(const std::vector<RowCaption>& row, int height) {
  // 12 is also the largest size StepCaptionFont tries, so an empty row gets it and a caption can
  // only lower it.
  QFont smallest = PictureFont(12);
  for (const RowCaption& button : row) {
    const QFont font = StepCaptionFont(button.caption, button.width, height);
    if (font.pixelSize() < smallest.pixelSize()) smallest = font;
  }
  return smallest;
}

QPixmap StepButton(const QString& caption, bool pressed, int width, int height, const QFont& font) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF face = StepFace(width, height);
  DrawButtonFace(painter, face, pressed, 1, 5);
  painter.setFont(font);
  // Set after DrawButtonFace, which leaves its gold rim pen in the painter.
  painter.setPen(pressed ? kDeepIndigo : kPaleGold);
  painter.drawText(face, Qt::AlignCenter, caption);
  return pixmap;
}

QPixmap ChooserFace(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(kParchment);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kGold.darker(130), 1));
  painter.drawRoundedRect(QRectF(pixmap.rect()).adjusted(0.5, 2.5, -0.5, -2.5), 4, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kIndigo);
  // The arrow spans width - 14 to width - 5; at height 32 it runs from y 14 down to its tip at 19.
  const int x = width - 14;
  const int y = height / 2 - 2;
  painter.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + 9, y), QPoint(x + 4, y + 5)}));
  return pixmap;
}

QPixmap BannerStrip(const QString& title, const QString& screen, int titleLeft) {
  QPixmap pixmap(600, 55);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, 600, 0);
  shade.setColorAt(0, kDeepIndigo);
  shade.setColorAt(0.6, kIndigo.lighter(140));
  shade.setColorAt(1, kIndigo);
  painter.fillRect(pixmap.rect(), shade);
  painter.fillRect(0, 52, 600, 3, kGold);
  // A title pushed right by what stands left of it shrinks to fit.
  painter.setFont(FittingFont(title, 578 - titleLeft, 26, 14));
  painter.setPen(kGold);
  QRect bounds;
  // bounds receives the space the title really took, from which the screen's name is placed.
  painter.drawText(QRect(titleLeft, 0, 578 - titleLeft, 52), Qt::AlignVCenter | Qt::AlignLeft, title, &bounds);
  if (!screen.isEmpty()) {
    painter.setFont(PictureFont(18, false));
    painter.setPen(kPaleGold);
    // Starting 4 down centres the smaller text at y 28 rather than the title's 26, nearer the
    // title's baseline.
    painter.drawText(QRect(bounds.right() + 16, 4, 580 - bounds.right() - 16, 48), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("\u2022  ") + screen);
  }
  return pixmap;
}

QPixmap WeekdayHead(const QString& letter) {
  QPixmap pixmap(24, 18);
  pixmap.fill(kIndigo);
  QPainter painter(&pixmap);
  painter.setFont(PictureFont(11));
  painter.setPen(kPaleGold);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
  return pixmap;
}

}  // namespace picture_style
