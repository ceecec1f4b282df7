/*
 * Turns picture numbers into pixmaps. LoadPicture asks the registered makers before the built-in
 * drawings and the bitmap resources, so a module's picture takes the place of a built-in one with
 * the same number. Makers and built-in drawings run again at each load.
 */
#include "framework/pictures.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <map>

namespace {

QPixmap CheckBox(int size, bool ticked) {
  QPixmap picture(size, size);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, std::max(1, size / 13)));
  const int inset = size / 13;
  // At size 13 the inset is 1 and the rectangle 10 x 10; a pen of 1 draws it over pixels 1 to 11,
  // leaving an even margin of 1.
  painter.drawRect(QRect(inset, inset, size - 2 * inset - 1, size - 2 * inset - 1));
  if (ticked) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, size / 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(size * 0.25, size * 0.5), QPointF(size * 0.42, size * 0.72),
                                    QPointF(size * 0.76, size * 0.28)}));
  }
  return picture;
}

// The system's button colours, as the arrows are mapped in on Windows.
QPixmap Arrow(bool back) {
  QPixmap picture(12, 12);
  picture.fill(QApplication::palette().color(QPalette::Button));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QApplication::palette().color(QPalette::ButtonText));
  for (const int offset : {0, 5}) {
    // x is the tip and base lies 5 behind it: the back arrow has its tips at 1 and 6, the forward
    // one, its mirror image, at 10 and 5.
    const int x = back ? 1 + offset : 10 - offset;
    const int base = back ? x + 5 : x - 5;
    painter.drawPolygon(QPolygon({QPoint(x, 6), QPoint(base, 1), QPoint(base, 11)}));
  }
  return picture;
}

std::map<int, PictureMaker>& RegisteredPictures() {
  // Built on first use, so registration may run during static initialisation of another source
  // file.
  static std::map<int, PictureMaker> pictures;
  return pictures;
}

}  // namespace

void RegisterPictures(std::initializer_list<std::pair<int, PictureMaker>> pictures) {
  // A later maker for the same number replaces the earlier one.
  for (const auto& [id, maker] : pictures) RegisteredPictures()[id] = maker;
}

QPixmap LoadPicture(int id) {
  if (const auto found = RegisteredPictures().find(id); found != RegisteredPictures().end()) return found->second();
  switch (id) {
    case picture_id::kBackArrow: return Arrow(true);
    case picture_id::kForwardArrow: return Arrow(false);
    case picture_id::kCheckClear: return CheckBox(13, false);
    case picture_id::kCheckTicked: return CheckBox(13, true);
    case picture_id::kPrintCheckTicked: return CheckBox(130, true);
    case picture_id::kPrintCheckClear: return CheckBox(130, false);
    default: return QPixmap(QStringLiteral(":/bitmaps/%1.png").arg(id));
  }
}
