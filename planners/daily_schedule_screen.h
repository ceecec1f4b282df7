#pragma once

#include <QWidget>

#include "shell/screen_address.h"

class CDailyScheduleGrid;
class CDateNavigator;

// Screen 103, the Daily Calendar: the day navigator above the calendar grid.
class CDailyScheduleScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  explicit CDailyScheduleScreen(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CDailyScheduleGrid* grid() const { return grid_; }
  CDateNavigator* navigator() const { return navigator_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CDateNavigator* navigator_;
  CDailyScheduleGrid* grid_;
};
