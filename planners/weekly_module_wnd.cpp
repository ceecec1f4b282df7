/*
 * Builds the weekly planner's screens, registers each under its screen number and then describes
 * what can be printed. Printing is set up in two steps: sections tie an id to panes and a heading,
 * and kinds then list the section ids they print. Headings are worked out through WeekOf when they
 * are asked for.
 */
#include "planners/weekly_module_wnd.h"

#include "planners/capture_panes.h"
#include "planners/weekly_capture_screen.h"
#include "planners/weekly_celebrate_screen.h"
#include "planners/weekly_commit_grid.h"
#include "planners/weekly_commit_screen.h"
#include "planners/weekly_create_grid.h"
#include "planners/weekly_create_screen.h"
#include "planners/weekly_roles_actions_screen.h"
#include "planners/weekly_roles_grid.h"
#include "planners/weekly_roles_panes.h"
#include "planners/weekly_roles_screen.h"
#include "planners/weekly_schedule_grid.h"
#include "planners/weekly_schedule_screen.h"
#include "platform/date_format.h"

namespace {

// The print kinds: the whole section, then each screen's own.
constexpr int kWholeSection = 4;
// Each number from here on serves twice: as the id of a section and as the kind that prints that
// section alone.
constexpr int kCapturePages = 5;
constexpr int kRolesWithActionsPages = 6;
constexpr int kRolesPages = 29;
constexpr int kCreatePages = 7;
constexpr int kCommitPages = 8;
constexpr int kSchedulePages = 43;

}  // namespace

CWeeklyModuleWnd::CWeeklyModuleWnd(QWidget* parent)
    : CPlannerModuleWnd(group::kWeekly, parent),
      capture_(new CWeeklyCaptureScreen(this)),
      secondSchedule_(new CWeeklyScheduleScreen(this)),
      rolesActions_(new CWeeklyRolesActionsScreen(this)),
      roles_(new CWeeklyRolesScreen(this)),
      create_(new CWeeklyCreateScreen(this)),
      commit_(new CWeeklyCommitScreen(this)),
      schedule_(new CWeeklyScheduleScreen(this)),
      celebrate_(new CWeeklyCelebrateScreen(this)) {
  // Both schedules are of one class, so each gets an object name of its own here.
  secondSchedule_->setObjectName(QStringLiteral("weeklySecondScheduleScreen"));
  schedule_->setObjectName(QStringLiteral("weeklyScheduleScreen"));
  AddScreen(201, capture_);
  AddScreen(202, rolesActions_);
  AddScreen(207, roles_);
  AddScreen(208, secondSchedule_);
  AddScreen(203, create_);
  AddScreen(204, commit_);
  AddScreen(205, schedule_);
  AddScreen(206, celebrate_);
  // Gives back a function, not a finished heading, so the week is read when the heading is needed
  // and not while the window is being built. The title is kept as a bare pointer, so pass string
  // literals.
  const auto titled = [this](const char* title) {
    return [this, title] { return std::pair(QString::fromLatin1(title), WeekOf()); };
  };
  // One section may hold several panes: this one has the capture screen's print pane and its
  // communications pane. Screens 206 and 208 get no section.
  printing().AddSection({kCapturePages, {capture_->printPane(), capture_->communicationsPane()}, titled("Master Plan")});
  printing().AddSection({kRolesWithActionsPages, {rolesActions_->printGrid()}, titled("Master Plan")});
  printing().AddSection({kRolesPages, {roles_->grid()}, titled("Master Plan")});
  printing().AddSection({kCreatePages, {create_->grid()}, titled("Master Plan")});
  printing().AddSection({kCommitPages, {commit_->grid()}, titled("Weekly Timeline")});
  printing().AddSection({kSchedulePages, {schedule_->grid()}, titled("Weekly Schedule")});
  printing().AddKind(kWholeSection, {kCapturePages, kRolesWithActionsPages, kRolesPages, kCreatePages, kCommitPages,
                                     kSchedulePages});
  // Each section is also a kind by itself: kind 7 prints section 7, the Create grid.
  for (const int kind : {kCapturePages, kRolesWithActionsPages, kRolesPages, kCreatePages, kCommitPages, kSchedulePages}) {
    printing().AddKind(kind, {kind});
  }
}

// Formats the key of the shown week, not the shown day itself, in the form "Week of Mar 04, 2024".
QString CWeeklyModuleWnd::WeekOf() const {
  return QString::fromStdString(velm::FormatLocalTime(velm::WeekKey(shownDate()), "Week of %b %d, %Y"));
}
