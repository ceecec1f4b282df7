#pragma once

#include <QWidget>

#include "shell/screen_address.h"

class CDateNavigator;

// A dated planner screen: the date navigator across its top in day, week or
// month mode, the screen's panes below it on the button face. Subclasses
// lay their panes out from ContentTop() and pass the address on.
class CPlannerScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date) override;
  CDateNavigator* navigator() const { return navigator_; }

 protected:
  CPlannerScreen(int navigatorMode, QWidget* parent);
  // Where the panes begin, 3 pixels under the navigator.
  int ContentTop() const;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CDateNavigator* navigator_;
};
