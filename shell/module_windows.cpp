/*
 * Turns a screen group's number into the concrete widgets that stand for it in the shell. The
 * banner, content and bar factories switch on the group alone and fall back to a general class, so
 * a group without a case still gets a window rather than null. They keep no record of what they
 * made: each call builds a new widget under the given parent, and a caller that wants one per
 * group has to hold on to the result.
 */
#include "shell/module_windows.h"

#include "categories/screens/enterprise_banner.h"
#include "categories/screens/enterprise_frame.h"
#include "categories/screens/zuvi_banner.h"
#include "categories/screens/zuvi_frame.h"
#include "decisions/screens/decision_bars.h"
#include "decisions/screens/decision_maker_screen.h"
#include "framework/screen_context.h"
#include "fulfilment/screens/driving_force_bars.h"
#include "fulfilment/screens/driving_force_module_wnd.h"
#include "fulfilment/screens/fulfillment_bars.h"
#include "fulfilment/screens/fulfillment_module_wnd.h"
#include "journal/screens/communication_bars.h"
#include "journal/screens/communication_screen.h"
#include "journal/screens/journal_bars.h"
#include "opportunity/screens/opportunity_bars.h"
#include "opportunity/screens/wop_screen.h"
#include "journal/screens/journal_screen.h"
#include "planners/screens/daily_banner.h"
#include "planners/screens/daily_toolbar.h"
#include "planners/screens/monthly_banner.h"
#include "planners/screens/monthly_toolbar.h"
#include "planners/screens/weekly_banner.h"
#include "planners/screens/weekly_toolbar.h"
#include "projects/screens/project_banner.h"
#include "projects/screens/project_module_wnd.h"
#include "projects/screens/project_toolbar.h"
#include "shell/group_window.h"
#include "shell/home_screen.h"
#include "shell/screen_table.h"

// The parameter named group does not hide the namespace in labels such as group::kDaily, because a
// name before :: is looked up only among namespaces and types. The context goes just to the
// banners whose constructors take it.
QWidget* CreateBanner(int group, ScreenContext& context, QWidget* parent) {
  switch (group) {
    case group::kDaily: return new CDailyBanner(parent);
    case group::kWeekly: return new CWeeklyBanner(context, parent);
    case group::kMonthly: return new CMonthlyBanner(parent);
    case group::kProject: return new CProjectBanner(context, parent);
    case group::kJournal: return new CJournalBanner(parent);
    case group::kCommunication: return new CCommunicationBanner(context, parent);
    case group::kZuvi: return new CZuviBanner(context, parent);
    case group::kEnterprise: return new CEnterpriseBanner(context, parent);
    case group::kFulfillment: return new CFulfillmentBanner(context, parent);
    case group::kDrivingForce: return new CDrivingForceBanner(parent);
    case group::kDecisionMaker: return new CDecisionMakerBanner(context, parent);
    case group::kOpportunity: return new CWOPBanner(context, parent);
    // The role tells the two plain uses of this class apart; CreateBar's fallback passes Role::Bar
    // instead.
    default: return new CGroupWindow(group, CGroupWindow::Role::Banner, parent);
  }
}

// Daily, weekly and monthly have banners and bars of their own but no case here, so their content
// comes from the default.
QWidget* CreateContentWindow(int group, ScreenContext& context, QWidget* parent) {
  switch (group) {
    case group::kProject: return new CProjectModuleWnd(context, parent);
    case group::kJournal: return new CJournalScreen(context, parent);
    case group::kCommunication: return new CCommunicationScreen(context, parent);
    case group::kZuvi: return new CZuviFrame(context, parent);
    case group::kEnterprise: return new CEnterpriseFrame(context, parent);
    case group::kFulfillment: return new CFulfillmentModuleWnd(context, parent);
    case group::kDrivingForce: return new CDrivingForceModuleWnd(context, parent);
    case group::kDecisionMaker: return new CDecisionMakerScreen(context, parent);
    case group::kOpportunity: return new CWOPScreen(context, parent);
    // One class serves these groups. What differs between them is read from the screen table by
    // group number: the list of screens and the section printing. The classes above are given
    // neither.
    default: return new CModuleWnd(group, ScreensOf(group), SectionPrintingOf(group), context, parent);
  }
}

// ZUVI and Enterprise have a case in the other two factories but none here, so their bar is the
// plain one.
QWidget* CreateBar(int group, ScreenContext& context, QWidget* parent) {
  switch (group) {
    case group::kDaily: return new CDailyToolbar(context, parent);
    case group::kWeekly: return new CWeeklyToolbar(context, parent);
    case group::kMonthly: return new CMonthlyToolbar(context, parent);
    case group::kProject: return new CProjectToolbar(context, parent);
    case group::kJournal: return new CJournalHeaderBar(context, parent);
    case group::kCommunication: return new CCommunicationHeaderBar(context, parent);
    case group::kFulfillment: return new CFulfillmentToolbar(context, parent);
    case group::kDrivingForce: return new CDrivingForceToolbar(context, parent);
    case group::kDecisionMaker: return new CDecisionStepBar(context, parent);
    case group::kOpportunity: return new CWOPTabBar(context, parent);
    // Callers see only a QWidget, so a group can move from this fallback to a class of its own by
    // gaining a case above.
    default: return new CGroupWindow(group, CGroupWindow::Role::Bar, parent);
  }
}

// The home widgets stand outside the group switches and need no context.
QWidget* CreateHomeScreen(QWidget* parent) { return new CHomeScreen(parent); }

QWidget* CreateHomeTitleBar(QWidget* parent) { return new CHomeTitleBar(parent); }
