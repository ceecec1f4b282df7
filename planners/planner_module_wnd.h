#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "framework/print_sections.h"
#include "shell/screen_address.h"

// A planner group's content window: its screens, each told every address in
// the order they were added, the one the address names shown, and the
// group's one table of print kinds.
class CPlannerModuleWnd : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  int GetPageCount(CPrintContext& context) override;
  void PrintPage(CPrintContext& context) override;

  int shownGroup() const { return group_; }
  int shownScreen() const { return screen_; }
  velm::Time shownDate() const { return date_; }

 protected:
  CPlannerModuleWnd(int group, QWidget* parent);
  // Screens are created hidden and cover the whole window.
  void AddScreen(int screen, QWidget* window);
  // A screen whose panes come later: a white page.
  QWidget* AddEmptyScreen(int screen, const char* name);
  PrintSections& printing() { return printing_; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  int ownGroup_;
  std::vector<std::pair<int, QWidget*>> screens_;
  PrintSections printing_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
};
