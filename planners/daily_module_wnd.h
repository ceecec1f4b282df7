#pragma once

#include <QWidget>

#include "framework/print_sections.h"
#include "shell/screen_address.h"

class CDailyScheduleScreen;

// The daily planner's content window: its three screens, the one the
// address names shown, and their printed pages.
class CDailyModuleWnd : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  explicit CDailyModuleWnd(QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  int GetPageCount(CPrintContext& context) override;
  void PrintPage(CPrintContext& context) override;

  CDailyScheduleScreen* scheduleScreen() const { return schedule_; }
  // The screen widget of 101, 102 or 103; null for any other number.
  QWidget* ScreenWidget(int screen) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString ShownDate() const;
  void AddPrintSections();

  QWidget* capture_;
  QWidget* create_;
  CDailyScheduleScreen* schedule_;
  PrintSections printing_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
};
