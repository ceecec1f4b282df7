/*
 * Paints one column title as a raised button, or a sunken one while it is held down. Edges are
 * drawn line by line from the palette, and the title is fitted to the space left inside them.
 */
#include "framework/header_button.h"

#include <QPainter>

#include "framework/text_fitting.h"

CHeaderButton::CHeaderButton(const QString& title, QWidget* parent) : QAbstractButton(parent) {
  setText(title);
  setFocusPolicy(Qt::NoFocus);
}

void CHeaderButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A column without an owner takes no clicks, but looks as any other.
  QPalette colors = palette();
  // A disabled widget would otherwise paint with the greyed colours of its own group.
  colors.setCurrentColorGroup(QPalette::Active);
  const int w = width();
  const int h = height();
  painter.fillRect(rect(), colors.color(QPalette::Button));
  const QColor light = colors.color(QPalette::Light);
  const QColor shadow = colors.color(QPalette::Dark);
  QRect textRect;
  if (isDown()) {
    painter.setPen(shadow);
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(Qt::black);
    painter.drawLine(1, 1, w - 2, 1);
    painter.drawLine(1, 1, 1, h - 2);
    // Drawn last, so the light edge takes the top right and bottom left corners.
    painter.setPen(light);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    // One pixel further right and down than when raised, so the title moves with the press.
    textRect = rect().adjusted(6, 2, -2, -1);
  } else {
    painter.setPen(light);
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(Qt::black);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.setPen(shadow);
    painter.drawLine(w - 2, 1, w - 2, h - 2);
    painter.drawLine(1, h - 2, w - 2, h - 2);
    textRect = rect().adjusted(5, 1, -2, -2);
  }
  const QString shown = FitTextToWidth(text(), textRect.width(), fontMetrics());
  painter.setPen(colors.color(QPalette::ButtonText));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
