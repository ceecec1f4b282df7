#pragma once

#include <QWidget>

#include "framework/screen_view.h"

class CModelPane;

// An Enterprise screen that is one grid over its window, but for a strip
// at its foot.
class CEnterpriseGridScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  void SetScreenFont(const QFont& font) override;

 protected:
  CEnterpriseGridScreen(int footGap, QWidget* parent);
  // The grid, made with this screen as its parent.
  void Hold(CModelPane* grid, const char* objectName);
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int footGap_;
  CModelPane* grid_ = nullptr;
};
