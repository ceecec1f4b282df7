#include "shell/module_windows.h"

#include "framework/screen_context.h"
#include "planners/screens/daily_banner.h"
#include "planners/screens/daily_toolbar.h"
#include "planners/screens/monthly_banner.h"
#include "planners/screens/monthly_toolbar.h"
#include "planners/screens/weekly_banner.h"
#include "planners/screens/weekly_toolbar.h"
#include "shell/group_window.h"
#include "shell/home_screen.h"
#include "shell/screen_table.h"

QWidget* CreateBanner(int group, ScreenContext& context, QWidget* parent) {
  switch (group) {
    case group::kDaily:
      return new CDailyBanner(parent);
    case group::kWeekly:
      return new CWeeklyBanner(context, parent);
    case group::kMonthly:
      return new CMonthlyBanner(parent);
    default:
      return new CGroupWindow(group, CGroupWindow::Role::Banner, parent);
  }
}

QWidget* CreateContentWindow(int group, ScreenContext& context, QWidget* parent) {
  return new CModuleWnd(group, ScreensOf(group), SectionPrintingOf(group), context, parent);
}

QWidget* CreateBar(int group, ScreenContext& context, QWidget* parent) {
  switch (group) {
    case group::kDaily:
      return new CDailyToolbar(context, parent);
    case group::kWeekly:
      return new CWeeklyToolbar(context, parent);
    case group::kMonthly:
      return new CMonthlyToolbar(context, parent);
    default:
      return new CGroupWindow(group, CGroupWindow::Role::Bar, parent);
  }
}

QWidget* CreateHomeScreen(QWidget* parent) { return new CHomeScreen(parent); }

QWidget* CreateHomeTitleBar(QWidget* parent) { return new CHomeTitleBar(parent); }
