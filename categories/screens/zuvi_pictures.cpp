/*
 * Draws the banner's title strip and button faces in code and registers a maker for each under its
 * picture number. The faces come in pairs, an up and a down picture from the same function with
 * only the pressed flag changed. Their sizes are fixed here and have to agree with the rectangles
 * CZuviBanner gives its buttons.
 */
#include "categories/screens/zuvi_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

// The same size as the rectangle in which CZuviBanner creates its chooser.
constexpr int kChooserWidth = 292;
constexpr int kChooserHeight = 25;

// The Area of Management strip: the title above the chooser on the left, a
// framed field on the right that the kind buttons sit in.
QPixmap TitleStrip() {
  QPixmap pixmap = BannerStrip({});
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(PictureFont(17));
  painter.setPen(kGold);
  painter.drawText(QRect(12, 1, 300, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Area of Management"));
  painter.setFont(PictureFont(22));
  painter.drawText(QRect(318, 0, 118, 52), Qt::AlignCenter, QStringLiteral("ZUVI!"));
  painter.setPen(QPen(kGold, 1.5));
  painter.setBrush(kDeepIndigo);
  // The frame spans x 436.5 to 590.5 and y 8.5 to 47.5, just outside the buttons, which cover 440
  // to 586 by 12 to 44.
  painter.drawRoundedRect(QRectF(436.5, 8.5, 154, 39), 5, 5);
  return pixmap;
}

constexpr int kWideWidth = 112;
constexpr int kWideHeight = 16;
constexpr int kNarrowWidth = 17;
constexpr int kNarrowHeight = 32;

// A kind button's face: its name in capitals.
PictureMaker WideButton(const char* caption, bool pressed) {
  // The maker copies the pointer, not the characters, so the caption has to outlive it; a string
  // literal does.
  return [=] { return StepButton(QString::fromLatin1(caption), pressed, kWideWidth, kWideHeight); };
}

// A narrow button's face: its letters stacked, one above the other.
PictureMaker NarrowButton(const char* letters, bool pressed) {
  return [=] {
    QPixmap pixmap(kNarrowWidth, kNarrowHeight);
    // A new pixmap's contents are undefined, so it is cleared before the face is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawButtonFace(painter, QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5), pressed, 1, 3);
    const QString text = QString::fromLatin1(letters);
    // Two pixels are kept free at the top and bottom. "EXIT" gets 28 / 4 = 7 pixels a letter and
    // font size 8; "CO." gets 28 / 3, about 9.3, and size 10. The text must not be empty, as its
    // length is the divisor.
    const qreal step = (kNarrowHeight - 4.0) / text.size();
    painter.setFont(PictureFont(static_cast<int>(step) + 1));
    painter.setPen(pressed ? kDeepIndigo : kPaleGold);
    for (int i = 0; i < text.size(); ++i) {
      painter.drawText(QRectF(0, 2 + i * step, kNarrowWidth, step), Qt::AlignCenter, text.mid(i, 1));
    }
    return pixmap;
  };
}

}  // namespace

void RegisterZuviPictures() {
  RegisterPictures({
      {zuvi_picture::kTitleStrip, TitleStrip},
      {zuvi_picture::kProfessionalUp, WideButton("PROFESSIONAL", false)},
      {zuvi_picture::kProfessionalDown, WideButton("PROFESSIONAL", true)},
      {zuvi_picture::kPersonalUp, WideButton("PERSONAL", false)},
      {zuvi_picture::kPersonalDown, WideButton("PERSONAL", true)},
      {zuvi_picture::kCompanyUp, NarrowButton("CO.", false)},
      {zuvi_picture::kCompanyDown, NarrowButton("CO.", true)},
      {zuvi_picture::kExitUp, NarrowButton("EXIT", false)},
      {zuvi_picture::kExitDown, NarrowButton("EXIT", true)},
      {zuvi_picture::kChooserFace, [] { return ChooserFace(kChooserWidth, kChooserHeight); }},
  });
}
