/*
 * Sets up the project group's banner, with title pictures for its screens and a button leading to
 * the ZUVI group. The base class gets the screen-to-picture table; paintEvent leaves the painting
 * to it while the shown screen's picture is visible and draws a plain strip otherwise.
 */
#include "projects/screens/project_banner.h"

#include <QPainter>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/picture_button.h"
#include "framework/picture_style.h"
#include "framework/screen_context.h"
#include "projects/screens/project_pictures.h"

namespace {

// The pictures are drawn before the banner loads them. Both commit screens
// show the Commit banner.
std::vector<CPlannerBanner::ScreenPicture> ScreenPictures() {
  RegisterProjectPictures();
  return {{screen::kProjectMustOutcome, 354}, {screen::kProjectCapture, 350}, {screen::kProjectCreate, 353},
          {screen::kProjectCommitWeeks, 352}, {screen::kProjectCommitDays, 352}, {screen::kProjectSchedule, 355}, {screen::kProjectCelebrate, 351},
          {screen::kProjectGamePlan, 482}};
}

}  // namespace

CProjectBanner::CProjectBanner(ScreenContext& context, QWidget* parent)
    : CPlannerBanner(group::kProject, ScreenPictures(), parent), context_(context), zuvi_(new CPictureButton(this)) {
  // A QRect made from two points includes both corners, so the button is 84 by 49: 589 - 506 + 1
  // and 51 - 3 + 1.
  zuvi_->Create({}, QRect(QPoint(506, 3), QPoint(589, 51)), this, command::kZuviButton);
  zuvi_->LoadBitmaps(423, 422);
  zuvi_->setObjectName(QStringLiteral("banner%1").arg(command::kZuviButton));
  zuvi_->raise();
  connect(zuvi_, &QAbstractButton::clicked, this, &CProjectBanner::OnZuvi);
}

void CProjectBanner::OnZuvi() {
  // Focus moves before the screen does, so a widget that had it gets its focus-out event first.
  setFocus(Qt::OtherFocusReason);
  context_.GoTo(group::kZuvi, context_.Document().zuviScreen, velm::GetToday());
}

void CProjectBanner::paintEvent(QPaintEvent* event) {
  const CPictureButton* shown = PictureFor(shownScreen());
  if (shown && shown->isVisible()) return CPlannerBanner::paintEvent(event);
  const QPixmap strip = picture_style::BannerStrip(QStringLiteral("Project Planner"));
  QPainter painter(this);
  painter.drawPixmap(0, 0, strip);
  // The strip's last pixel column is stretched over the width left to its right.
  painter.drawPixmap(QRect(strip.width(), 0, width() - strip.width(), strip.height()), strip,
                     QRect(strip.width() - 1, 0, 1, strip.height()));
}
