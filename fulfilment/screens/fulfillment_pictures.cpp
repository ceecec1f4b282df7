#include "fulfilment/screens/fulfillment_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

constexpr int kTabWidth = 80;
constexpr int kTabHeight = 32;
// The master category chooser covers the strip from x 11 to 303 below y 24.
constexpr int kChooserWidth = 292;
constexpr int kChooserHeight = 25;

PictureMaker Tab(const char* caption, bool pressed) {
  return [caption, pressed] { return StepButton(QString::fromLatin1(caption), pressed, kTabWidth, kTabHeight); };
}

// The section's title above the chooser, the page's name to its right.
PictureMaker Banner(const char* page) {
  return [page] {
    QPixmap pixmap = BannerStrip(QString());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kGold);
    painter.setFont(PictureFont(17));
    painter.drawText(QRect(12, 1, kChooserWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("More Fulfillment"));
    const QRect name(320, 4, 270, 46);
    painter.setPen(kPaleGold);
    painter.setFont(FittingFont(QString::fromLatin1(page), name.width(), 22, 12));
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(page));
    return pixmap;
  };
}

}  // namespace

void RegisterFulfillmentPictures() {
  RegisterPictures({
      // The tabs: up and pressed.
      {442, Tab("VISION FOR\nSUCCESS", false)},
      {445, Tab("VISION FOR\nSUCCESS", true)},
      {443, Tab("QUARTERLY\nGOALS", false)},
      {444, Tab("QUARTERLY\nGOALS", true)},
      // The banners of the two pages.
      {454, Banner("My Vision For Success")},
      {455, Banner("Quarterly Goals")},
      {424, [] { return ChooserFace(kChooserWidth, kChooserHeight); }},
  });
}
