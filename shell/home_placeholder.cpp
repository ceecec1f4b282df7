/*
 * Serves two places with one widget: the part given at construction decides its object name and
 * whether it paints the title as text or the splash picture.
 */
#include "shell/home_placeholder.h"

#include <QPainter>

#include "shell/shell_pictures.h"

CHomePlaceholder::CHomePlaceholder(Part part, QWidget* parent) : QWidget(parent), part_(part) {
  setObjectName(part == Part::Screen ? "homeScreen" : "homeTitleBar");
}

void CHomePlaceholder::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (part_ == Part::TitleBar) {
    QFont font("Serif");
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(226, 182, 84));
    painter.drawText(rect(), Qt::AlignCenter, "Dalen Corvans' Velm Wendrel (TM)");
    return;
  }
  const QPixmap picture = ShellPicture(picture::kSplash);
  // In a widget smaller than the picture the offsets turn negative, which crops opposite sides
  // alike.
  painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
}
