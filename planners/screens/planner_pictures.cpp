/*
 * Draws the planner's step buttons, banners, chooser faces, weekday heads and two larger pictures,
 * and registers them by number. The small helpers wrap a picture_style function and its arguments
 * in a PictureMaker, while Celebration and ProcessChart paint whole pixmaps themselves.
 * RegisterPlannerPictures puts them all in one table, which the bars and banners register before
 * they load a picture by number.
 */
#include "planners/screens/planner_pictures.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

using picture_style::BannerStrip;
using picture_style::ChooserFace;
using picture_style::StepButton;
using picture_style::WeekdayHead;

// The maker keeps the pointer, not the text, so the caption must outlive it; the string literals
// passed in the table below do.
PictureMaker Step(const char* caption, bool pressed) {
  return [caption, pressed] { return StepButton(caption, pressed); };
}

PictureMaker Banner(const char* group, const char* screen) {
  return [group, screen] { return BannerStrip(group, screen); };
}

PictureMaker Daily(const char* screen) { return Banner("Daily Planner", screen); }
PictureMaker Weekly(const char* screen) { return Banner("Weekly Planner", screen); }

// Like Step, but with a given size; Step leaves the width and height to StepButton's defaults.
PictureMaker Button(const char* caption, bool pressed, int width, int height) {
  return [=] { return StepButton(caption, pressed, width, height); };
}

// The Celebrate screens' picture: the week's or the project's work done.
QPixmap Celebration() {
  using namespace picture_style;
  QPixmap pixmap(550, 296);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(275, 130, 320);
  glow.setColorAt(0, kIndigo.lighter(170));
  glow.setColorAt(1, kDeepIndigo);
  painter.fillRect(pixmap.rect(), glow);
  painter.setPen(QPen(kGold, 3));
  // QRect's right edge is 549, so -7 brings it to 542 and drawRect strokes that side at 6 + 537 =
  // 543; the bottom goes the same way from 295 to 288, stroked at 289.
  painter.drawRect(pixmap.rect().adjusted(6, 6, -7, -7));
  // Stars scattered where the words leave room.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPaleGold);
  const QPoint stars[] = {{60, 50}, {480, 60}, {90, 230}, {470, 235}, {275, 40}, {200, 245}, {350, 245}, {40, 140}};
  for (const QPoint& centre : stars) {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
      // Ten points, 36 degrees apart, alternate between radius 9 and 4, which gives five tips with
      // notches between them.
      const double radius = k % 2 == 0 ? 9 : 4;
      // The quarter turn taken off makes k = 0 point straight up, as y grows downward: the star at
      // (60, 50) starts at (60, 41).
      const double angle = k * 3.14159265 / 5 - 3.14159265 / 2;
      star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    painter.drawPolygon(star);
  }
  painter.setFont(PictureFont(64));
  painter.setPen(kGold);
  painter.drawText(QRect(0, 70, 550, 100), Qt::AlignCenter, QStringLiteral("Celebrate!"));
  painter.setFont(PictureFont(18, false));
  painter.setPen(kPaleGold);
  // This box begins at y 170, where the headline's box ends.
  painter.drawText(QRect(0, 170, 550, 40), Qt::AlignCenter, QStringLiteral("The outcomes you set out to reach, accomplished."));
  return pixmap;
}

// The weekly planning process as a chart: five steps, one after the other.
QPixmap ProcessChart() {
  using namespace picture_style;
  QPixmap pixmap(500, 340);
  pixmap.fill(kParchment);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(0, 0, 500, 52, kIndigo);
  painter.setFont(PictureFont(24));
  painter.setPen(kGold);
  painter.drawText(QRect(0, 0, 500, 52), Qt::AlignCenter, QStringLiteral("Weekly Planning Process"));
  const char* const steps[][2] = {{"Capture", "Outcomes, actions and\nprojects as they come"},
                                  {"Create Plan", "VELM blocks: outcome,\npurpose and actions"},
                                  {"Commit", "Time for each block\non the days of the week"},
                                  {"Schedule", "Events on the\nweek's calendar"},
                                  {"Celebrate", "What the week\naccomplished"}};
  for (int i = 0; i < 5; ++i) {
    // Steps are 52 apart and 40 high: the tops run 64, 116, 168, 220, 272, and the last box ends
    // above the note at 322.
    const QRect box(30, 64 + i * 52, 170, 40);
    painter.setBrush(i % 2 ? kIndigo.lighter(140) : kIndigo);
    painter.setPen(QPen(kGold, 2));
    painter.drawRoundedRect(box, 8, 8);
    painter.setFont(PictureFont(15));
    painter.setPen(kGold);
    painter.drawText(box, Qt::AlignCenter, QString("%1. %2").arg(i + 1).arg(steps[i][0]));
    painter.setFont(PictureFont(13, false));
    painter.setPen(kDeepIndigo);
    // The text takes the step box's top and height, so with vertical centring one or two lines sit
    // level with it.
    painter.drawText(QRect(220, box.top(), 260, box.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromLatin1(steps[i][1]));
    // The last step has no successor to connect to.
    if (i < 4) {
      painter.setPen(QPen(kGold.darker(120), 2));
      // x 115 is the middle of the box, 30 + 170 / 2. For the first box, whose bottom is 103, the
      // line runs from 105 to 114, just short of the next top at 116.
      painter.drawLine(115, box.bottom() + 2, 115, box.bottom() + 11);
    }
  }
  painter.setFont(PictureFont(11, false));
  painter.setPen(kDeepIndigo);
  painter.drawText(QRect(0, 322, 500, 16), Qt::AlignCenter, QStringLiteral("Click the chart to close it."));
  return pixmap;
}

PictureMaker Face(int width) {
  return [width] { return ChooserFace(width); };
}

PictureMaker Weekday(const char* letter) {
  return [letter] { return WeekdayHead(letter); };
}

}  // namespace

// The table holds makers rather than finished pixmaps, so a picture is drawn when its maker is
// called. Each number has to match the one a bar, banner or chooser loads, and an up and a pressed
// state are separate entries.
void RegisterPlannerPictures() {
  RegisterPictures({
      // The daily steps: up and pressed.
      {404, Step("Capture", false)},
      {408, Step("Capture", true)},
      {406, Step("Create", false)},
      {405, Step("Create", true)},
      {401, Step("Schedule", false)},
      {407, Step("Schedule", true)},
      // The daily banners.
      {345, Daily("Daily Capture")},
      {346, Daily("Master Plan")},
      {347, Daily("Daily Calendar")},
      // The weekly steps: up and pressed.
      {334, Step("Capture", false)},
      {337, Step("Capture", true)},
      {336, Step("Create", false)},
      {335, Step("Create", true)},
      {365, Step("Commit", false)},
      {364, Step("Commit", true)},
      {338, Step("Schedule", false)},
      {333, Step("Schedule", true)},
      {363, Step("Celebrate", false)},
      {366, Step("Celebrate", true)},
      // The weekly banners, and the buttons between the two capture screens.
      {356, Weekly("Capture")},
      {357, Weekly("Roles Capture")},
      {360, Weekly("Create Plan")},
      {359, Weekly("Commit")},
      {344, Weekly("Schedule")},
      {358, Weekly("Celebrate")},
      {400, Button("Step 1", false, 79, 40)},
      {397, Button("Step 1", true, 79, 40)},
      {398, Button("Roles", false, 79, 40)},
      {399, Button("Roles", true, 79, 40)},
      // The Celebrate screen and the weekly planning process.
      {390, Celebration},
      {420, Button("Accomplishments", false, 140, 32)},
      {421, Button("Accomplishments", true, 140, 32)},
      {419, ProcessChart},
      // The monthly banner.
      {349, [] { return BannerStrip("Monthly Calendar"); }},
      // The choosers' faces: month, day, year.
      {340, Face(100)},
      {341, Face(100)},
      {342, Face(45)},
      {339, Face(60)},
      // The day chooser's column heads, Sunday to Saturday.
      {306, Weekday("S")},
      {307, Weekday("M")},
      {308, Weekday("T")},
      {309, Weekday("W")},
      {310, Weekday("T")},
      {311, Weekday("F")},
      {312, Weekday("S")},
  });
}
