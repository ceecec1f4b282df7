/*
 * Draws the Driving Force tabs and banners in code. What gets registered under each number is a
 * function that draws the picture when called, not a finished pixmap. Tabs are plain step buttons;
 * a banner with captions starts from the titled strip and fits the screen's name and two lines of
 * small text beside the title.
 */
#include "fulfilment/screens/driving_force_pictures.h"

#include <QFontMetrics>
#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

constexpr int kTabWidth = 80;
constexpr int kTabHeight = 32;

// The maker keeps only the pointer to the caption, so the text must outlive it, as the string
// literals below do.
PictureMaker Tab(const char* caption, bool pressed) {
  return [caption, pressed] { return StepButton(QString::fromLatin1(caption), pressed, kTabWidth, kTabHeight); };
}

// The largest italic font from `largest` down in which the lines of the text fit the box.
QFont CaptionFont(const QString& text, const QSizeF& box, int largest) {
  // The size goes down pixel by pixel, so from 12 a text that first fits at 10 is measured three
  // times. At 8 the search ends and that size is used even if the text is still too large for the
  // box.
  QFont font = PictureFont(largest, false);
  font.setItalic(true);
  // Captures the font by reference, so each call measures the size set last.
  const auto fits = [&] {
    // No single-line flag is passed, so the line break counts: the width is that of the longer
    // line and the height covers both.
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(), Qt::AlignLeft, text);
    return bounds.width() <= box.width() && bounds.height() <= box.height();
  };
  while (font.pixelSize() > 8 && !fits()) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// The section's strip with the screen's name and, under it, what the
// screen's statements stand for.
QPixmap Banner(const char* screen, const char* firstLine = nullptr, const char* secondLine = nullptr) {
  const QString title = QStringLiteral("Driving Force");
  // Without captions the strip places the name itself. With them it draws only the title, and the
  // name is drawn below in a smaller space.
  if (!firstLine) return BannerStrip(title, QString::fromLatin1(screen));
  QPixmap pixmap = BannerStrip(title);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Beside the title as the strip draws it, 18 pixels in.
  const qreal left = 18 + QFontMetrics(PictureFont(26)).horizontalAdvance(title) + 18;
  // The right edge stays at x 592 whatever the title measures: a title 160 pixels wide gives a
  // left edge of 196 and a width of 396.
  const QRectF area(left, 4, 592 - left, 46);
  painter.setPen(kPaleGold);
  painter.setFont(FittingFont(QString::fromLatin1(screen), area.width(), 17, 11));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(screen));
  const QString captions = QString::fromLatin1(firstLine) + QLatin1Char('\n') + QString::fromLatin1(secondLine);
  // Shares the 46 pixels of the area: 20 for the name, 1 left free, 25 for the captions.
  const QRectF captionBox(area.left(), area.top() + 21, area.width(), 25);
  painter.setFont(CaptionFont(captions, captionBox.size(), 12));
  painter.setPen(kGold);
  painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, captions);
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
