/*
 * Shows a group's banner as one picture button per screen, stacked at the same place. SetView
 * makes the button of the shown screen visible and hides the rest; paintEvent then fills the space
 * to its right from the same picture.
 */
#include "planners/screens/planner_banner.h"

#include <QPainter>

#include "framework/picture_button.h"
#include "planners/screens/planner_pictures.h"

namespace {
constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 55;
}  // namespace

CPlannerBanner::CPlannerBanner(int group, const std::vector<ScreenPicture>& pictures, QWidget* parent)
    : QWidget(parent), group_(group) {
  setObjectName(QStringLiteral("banner%1").arg(group));
  RegisterPlannerPictures();
  for (const ScreenPicture& entry : pictures) {
    auto* picture = new CPictureButton(this);
    picture->Create({}, QRect(0, 0, kPictureWidth, kPictureHeight), this, 0);
    // One picture serves as up and pressed, and the button is disabled, so it only displays.
    picture->LoadBitmaps(entry.picture, entry.picture);
    picture->setEnabled(false);
    picture->hide();
    pictures_.emplace_back(entry.screen, picture);
  }
}

void CPlannerBanner::SetView(int group, int screen, velm::Time date) {
  shownGroup_ = group;
  shownScreen_ = screen;
  shownDate_ = date;
  // Another group's address is recorded, but the pictures stay as they were.
  if (group != group_) return;
  for (const auto& [pictureScreen, picture] : pictures_) picture->setVisible(pictureScreen == screen);
  update();
}

CPictureButton* CPlannerBanner::PictureFor(int screen) const {
  for (const auto& [pictureScreen, picture] : pictures_) {
    if (pictureScreen == screen) return picture;
  }
  return nullptr;
}

void CPlannerBanner::paintEvent(QPaintEvent*) {
  const CPictureButton* shown = PictureFor(shownScreen_);
  if (!shown || !shown->isVisible() || width() <= kPictureWidth) return;
  const QPixmap& picture = shown->CurrentPicture().pixmap();
  if (picture.isNull()) return;
  QPainter painter(this);
  // The source is one column wide and is stretched: at width 800 it fills x 600 to 799.
  painter.drawPixmap(QRect(kPictureWidth, 0, width() - kPictureWidth, kPictureHeight), picture,
                     QRect(picture.width() - 1, 0, 1, picture.height()));
}
