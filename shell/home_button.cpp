/*
 * Takes both pictures at construction, so that a repaint only picks one by whether the button is
 * held down; Tab gives it the focus, a click does not.
 */
#include "shell/home_button.h"

#include <QPainter>

#include "shell/shell_pictures.h"

CHomeButton::CHomeButton(QWidget* parent)
    : QAbstractButton(parent),
      normal_(ShellPicture(picture::kHomeNormal)),
      pressed_(ShellPicture(picture::kHomePressed)) {
  setObjectName("homeButton");
  setToolTip("Home");
  setFocusPolicy(Qt::TabFocus);
}

void CHomeButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, isDown() ? pressed_ : normal_);
}
