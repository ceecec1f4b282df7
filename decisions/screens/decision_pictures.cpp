#include "decisions/screens/decision_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

PictureMaker Step(const char* caption, bool pressed, int width) {
  return [caption, pressed, width] { return StepButton(QString::fromLatin1(caption), pressed, width, 32); };
}

// The strip with the step's name in its top band; the chooser and the
// outcomes button stand in its lower band.
QPixmap Banner(const char* step) {
  QPixmap pixmap = BannerStrip(QString());
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QString title = QStringLiteral("Decision Maker");
  painter.setFont(PictureFont(17));
  painter.setPen(kGold);
  painter.drawText(QRectF(12, 2, 300, 21), Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.setPen(kPaleGold);
  painter.setFont(FittingFont(QString::fromLatin1(step), 280, 15, 10));
  painter.drawText(QRectF(310, 2, 280, 21), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(step));
  painter.setFont(PictureFont(11, false));
  painter.drawText(QRectF(310, 24, 142, 25), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Outcomes:"));
  return pixmap;
}

}  // namespace

void RegisterDecisionPictures() {
  RegisterPictures({
      {295, Step("1\nOUTCOMES", false, 60)},
      {371, Step("1\nOUTCOMES", true, 60)},
      {297, Step("2\nOPTIONS", false, 60)},
      {296, Step("2\nOPTIONS", true, 60)},
      {299, Step("3\nCONSEQUENCES", false, 85)},
      {298, Step("3\nCONSEQUENCES", true, 85)},
      {305, Step("4\nEVALUATE", false, 85)},
      {329, Step("4\nEVALUATE", true, 85)},
      {369, Step("5\nMITIGATE", false, 85)},
      {368, Step("5\nMITIGATE", true, 85)},
      {294, Step("6\nRESOLVE", false, 60)},
      {370, Step("6\nRESOLVE", true, 60)},
      {413, Step("HELP", false, 60)},
      {412, Step("HELP", true, 60)},
      {292, [] { return Banner("Step 1: Outcomes"); }},
      {288, [] { return Banner("Step 2: Options"); }},
      {289, [] { return Banner("Step 3: Consequences"); }},
      {290, [] { return Banner("Step 4: Evaluate"); }},
      {291, [] { return Banner("Step 5: Mitigate"); }},
      {287, [] { return Banner("Step 6: Resolve"); }},
      {424, [] { return ChooserFace(292, 25); }},
      {293, [] { return ChooserFace(112, 25); }},
  });
}
