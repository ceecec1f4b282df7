#include "planners/screens/weekly_celebrate_screen.h"

#include <QPainter>

#include "categories/screens/accomplishments_dlg.h"
#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "framework/screen_context.h"
#include "planners/screens/planner_pictures.h"

namespace {
constexpr int kPictureWidth = 550;
constexpr int kPictureHeight = 296;
constexpr int kTickMs = 100;
}  // namespace

CWeeklyCelebrateScreen::CWeeklyCelebrateScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      accomplishments_(new CPictureButton(this)),
      picture_(new CPictureButton(this)) {
  RegisterPlannerPictures();
  accomplishments_->Create({}, QRect(), this, command::kAccomplishments);
  accomplishments_->LoadBitmaps(420, 421);
  accomplishments_->setObjectName(QStringLiteral("accomplishmentsButton"));
  picture_->Create(QStringLiteral("Celebrate!"), QRect(), this, 0);
  picture_->LoadBitmaps(390);
  picture_->setEnabled(false);
  accomplishments_->raise();
  connect(accomplishments_, &QAbstractButton::clicked, this, &CWeeklyCelebrateScreen::OnAccomplishments);
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &CWeeklyCelebrateScreen::OnTimer);
}

void CWeeklyCelebrateScreen::SetView(int group, int screen, velm::Time date) {
  if (group == group::kWeekly && screen == screen::kWeeklyCelebrate && screen_ != screen::kWeeklyCelebrate) {
    soundPending_ = true;
    timer_.start();
  }
  group_ = group;
  screen_ = screen;
  date_ = date;
}

// The sound waits until the screen is on view.
void CWeeklyCelebrateScreen::OnTimer() {
  if (!picture_->isVisible() || !soundPending_) return;
  soundPending_ = false;
  timer_.stop();
  context_.PlaySound(velm::SoundPlayer::kCelebrate);
}

void CWeeklyCelebrateScreen::OnAccomplishments() { AccomplishmentsDialogs().Run(group_, screen_, date_, -1); }

void CWeeklyCelebrateScreen::resizeEvent(QResizeEvent*) {
  const int x = (width() - kPictureWidth) / 2;
  const int y = (height() - kPictureHeight) / 2;
  picture_->setGeometry(x, y, kPictureWidth, kPictureHeight);
  accomplishments_->setGeometry(x + 208, y + 262, 140, 32);
}

void CWeeklyCelebrateScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
