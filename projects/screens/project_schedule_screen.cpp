/*
 * Shows one fixed picture, centred on a plain background; its button is disabled and takes no
 * clicks.
 */
#include "projects/screens/project_schedule_screen.h"

#include <QPainter>

#include "framework/picture_button.h"
#include "projects/screens/project_pictures.h"

namespace {
constexpr int kPictureWidth = 550;
constexpr int kPictureHeight = 296;
}  // namespace

CProjectScheduleScreen::CProjectScheduleScreen(ScreenContext&, QWidget* parent)
    : QWidget(parent), picture_(new CPictureButton(this)) {
  // The pictures must be registered before number 389 is loaded below.
  RegisterProjectPictures();
  picture_->Create(QStringLiteral("Schedule It!"), QRect(), this, 0);
  picture_->LoadBitmaps(389);
  picture_->setEnabled(false);
}

void CProjectScheduleScreen::resizeEvent(QResizeEvent*) {
  // At a width of 750 the left edge is 100; below 550 it turns negative and both sides are cut.
  picture_->setGeometry((width() - kPictureWidth) / 2, (height() - kPictureHeight) / 2, kPictureWidth,
                        kPictureHeight);
}

void CProjectScheduleScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
