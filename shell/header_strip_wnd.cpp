#include "shell/header_strip_wnd.h"

#include <QPainter>
#include <array>

#include "framework/screen_context.h"
#include "shell/home_button.h"
#include "shell/module_windows.h"
#include "shell/shell_pictures.h"

namespace {

// The order in which the bars are created and told the address.
constexpr std::array kBarGroups{group::kDaily,         group::kWeekly,        group::kMonthly,
                                group::kProject,       group::kJournal,       group::kCommunication,
                                group::kDecisionMaker, group::kOpportunity,   group::kFulfillment,
                                group::kDrivingForce};

}  // namespace

CHeaderStripWnd::CHeaderStripWnd(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      middle_(ShellPicture(picture::kBarMiddle)),
      leftEnd_(ShellPicture(picture::kBarLeftEnd)),
      rightEnd_(ShellPicture(picture::kBarRightEnd)),
      homeButton_(new CHomeButton(this)),
      titleBar_(CreateHomeTitleBar(this)) {
  setObjectName("headerStrip");
  homeButton_->hide();
  connect(homeButton_, &QAbstractButton::clicked, this,
          [&context] { context.GoTo(group::kHome, screen::kDefault, velm::GetToday()); });
  titleBar_->hide();
  for (const int group : kBarGroups) {
    QWidget* bar = CreateBar(group, context, this);
    bar->hide();
    bars_.emplace(group, bar);
  }
}

QWidget* CHeaderStripWnd::bar(int group) const {
  if (group == group::kHome) return titleBar_;
  const auto found = bars_.find(group);
  return found == bars_.end() ? nullptr : found->second;
}

void CHeaderStripWnd::SetView(int group, int screen, velm::Time date) {
  for (const int barGroup : kBarGroups) dynamic_cast<ScreenView*>(bars_.at(barGroup))->SetView(group, screen, date);
  if (group != group_) {
    ShowBar(group_, false);
    ShowBar(group, true);
  }
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CHeaderStripWnd::ShowBar(int group, bool show) {
  if (group == group::kHome) homeButton_->setVisible(!show);
  if (QWidget* shown = bar(group)) shown->setVisible(show);
}

void CHeaderStripWnd::SetCurrentProject(int projectId) {
  currentProject_ = projectId;
  for (const auto& [group, bar] : bars_) dynamic_cast<ScreenView*>(bar)->SetCurrentProject(projectId);
}

void CHeaderStripWnd::resizeEvent(QResizeEvent*) {
  homeButton_->setGeometry(width() - 34, 5, 30, 32);
  titleBar_->setGeometry(0, 0, width(), height());
  for (const auto& [group, window] : bars_) window->setGeometry(4, 4, width() - 44, height() - 8);
}

void CHeaderStripWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, leftEnd_);
  painter.drawPixmap(width() - rightEnd_.width(), 0, rightEnd_);
  painter.setClipRect(leftEnd_.width(), 0, width() - leftEnd_.width() - rightEnd_.width(), height());
  painter.drawTiledPixmap(rect(), middle_);
}
