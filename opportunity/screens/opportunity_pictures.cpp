/*
 * Draws the section's tabs, banner strips and buttons in code and registers a maker for each under
 * its picture number. Tab and the lambdas in the table return or are callables that build a
 * picture when invoked, so they carry their arguments with them.
 */
#include "opportunity/screens/opportunity_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using namespace picture_style;

// The five tabs as the bar shows them, left to right.
std::vector<RowCaption> TabRow() {
  return {{QStringLiteral("1.\nDESIRE"), 60},
          {QStringLiteral("2.\nASSESSMENT"), 85},
          {QStringLiteral("3. THE BIG\nPICTURE"), 80},
          {QStringLiteral("4. TIME\nOPPORTUNITIES"), 80},
          {QStringLiteral("5.\nOPTIMIZATION"), 85}};
}

// Tabs count from 1 while the row counts from 0, so Tab(3, false) takes row[2], 80 wide. The
// captures are copies because the maker runs after Tab has returned.
PictureMaker Tab(int tab, bool pressed) {
  return [tab, pressed] {
    const std::vector<RowCaption> row = TabRow();
    const RowCaption& button = row[tab - 1];
    // The font is worked out from the whole row rather than from this caption, which gives the
    // five tabs one common font.
    return StepButton(button.caption, pressed, button.width, 32, StepRowFont(row));
  };
}

// The strip with the step's title in its top band; the chooser, NEXT and
// BACK stand in its lower band.
QPixmap Banner(const char* step) {
  QPixmap pixmap = BannerStrip(QString());
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(PictureFont(15));
  painter.setPen(kGold);
  // The section name ends at x 222 and the step title starts at 228, so the two cannot overlap.
  // The title's font is fitted to 360 of its 362 pixels.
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
      {278, Tab(1, false)},
      {286, Tab(1, true)},
      {280, Tab(2, false)},
      {279, Tab(2, true)},
      {282, Tab(3, false)},
      {281, Tab(3, true)},
      {284, Tab(4, false)},
      {283, Tab(4, true)},
      {277, Tab(5, false)},
      {285, Tab(5, true)},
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
