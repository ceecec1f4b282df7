/*
 * Draws the program and document icons with vector shapes at whatever size is asked. Both start
 * from a transparent square, measure everything as fractions of its side and finish with the same
 * gold V, so they keep their proportions from small to large.
 */
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <QPainterPath>

#include "framework/picture_style.h"
#include "shell/program_icons.h"

namespace program_icons {
namespace {

using picture_style::kDeepIndigo;
using picture_style::kGold;
using picture_style::kIndigo;
using picture_style::kParchment;

QImage Blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended onto
  // it.
  image.fill(Qt::transparent);
  return image;
}

// A gold V, the method's initial, filling the square given.
void DrawV(QPainter& painter, const QRectF& box) {
  QPainterPath v;
  const qreal w = box.width();
  const qreal h = box.height();
  // In a box 100 by 100 the outline runs (0,0), (28,0), (50,68), (72,0), (100,0), (62,100),
  // (38,100): the notch goes 68 deep and the foot is 24 wide.
  v.moveTo(box.left(), box.top());
  v.lineTo(box.left() + w * 0.28, box.top());
  v.lineTo(box.left() + w * 0.5, box.top() + h * 0.68);
  v.lineTo(box.left() + w * 0.72, box.top());
  v.lineTo(box.right(), box.top());
  v.lineTo(box.left() + w * 0.62, box.bottom());
  v.lineTo(box.left() + w * 0.38, box.bottom());
  v.closeSubpath();
  painter.fillPath(v, kGold);
}

}  // namespace

QImage DrawProgramIcon(int size) {
  QImage image = Blank(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
  QLinearGradient shade(0, 0, 0, s);
  shade.setColorAt(0, kIndigo.lighter(150));
  shade.setColorAt(1, kDeepIndigo);
  // The border grows with the icon but never gets thinner than a pixel: 1 at size 16, 2 at size
  // 48. The tile's 3% margin leaves room for the half of the line that falls outside it.
  painter.setPen(QPen(kGold, std::max(1.0, s / 24)));
  painter.setBrush(shade);
  painter.drawRoundedRect(tile, s * 0.18, s * 0.18);
  DrawV(painter, QRectF(s * 0.2, s * 0.22, s * 0.6, s * 0.56));
  return image;
}

QImage DrawDocumentIcon(int size) {
  QImage image = Blank(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  const qreal fold = s * 0.25;
  QPainterPath page;
  page.moveTo(s * 0.15, s * 0.04);
  // The top right corner is cut off diagonally; the flap drawn below fills part of the cut page.
  page.lineTo(s * 0.85 - fold, s * 0.04);
  page.lineTo(s * 0.85, s * 0.04 + fold);
  page.lineTo(s * 0.85, s * 0.96);
  page.lineTo(s * 0.15, s * 0.96);
  page.closeSubpath();
  painter.setPen(QPen(kIndigo, std::max(1.0, s / 32)));
  painter.setBrush(kParchment);
  painter.drawPath(page);
  QPainterPath corner;
  // Left open on purpose of the stroke: the fill closes the triangle by itself, while its diagonal
  // already has the page's outline.
  corner.moveTo(s * 0.85 - fold, s * 0.04);
  corner.lineTo(s * 0.85 - fold, s * 0.04 + fold);
  corner.lineTo(s * 0.85, s * 0.04 + fold);
  painter.setBrush(kParchment.darker(115));
  painter.drawPath(corner);
  const QRectF badge(s * 0.24, s * 0.42, s * 0.52, s * 0.46);
  // The badge has no border, so the page's pen is switched off first.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kIndigo);
  painter.drawRoundedRect(badge, s * 0.08, s * 0.08);
  DrawV(painter, badge.adjusted(s * 0.08, s * 0.08, -s * 0.08, -s * 0.08));
  return image;
}

}  // namespace program_icons
