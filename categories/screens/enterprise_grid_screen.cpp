/*
 * Sizes one grid to fill the screen but for a strip at the foot, and paints the background. A
 * derived class must call Hold before a font or size arrives, as both go through grid_, which is
 * null until then.
 */
#include "categories/screens/enterprise_grid_screen.h"

#include <QPainter>

#include "framework/model_pane.h"

CEnterpriseGridScreen::CEnterpriseGridScreen(int footGap, QWidget* parent) : QWidget(parent), footGap_(footGap) {}

void CEnterpriseGridScreen::Hold(CModelPane* grid, const char* objectName) {
  grid_ = grid;
  grid_->Create(QRect(), this);
  grid_->setObjectName(QString::fromLatin1(objectName));
}

void CEnterpriseGridScreen::SetScreenFont(const QFont& font) { grid_->SetFont(font); }

// With a foot gap of 20, a screen 300 high gets a grid 280 high.
void CEnterpriseGridScreen::resizeEvent(QResizeEvent*) { grid_->setGeometry(0, 0, width(), height() - footGap_); }

void CEnterpriseGridScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}
