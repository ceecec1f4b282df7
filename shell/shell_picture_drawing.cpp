/*
 * Paints the shell's unchanging pictures in code, from the shared palette and fonts, and picks the
 * painter by picture number. A null pixmap means that a number is not one of the shell's, and
 * DrawFixedPicture relies on this to pass the number on to the home screen's pictures. QPixmap
 * needs a running QGuiApplication, so one must exist before any of these is drawn.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <iterator>

#include "framework/picture_style.h"
#include "shell/fixed_picture_drawing.h"
#include "shell/home_pictures.h"
#include "shell/shell_pictures.h"

namespace {

using picture_style::kDeepIndigo;
using picture_style::kGold;
using picture_style::kIndigo;
using picture_style::kPaleGold;
using picture_style::kParchment;
using picture_style::PictureFont;

// A new QPixmap's pixels are undefined, so each picture here starts from a full coat of colour.
QPixmap Filled(int width, int height, const QColor& colour) {
  QPixmap pixmap(width, height);
  pixmap.fill(colour);
  return pixmap;
}

// The bar's middle tile: indigo shading with a gold rule along the bottom.
QPixmap BarTile(int width) {
  QPixmap pixmap = Filled(width, 42, kIndigo);
  QPainter painter(&pixmap);
  QLinearGradient shade(0, 0, 0, 42);
  shade.setColorAt(0, kIndigo.lighter(150));
  shade.setColorAt(1, kDeepIndigo);
  painter.fillRect(pixmap.rect(), shade);
  // Covers rows 39 to 41 of 42, and comes after the shading, which would otherwise hide it.
  painter.fillRect(0, 39, width, 3, kGold);
  return pixmap;
}

QPixmap BarEnd(bool left) {
  QPixmap pixmap = BarTile(12);
  QPainter painter(&pixmap);
  // The upright edge is on the outer side: columns 0 to 2 for the left end, 9 to 11 of 12 for the
  // right.
  painter.fillRect(left ? 0 : 9, 0, 3, 42, kGold);
  return pixmap;
}

QPixmap WorkspaceBackground() {
  QPixmap pixmap = Filled(64, 64, kParchment);
  QPainter painter(&pixmap);
  painter.setPen(kParchment.darker(104));
  // Lines fall at 0, 8 and so on to 56. As 64 is a multiple of 8, the spacing carries on unbroken
  // where tiles meet.
  for (int i = 0; i < 64; i += 8) painter.drawLine(0, i, 63, i);
  return pixmap;
}

// The home button: a small gold house on indigo, sunken when pressed.
QPixmap HomeButton(bool pressed) {
  QPixmap pixmap = Filled(30, 32, pressed ? kDeepIndigo : kIndigo.lighter(130));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(pressed ? kIndigo : kPaleGold, 1));
  // The outline runs along the rectangle's far edges, so one pixel less keeps the right and bottom
  // lines inside the picture.
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  // Moves house and door together, one pixel right and down: the roof's tip goes from (15, 6) to
  // (16, 7).
  const int shift = pressed ? 1 : 0;
  QPainterPath house;
  house.moveTo(15 + shift, 6 + shift);
  house.lineTo(25 + shift, 15 + shift);
  house.lineTo(22 + shift, 15 + shift);
  house.lineTo(22 + shift, 25 + shift);
  house.lineTo(8 + shift, 25 + shift);
  house.lineTo(8 + shift, 15 + shift);
  house.lineTo(5 + shift, 15 + shift);
  house.closeSubpath();
  painter.fillPath(house, kGold);
  painter.fillRect(13 + shift, 18 + shift, 4, 7, kIndigo);
  return pixmap;
}

// Leaves its font and pen set on the painter, so a caller that draws shapes afterwards must set
// its own pen again.
void DrawCentredText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                     const QColor& colour) {
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
}

QPixmap Splash() {
  QPixmap pixmap = Filled(picture::kSplashSize.width(), picture::kSplashSize.height(), kIndigo);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, 0, picture::kSplashSize.height());
  shade.setColorAt(0, kIndigo.lighter(160));
  shade.setColorAt(1, kDeepIndigo);
  painter.fillRect(pixmap.rect(), shade);
  painter.setPen(QPen(kGold, 3));
  // Leaves 8 pixels outside the line on each side: in a width of 480 it runs from 8 to 471.
  painter.drawRect(pixmap.rect().adjusted(8, 8, -9, -9));
  DrawCentredText(painter, QRect(20, 60, 440, 60), "Velm Wendrel", PictureFont(44), kGold);
  DrawCentredText(painter, QRect(20, 130, 440, 30), "Dalen Corvans' Velm Wendrel (TM)", PictureFont(18, false),
                  kPaleGold);
  DrawCentredText(painter, QRect(20, 190, 440, 60), "Outcomes  \u2022  Purposes  \u2022  Actions",
                  PictureFont(16, false), kPaleGold);
  // Part of the picture's text, so a new version number has to be written here by hand.
  DrawCentredText(painter, QRect(20, 250, 440, 24), "Version 1.6.2", PictureFont(12, false), kPaleGold);
  return pixmap;
}

QPixmap Credits() {
  QPixmap pixmap = Filled(600, 410, kParchment);
  QPainter painter(&pixmap);
  painter.fillRect(0, 0, 600, 70, kIndigo);
  DrawCentredText(painter, QRect(0, 0, 500, 70), "Credits", PictureFont(30), kGold);
  DrawCentredText(painter, QRect(30, 90, 440, 200),
                  "Dalen Corvans' Velm Wendrel (TM)\n\nThe VELM method of outcomes, purposes and actions.\n\n"
                  "Click to close.",
                  PictureFont(16, false), kDeepIndigo);
  return pixmap;
}

QPixmap MasterSteps() {
  QPixmap pixmap = Filled(500, 310, kParchment);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(0, 0, 500, 50, kIndigo);
  DrawCentredText(painter, QRect(0, 0, 500, 50), "5 Master Steps", PictureFont(24), kGold);
  const char* const steps[] = {"Capture", "Create", "Commit", "Schedule", "Celebrate"};
  for (int i = 0; i < 5; ++i) {
    // Circles start at 20, 115, 210, 305 and 400; the last ends at 480, leaving the same margin of
    // 20 on the right.
    const QRect box(20 + i * 95, 110, 80, 80);
    painter.setBrush(i % 2 ? kIndigo.lighter(140) : kIndigo);
    // Set on each pass, because the caption drawn last left the pen dark.
    painter.setPen(QPen(kGold, 2));
    painter.drawEllipse(box);
    DrawCentredText(painter, box, QString::number(i + 1), PictureFont(28), kGold);
    DrawCentredText(painter, QRect(box.left() - 8, 200, 96, 24), steps[i], PictureFont(14), kDeepIndigo);
  }
  return pixmap;
}

}  // namespace

// Each number listed here should be one DrawFixedPicture can draw, so a new one needs a case in
// its drawing function too.
std::vector<int> FixedPictureIds() {
  std::vector<int> ids(std::begin(picture::kFixed), std::end(picture::kFixed));
  ids.insert(ids.end(), std::begin(home_picture::kFixed), std::end(home_picture::kFixed));
  return ids;
}

QPixmap DrawFixedPicture(int id) {
  const QPixmap shell = DrawShellPicture(id);
  // Were a number used by both sets, the shell's picture would win.
  return shell.isNull() ? DrawHomePicture(id) : shell;
}

QPixmap DrawShellPicture(int id) {
  switch (id) {
    case picture::kSplash:
      return Splash();
    case picture::kBarMiddle:
      return BarTile(64);
    case picture::kWorkspaceBackground:
      return WorkspaceBackground();
    case picture::kBarLeftEnd:
      return BarEnd(true);
    case picture::kBarRightEnd:
      return BarEnd(false);
    case picture::kHomePressed:
      return HomeButton(true);
    case picture::kHomeNormal:
      return HomeButton(false);
    case picture::kCredits:
      return Credits();
    case picture::kMasterSteps:
      return MasterSteps();
    default:
      // Must stay null: a blank but real pixmap would stop DrawFixedPicture from trying the home
      // pictures.
      return {};
  }
}

