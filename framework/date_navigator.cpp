/*
 * Builds a centred caption button between two arrow buttons and turns clicks into moves to another
 * date. Create must run before the buttons exist, and SetView supplies the group, screen and date
 * that a click starts from. A click passes through OnCommand, which asks chooser::NavigatorTarget
 * for the new date and hands it to the navigator.
 */
#include "framework/date_navigator.h"

#include <QPainter>
#include <QPushButton>

#include "core/command_ids.h"
#include "framework/pictures.h"
#include "framework/screen_services.h"

namespace {

const char* CentreCaption(chooser::NavigatorMode mode) {
  switch (mode) {
    case chooser::NavigatorMode::Day: return "Today";
    case chooser::NavigatorMode::Week: return "This Week";
    case chooser::NavigatorMode::Month: break;
  }
  return "This Month";
}

}  // namespace

CDateNavigator::CDateNavigator(velm::Navigator& navigator, QWidget* parent) : QWidget(parent), navigator_(navigator) {}

bool CDateNavigator::Create(chooser::NavigatorMode mode, const QRect& rect, QWidget* parent) {
  setParent(parent);
  setGeometry(rect);
  mode_ = mode;
  const char* caption = CentreCaption(mode);
  centre_ = new QPushButton(QString::fromLatin1(caption), this);
  centre_->setObjectName(QStringLiteral("navigatorCentre"));
  back_ = new QPushButton(this);
  back_->setObjectName(QStringLiteral("navigatorBack"));
  // The arrow buttons carry only an icon, so the accessible name stands in for a caption.
  back_->setAccessibleName(QStringLiteral("<<"));
  back_->setIcon(LoadPicture(picture_id::kBackArrow));
  forward_ = new QPushButton(this);
  forward_->setObjectName(QStringLiteral("navigatorForward"));
  forward_->setAccessibleName(QStringLiteral(">>"));
  forward_->setIcon(LoadPicture(picture_id::kForwardArrow));
  connect(centre_, &QPushButton::clicked, this, [this] { OnCommand(command::kNavigateToday); });
  connect(back_, &QPushButton::clicked, this, [this] { OnCommand(command::kNavigateBack); });
  connect(forward_, &QPushButton::clicked, this, [this] { OnCommand(command::kNavigateForward); });
  // Set before the call below, since resizeEvent returns early until then and the buttons would
  // get no geometry.
  created_ = true;
  resizeEvent(nullptr);
  return true;
}

void CDateNavigator::SetView(int group, int screen, velm::Time date) {
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CDateNavigator::OnCommand(int commandId) {
  // The command id is cast straight to NavigatorCommand, so the kNavigate ids and that enum must
  // keep the same values. With no target the screen stays where it is.
  const auto target = chooser::NavigatorTarget(mode_, static_cast<chooser::NavigatorCommand>(commandId), date_);
  if (!target) return;
  navigator_.GoTo(group_, screen_, *target);
}

void CDateNavigator::resizeEvent(QResizeEvent*) {
  if (!created_) return;
  // In a bar 300 pixels wide x is 115: back starts at 97, the centre at 115 and forward at 185.
  const int x = (width() - kCentreWidth) / 2;
  centre_->setGeometry(x, 0, kCentreWidth, kBarHeight);
  back_->setGeometry(x - kBarHeight, 0, kBarHeight, kBarHeight);
  forward_->setGeometry(x + kCentreWidth, 0, kBarHeight, kBarHeight);
}

void CDateNavigator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}
