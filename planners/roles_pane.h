#pragma once

#include "planners/planner_page_pane.h"
#include "planners/role_menus.h"

class CWeekPage;

// A Roles grid over the shown week, Roles Capture with or without actions:
// the role, outcome and purpose menus with their commands, the "(C) "
// indicators of linked outcomes and the way to the other Roles screen.
class CRolesPane : public CPlannerPagePane {
  Q_OBJECT

 public:
  CWeekPage* week() const;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;

 protected:
  enum class MenuKind { None, Role, Outcome, Purpose };
  struct MenuTarget {
    MenuKind kind = MenuKind::None;
    // The outcome of the row.
    int k = -1;
  };

  CRolesPane(RoleMenus::Screen screen, int shownOn, QWidget* parent);
  RolesDisplay Display() const { return {ShowsNickNames(), indicators_}; }
  // The menu a right click on the cell opens.
  virtual MenuTarget MenuAt(int s, int c, int i) const = 0;
  virtual bool ShowsNickNames() const = 0;
  virtual void ToggleNickNames() = 0;

 private:
  void RunCommand(const MenuTarget& target, int s, int commandId);
  bool RunGridCommand(MenuKind kind, int commandId);
  void GoTo(int screen) const;

  RoleMenus::Screen screen_;
  bool indicators_ = true;
};
