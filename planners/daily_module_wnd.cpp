/*
 * Assembles the daily planner window: three screens registered under their numbers, and the
 * printing built from their panes. The screens are created first because the print sections take
 * pane pointers from them. Each section has a number of its own, and the print kinds then list the
 * sections they consist of by those numbers.
 */
#include "planners/daily_module_wnd.h"

#include "planners/capture_panes.h"
#include "planners/daily_capture_screen.h"
#include "planners/daily_create_grid.h"
#include "planners/daily_create_screen.h"
#include "planners/daily_schedule_grid.h"
#include "planners/daily_schedule_screen.h"
#include "platform/date_format.h"

namespace {

// The print kinds: the whole section, then each screen's own.
constexpr int kWholeSection = 1;
constexpr int kCapturePages = 2;
constexpr int kMasterPlanPages = 3;
constexpr int kCalendarPages = 23;

}  // namespace

CDailyModuleWnd::CDailyModuleWnd(QWidget* parent)
    : CPlannerModuleWnd(group::kDaily, parent),
      capture_(new CDailyCaptureScreen(this)),
      create_(new CDailyCreateScreen(this)),
      schedule_(new CDailyScheduleScreen(this)) {
  AddScreen(101, capture_);
  AddScreen(102, create_);
  AddScreen(103, schedule_);
  // The heading is passed as a function, so the date is read when it is called and not fixed at
  // construction. It captures this and must not outlive the window.
  printing().AddSection({kCapturePages, {capture_->printPane(), capture_->communicationsPane()},
                         [this] { return std::pair(ShownDate(), QStringLiteral("Daily Capture")); }});
  // Here the title comes first and the date second, the reverse of the other two sections.
  printing().AddSection({kMasterPlanPages, {create_->grid()},
                         [this] { return std::pair(QStringLiteral("Master Plan"), ShownDate()); }});
  printing().AddSection({kCalendarPages, {schedule_->grid()},
                         [this] { return std::pair(ShownDate(), QStringLiteral("Daily Calendar")); }});
  printing().AddKind(kWholeSection, {kCapturePages, kMasterPlanPages, kCalendarPages});
  printing().AddKind(kCapturePages, {kCapturePages});
  printing().AddKind(kMasterPlanPages, {kMasterPlanPages});
  printing().AddKind(kCalendarPages, {kCalendarPages});
}

QString CDailyModuleWnd::ShownDate() const {
  return QString::fromStdString(velm::FormatLocalTime(shownDate(), "%a, %b %d, %Y"));
}
