/*
 * Shows a button as one picture, chosen afresh at each paint from its pressed, checked,
 * highlighted and focus state, with the up picture standing in for one not loaded.
 */
#include "framework/picture_button.h"

#include <QPainter>

CPictureButton::CPictureButton(QWidget* parent) : QAbstractButton(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
}

bool CPictureButton::Create(const QString& caption, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setText(caption);
  // Comes after setParent, which moves the widget to the parent's origin.
  setGeometry(rect);
  commandId_ = id;
  return true;
}

bool CPictureButton::LoadBitmaps(int up, int down, int focus, int disabled) {
  if (up == 0) return false;
  up_.LoadBitmap(up);
  if (down != 0) down_.LoadBitmap(down);
  if (focus != 0) focus_.LoadBitmap(focus);
  if (disabled != 0) disabled_.LoadBitmap(disabled);
  return true;
}

void CPictureButton::SetHighlight(bool highlight) {
  highlight_ = highlight;
  update();
}

const CDibBitmap& CPictureButton::CurrentPicture() const {
  // Tested before focus, so a focused button still looks pressed while held.
  if (isDown() || isChecked() || highlight_) return down_.IsLoaded() ? down_ : up_;
  if (hasFocus()) return focus_.IsLoaded() ? focus_ : up_;
  return up_;
}

void CPictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  CurrentPicture().Draw(painter, 0, 0);
}
