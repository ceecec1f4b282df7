/*
 * Keeps the groups' bars in the top strip and shows the one that belongs to the current group. The
 * bars are made hidden at the start; each new address goes to all of them, and only a change of
 * group switches which is visible. Home is treated apart: its title bar is not in the list, is
 * told no address, and is shown while the home button is hidden.
 */
#include "shell/header_strip_wnd.h"

#include <QPainter>
#include <algorithm>

#include "framework/screen_context.h"
#include "shell/group_table.h"
#include "shell/home_button.h"
#include "shell/home_screen.h"
#include "shell/shell_pictures.h"

CHeaderStripWnd::CHeaderStripWnd(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      middle_(ShellPicture(picture::kBarMiddle)),
      leftEnd_(ShellPicture(picture::kBarLeftEnd)),
      rightEnd_(ShellPicture(picture::kBarRightEnd)),
      homeButton_(new CHomeButton(this)),
      titleBar_(new CHomeTitleBar(this)) {
  setObjectName("headerStrip");
  homeButton_->hide();
  connect(homeButton_, &QAbstractButton::clicked, this,
          [&context] { context.GoTo(group::kHome, screen::kDefault, velm::GetToday()); });
  titleBar_->hide();
  // Made and told the address in the groups' order.
  for (const GroupEntry& entry : GroupTable()) {
    if (!entry.bar) continue;
    QWidget* bar = entry.bar(context, this);
    bar->hide();
    bars_.emplace_back(entry.group, bar);
  }
}

QWidget* CHeaderStripWnd::bar(int group) const {
  if (group == group::kHome) return titleBar_;
  const auto found =
      std::find_if(bars_.begin(), bars_.end(), [group](const auto& each) { return each.first == group; });
  return found == bars_.end() ? nullptr : found->second;
}

void CHeaderStripWnd::SetView(int group, int screen, velm::Time date) {
  // Told before the switch, so a bar already knows the address when it appears. A bar class in the
  // group table must therefore derive from ScreenView too.
  for (const auto& [barGroup, bar] : bars_) dynamic_cast<ScreenView*>(bar)->SetView(group, screen, date);
  if (group != group_) {
    // group_ still holds the old group here; before the first address it is -1, which has no bar
    // to hide.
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

void CHeaderStripWnd::resizeEvent(QResizeEvent*) {
  // At 640 pixels the button spans 606 to 636 and the bars 4 to 600, which leaves six pixels
  // between them.
  homeButton_->setGeometry(width() - 34, 5, 30, 32);
  titleBar_->setGeometry(0, 0, width(), height());
  for (const auto& [group, window] : bars_) window->setGeometry(4, 4, width() - 44, height() - 8);
}

void CHeaderStripWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, leftEnd_);
  painter.drawPixmap(width() - rightEnd_.width(), 0, rightEnd_);
  // The clip keeps the tiles, laid from the window's left edge, off the two ends already painted.
  painter.setClipRect(leftEnd_.width(), 0, width() - leftEnd_.width() - rightEnd_.width(), height());
  painter.drawTiledPixmap(rect(), middle_);
}
