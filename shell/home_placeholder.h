#pragma once

#include <QWidget>

#include "shell/screen_address.h"

// The home screen and its title bar until the home screen itself is built:
// the program's picture and title.
class CHomePlaceholder : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  enum class Part { Screen, TitleBar };
  CHomePlaceholder(Part part, QWidget* parent);
  void SetView(int, int, velm::Time) override {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Part part_;
};
