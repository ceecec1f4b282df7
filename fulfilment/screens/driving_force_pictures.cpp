#include "fulfilment/screens/driving_force_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

constexpr int kTabWidth = 80;
constexpr int kTabHeight = 32;

PictureMaker Tab(const char* caption, bool pressed) {
  return [caption, pressed] { return StepButton(QString::fromLatin1(caption), pressed, kTabWidth, kTabHeight); };
}

// The section's strip with the screen's name and, under it, what the
// screen's statements stand for.
QPixmap Banner(const char* screen, const char* firstLine = nullptr, const char* secondLine = nullptr) {
  if (!firstLine) return BannerStrip(QStringLiteral("Driving Force"), QString::fromLatin1(screen));
  QPixmap pixmap = BannerStrip(QStringLiteral("Driving Force"));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(215, 3, 378, 48);
  painter.setPen(kPaleGold);
  painter.setFont(FittingFont(QString::fromLatin1(screen), area.width(), 17, 11));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(screen));
  const QString captions = QString::fromLatin1(firstLine) + QLatin1Char('\n') + QString::fromLatin1(secondLine);
  QFont small = FittingFont(captions, area.width(), 12, 8, 28);
  small.setBold(false);
  small.setItalic(true);
  painter.setFont(small);
  painter.setPen(kGold);
  painter.drawText(QRectF(area.left(), area.top() + 20, area.width(), 28), Qt::AlignLeft | Qt::AlignVCenter, captions);
  return pixmap;
}

}  // namespace

void RegisterDrivingForcePictures() {
  RegisterPictures({
      // The tabs: up and pressed.
      {446, Tab("LIFE PLAN", false)},
      {450, Tab("LIFE PLAN", true)},
      {447, Tab("IDENTITY\nCONDUCT", false)},
      {451, Tab("IDENTITY\nCONDUCT", true)},
      {448, Tab("VISION\nPURPOSE", false)},
      {452, Tab("VISION\nPURPOSE", true)},
      {449, Tab("TOP 12\nGOALS", false)},
      {453, Tab("TOP 12\nGOALS", true)},
      // The banners, one for each screen.
      {456, [] { return Banner("Life Plan"); }},
      {457, [] {
         return Banner("My Identity & Code of Conduct", "Who I am and what I stand for",
                       "The standards that I hold myself to each day no matter what happens");
       }},
      {458, [] {
         return Banner("My Vision & My Purpose", "My ultimate vision for who I'll become", "My ultimate purpose");
       }},
      {459, [] { return Banner("Top 12 Goals"); }},
  });
}
