#include "opportunity/screens/opportunity_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

PictureMaker Tab(const char* caption, bool pressed, int width) {
  return [caption, pressed, width] { return StepButton(QString::fromLatin1(caption), pressed, width, 32); };
}

// The strip with the step's title in its top band; the chooser, NEXT and
// BACK stand in its lower band.
QPixmap Banner(const char* step) {
  QPixmap pixmap = BannerStrip(QString());
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(PictureFont(15));
  painter.setPen(kGold);
  painter.drawText(QRectF(12, 2, 210, 21), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Windows of Opportunity"));
  painter.setPen(kPaleGold);
  painter.setFont(FittingFont(QString::fromLatin1(step), 360, 14, 9));
  painter.drawText(QRectF(228, 2, 362, 21), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(step));
  return pixmap;
}

// Where NEXT and BACK stand: a button held pushed shows this and looks absent.
QPixmap BannerPatch() { return BannerStrip(QString()).copy(400, 24, 64, 26); }

}  // namespace

void RegisterOpportunityPictures() {
  RegisterPictures({
      {278, Tab("1.\nDESIRE", false, 60)},
      {286, Tab("1.\nDESIRE", true, 60)},
      {280, Tab("2.\nASSESSMENT", false, 85)},
      {279, Tab("2.\nASSESSMENT", true, 85)},
      {282, Tab("3. THE BIG\nPICTURE", false, 80)},
      {281, Tab("3. THE BIG\nPICTURE", true, 80)},
      {284, Tab("4. TIME\nOPPORTUNITIES", false, 80)},
      {283, Tab("4. TIME\nOPPORTUNITIES", true, 80)},
      {277, Tab("5.\nOPTIMIZATION", false, 85)},
      {285, Tab("5.\nOPTIMIZATION", true, 85)},
      {276, [] { return Banner("1. Desire, What would you do if you had more time?"); }},
      {269, [] { return Banner("2a. Time Assessment"); }},
      {270, [] { return Banner("2b. Time Assessment: The Escape Zone"); }},
      {271, [] { return Banner("2c. Time Assessment: The Mad Zone"); }},
      {272, [] { return Banner("2d. Time Assessment: The Frustrated Zone"); }},
      {273, [] { return Banner("2e. Time Assessment: The Fulfillment Zone"); }},
      {274, [] { return Banner("3. The Big Picture"); }},
      {275, [] { return Banner("4. Time Opportunities"); }},
      {268, [] { return Banner("5. Optimization"); }},
      {267, [] { return StepButton(QStringLiteral("NEXT"), false, 62, 26); }},
      {266, [] { return StepButton(QStringLiteral("BACK"), false, 64, 26); }},
      {440, BannerPatch},
      {424, [] { return ChooserFace(292, 25); }},
  });
}
