/*
 * A plain banner or bar that remembers the address it is given and, as a banner, paints its
 * group's picture across the full width.
 */
#include "shell/group_window.h"

#include <QPainter>

#include "shell/shell_pictures.h"

namespace {

const char* RoleName(CGroupWindow::Role role) {
  switch (role) {
    case CGroupWindow::Role::Banner:
      return "banner";
    case CGroupWindow::Role::Bar:
      return "bar";
  }
  return "";
}

}  // namespace

CGroupWindow::CGroupWindow(int group, Role role, QWidget* parent)
    : QWidget(parent), role_(role) {
  setObjectName(QString("%1%2").arg(RoleName(role)).arg(group));
  if (role_ == Role::Banner) banner_ = BannerPicture(group);
}

void CGroupWindow::SetView(int group, int screen, velm::Time date) {
  shownGroup_ = group;
  shownScreen_ = screen;
  shownDate_ = date;
  // Counts every call, also one that repeats the same address. No repaint is needed, as the
  // picture depends only on the group given at construction.
  ++viewCount_;
}

void CGroupWindow::paintEvent(QPaintEvent*) {
  if (role_ != Role::Banner) return;
  // The 600-pixel picture, then its last column stretched to the right edge.
  QPainter painter(this);
  painter.drawPixmap(0, 0, banner_);
  // With a 600-pixel picture in a 1000-pixel window, column 599 is stretched over the last 400
  // pixels.
  if (width() > banner_.width()) {
    painter.drawPixmap(QRect(banner_.width(), 0, width() - banner_.width(), banner_.height()), banner_,
                       QRect(banner_.width() - 1, 0, 1, banner_.height()));
  }
}
