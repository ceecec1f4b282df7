#include "shell/module_windows.h"

#include "planners/daily_banner.h"
#include "planners/daily_module_wnd.h"
#include "planners/daily_toolbar.h"
#include "shell/group_window.h"
#include "shell/home_screen.h"

QWidget* CreateBanner(int group, QWidget* parent) {
  switch (group) {
    case group::kDaily: return new CDailyBanner(parent);
    default: return new CGroupWindow(group, CGroupWindow::Role::Banner, parent);
  }
}

QWidget* CreateContentWindow(int group, QWidget* parent) {
  switch (group) {
    case group::kDaily: return new CDailyModuleWnd(parent);
    default: return new CGroupWindow(group, CGroupWindow::Role::Content, parent);
  }
}

QWidget* CreateBar(int group, QWidget* parent) {
  switch (group) {
    case group::kDaily: return new CDailyToolbar(parent);
    default: return new CGroupWindow(group, CGroupWindow::Role::Bar, parent);
  }
}

QWidget* CreateHomeScreen(QWidget* parent) { return new CHomeScreen(parent); }

QWidget* CreateHomeTitleBar(QWidget* parent) { return new CHomeTitleBar(parent); }
