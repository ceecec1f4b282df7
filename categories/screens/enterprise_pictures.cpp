/*
 * Draws the Enterprise banner and registers it with the project chooser's face, as functions that
 * produce the pixmaps when called. The ZUVI pictures are registered first, so calling this one
 * function registers both sets.
 */
#include "categories/screens/enterprise_pictures.h"

#include <QPainter>

#include "categories/screens/zuvi_pictures.h"
#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

// The group's name in the top band; the choosers stand in the lower band.
QPixmap Banner() {
  QPixmap pixmap = BannerStrip(QString());
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(PictureFont(17));
  painter.setPen(kGold);
  painter.drawText(QRectF(12, 2, 580, 21), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Enterprise VELM"));
  return pixmap;
}

}  // namespace

void RegisterEnterprisePictures() {
  RegisterZuviPictures();
  RegisterPictures({
      {enterprise_picture::kBanner, Banner},
      {enterprise_picture::kProjectChooserFace, [] { return ChooserFace(267, 25); }},
  });
}
