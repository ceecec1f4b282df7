/*
 * Centres a picture with a button on it and plays a sound on entry to the screen. SetView only
 * marks the sound as pending and starts the timer; OnTimer plays it once the picture is visible,
 * then stops the timer.
 */
#include "planners/screens/celebrate_screen.h"

#include <QPainter>

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "framework/screen_context.h"
#include "platform/sound_player.h"
#include "planners/screens/planner_pictures.h"

namespace {
constexpr int kPictureWidth = 550;
constexpr int kPictureHeight = 296;
constexpr int kTickMs = 100;
}  // namespace

CCelebrateScreen::CCelebrateScreen(ScreenContext& context, int group, int screen, QWidget* parent)
    : QWidget(parent),
      context_(context),
      ownGroup_(group),
      ownScreen_(screen),
      accomplishments_(new CPictureButton(this)),
      picture_(new CPictureButton(this)) {
  RegisterPlannerPictures();
  accomplishments_->Create({}, QRect(), this, command::kAccomplishments);
  accomplishments_->LoadBitmaps(420, 421);
  accomplishments_->setObjectName(QStringLiteral("accomplishmentsButton"));
  picture_->Create(QStringLiteral("Celebrate!"), QRect(), this, 0);
  picture_->LoadBitmaps(390);
  picture_->setEnabled(false);
  // The button lies inside the picture's rectangle and was created first, so without this the
  // picture would cover it.
  accomplishments_->raise();
  connect(accomplishments_, &QAbstractButton::clicked, this, [this] { OnAccomplishments(); });
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &CCelebrateScreen::OnTimer);
}

void CCelebrateScreen::SetView(int group, int screen, velm::Time date) {
  // Compares with the previous screen_, so it must run before the fields are updated. A change of
  // date alone stays silent; the initial -1 makes the first showing count as an entry.
  if (group == ownGroup_ && screen == ownScreen_ && screen_ != ownScreen_) {
    soundPending_ = true;
    timer_.start();
  }
  group_ = group;
  screen_ = screen;
  date_ = date;
}

// The sound waits until the screen is on view.
void CCelebrateScreen::OnTimer() {
  if (!picture_->isVisible() || !soundPending_) return;
  soundPending_ = false;
  timer_.stop();
  context_.PlaySound(velm::SoundPlayer::kCelebrate);
}

void CCelebrateScreen::resizeEvent(QResizeEvent*) {
  // In a window 1000 wide the picture starts at 225 and the button at 433.
  const int x = (width() - kPictureWidth) / 2;
  const int y = (height() - kPictureHeight) / 2;
  picture_->setGeometry(x, y, kPictureWidth, kPictureHeight);
  accomplishments_->setGeometry(x + 208, y + 262, 140, 32);
}

void CCelebrateScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
