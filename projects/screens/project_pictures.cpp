#include "projects/screens/project_pictures.h"

#include <QPainter>

#include "framework/picture_style.h"
#include "framework/pictures.h"
#include "planners/screens/planner_pictures.h"
#include "shell/home_pictures.h"
#include "shell/stored_pictures.h"

namespace {

using namespace picture_style;

PictureMaker Banner(const char* screen) {
  return [screen] { return BannerStrip(QStringLiteral("Project Planner"), QString::fromLatin1(screen)); };
}

PictureMaker Button(const char* caption, bool pressed, int width, int height) {
  return [=] { return StepButton(QString::fromLatin1(caption), pressed, width, height); };
}

// The Schedule screen's picture: a week of the calendar with the project's
// blocks placed on it, for the daily and weekly schedules to take up.
QPixmap ScheduleIt() {
  QPixmap pixmap(550, 296);
  pixmap.fill(kParchment);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kGold, 3));
  painter.drawRect(pixmap.rect().adjusted(6, 6, -7, -7));
  painter.setFont(PictureFont(44));
  painter.setPen(kIndigo);
  painter.drawText(QRect(0, 18, 550, 60), Qt::AlignCenter, QStringLiteral("Schedule It!"));
  const QRect week(60, 96, 430, 130);
  const int dayWidth = week.width() / 7;
  const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  painter.setFont(PictureFont(12));
  for (int d = 0; d < 7; ++d) {
    const QRect head(week.left() + d * dayWidth, week.top(), dayWidth, 20);
    painter.fillRect(head, kIndigo);
    painter.setPen(kPaleGold);
    painter.drawText(head, Qt::AlignCenter, QString::fromLatin1(days[d]));
    painter.setPen(QPen(kIndigo.lighter(160), 1));
    painter.drawRect(QRect(head.left(), head.bottom(), dayWidth, week.height() - head.height()));
  }
  // The project's blocks, committed on a few of the days.
  const struct {
    int day, top, height;
  } blocks[] = {{1, 30, 40}, {2, 60, 30}, {3, 35, 55}, {5, 45, 35}};
  painter.setPen(QPen(kGold.darker(130), 1));
  painter.setBrush(kGold);
  for (const auto& block : blocks) {
    painter.drawRoundedRect(QRect(week.left() + block.day * dayWidth + 5, week.top() + block.top, dayWidth - 10,
                                  block.height),
                            4, 4);
  }
  painter.setFont(PictureFont(16, false));
  painter.setPen(kDeepIndigo);
  painter.drawText(QRect(30, 236, 490, 44), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Place the project's VELM blocks on the Daily and Weekly Schedules."));
  return pixmap;
}

}  // namespace

void RegisterProjectPictures() {
  RegisterPlannerPictures();
  RegisterPictures({
      // The Must Outcome step, up and pressed; the other steps are the weekly ones.
      {367, Button("Must\nOutcome", false, 58, 32)},
      {362, Button("Must\nOutcome", true, 58, 32)},
      // The banners of the screens.
      {354, Banner("Must Outcome")},
      {350, Banner("Capture")},
      {353, Banner("Create")},
      {352, Banner("Commit")},
      {355, Banner("Schedule")},
      {351, Banner("Celebrate")},
      {482, Banner("Game Plan")},
      // The banner's way to the ZUVI categories, up and pressed: the home
      // screen's ZUVI button, one picture kept with the home screen's.
      {home_picture::kZuviNormal, [] { return StoredPicture(home_picture::kZuviNormal); }},
      {home_picture::kZuviPressed, [] { return StoredPicture(home_picture::kZuviPressed); }},
      {372, [] { return ChooserFace(195); }},
      {389, ScheduleIt},
  });
}
