/*
 * Draws the decision maker's pictures in code and registers them under the numbers that the bars
 * load. What gets registered are functions, so a picture is drawn when its maker is called and not
 * at registration. The step buttons and the help button take their font from the same row of
 * captions, which keeps their lettering alike.
 */
#include "decisions/screens/decision_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

// The six steps as the bar shows them, left to right.
std::vector<RowCaption> StepRow() {
  // The widths repeat those of the button table in the step bar; a changed width has to be changed
  // in both. The captions also determine the font shared by the row.
  return {{QStringLiteral("1\nOUTCOMES"), 60},    {QStringLiteral("2\nOPTIONS"), 60},
          {QStringLiteral("3\nCONSEQUENCES"), 85}, {QStringLiteral("4\nEVALUATE"), 85},
          {QStringLiteral("5\nMITIGATE"), 85},     {QStringLiteral("6\nRESOLVE"), 60}};
}

PictureMaker Step(int step, bool pressed) {
  // Both values are captured by copy, since the maker runs after this function has returned.
  return [step, pressed] {
    const std::vector<RowCaption> row = StepRow();
    // Steps count from 1 and the row from 0, so step 4 reads entry 3, EVALUATE; a step outside 1
    // to 6 would read past the row.
    const RowCaption& button = row[step - 1];
    return StepButton(button.caption, pressed, button.width, 32, StepRowFont(row));
  };
}

// The help button at the bar's right end reads in the steps' size.
PictureMaker Help(bool pressed) {
  return [pressed] { return StepButton(QStringLiteral("HELP"), pressed, 60, 32, StepRowFont(StepRow())); };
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
  // The fitting width of 280 is that of the rectangle drawn into below, so a longer step name has
  // to fit the same space.
  painter.setFont(FittingFont(QString::fromLatin1(step), 280, 15, 10));
  painter.drawText(QRectF(310, 2, 280, 21), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(step));
  painter.setFont(PictureFont(11, false));
  // The label ends at 310 + 142 = 452, five short of the outcomes button at 457, and shares its
  // top and height so that the two read as one line.
  painter.drawText(QRectF(310, 24, 142, 25), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Outcomes:"));
  return pixmap;
}

}  // namespace

void RegisterDecisionPictures() {
  // Runs once for each table the bars build, so it has to remain harmless when repeated. In each
  // step's pair the released picture comes first, and the numbers must agree with those the bars
  // ask for.
  RegisterPictures({
      {295, Step(1, false)},
      {371, Step(1, true)},
      {297, Step(2, false)},
      {296, Step(2, true)},
      {299, Step(3, false)},
      {298, Step(3, true)},
      {305, Step(4, false)},
      {329, Step(4, true)},
      {369, Step(5, false)},
      {368, Step(5, true)},
      {294, Step(6, false)},
      {370, Step(6, true)},
      {413, Help(false)},
      {412, Help(true)},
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
