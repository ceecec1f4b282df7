#include "framework/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

CUpDown::CUpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setObjectName(QStringLiteral("spinUp"));
  down_->setObjectName(QStringLiteral("spinDown"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {up_, down_}) {
    // Not a tab stop, as the Windows up-down is not: Tab goes from the field
    // it serves on to the next control.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(16);
    layout->addWidget(button);
  }
  connect(up_, &QToolButton::clicked, this, [this] { emit deltaPos(-1); });
  connect(down_, &QToolButton::clicked, this, [this] { emit deltaPos(1); });
}
