/*
 * Puts the roles grid above the capture pane and the block outcomes pane, and keeps a hidden print
 * grid beside them. The constructor creates the panes and hands the block outcomes pane to the two
 * that affect it. SetView and SetScreenFont pass their values on to all four.
 */
#include "planners/weekly_roles_actions_screen.h"

#include "planners/weekly_capture_panes.h"
#include "planners/weekly_roles_actions_grid.h"
#include "planners/weekly_roles_panes.h"

namespace {

constexpr int kWeekNavigator = 1;
constexpr int kGap = 3;

}  // namespace

CWeeklyRolesActionsScreen::CWeeklyRolesActionsScreen(QWidget* parent)
    : CPlannerScreen(kWeekNavigator, parent),
      capture_(new CWeeklyRolesCapturePane),
      grid_(new CWeeklyRolesActionsGrid),
      print_(new CWeeklyRolesPrintGrid),
      blockOutcomes_(new CWeeklyBlockOutcomesPane) {
  setObjectName(QStringLiteral("weeklyRolesActionsScreen"));
  // The Capture screen has the other one.
  blockOutcomes_->setObjectName(QStringLiteral("weeklyRolesBlockOutcomesPane"));
  capture_->Create(QRect(), this);
  print_->Create(QRect(), this);
  grid_->Create(QRect(), this);
  blockOutcomes_->Create(QRect(), this);
  // Both panes get the same pointer, so a change in either can renew the list of blocks.
  capture_->SetBlockOutcomes(blockOutcomes_);
  grid_->SetBlockOutcomes(blockOutcomes_);
}

void CWeeklyRolesActionsScreen::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  capture_->SetView(group, screen, date);
  grid_->SetView(group, screen, date);
  blockOutcomes_->SetView(group, screen, date);
  // Though hidden, the print grid follows the view too, or it would print another week.
  print_->SetView(group, screen, date);
}

void CWeeklyRolesActionsScreen::SetScreenFont(const QFont& font) {
  capture_->SetFont(font);
  grid_->SetFont(font);
  blockOutcomes_->SetFont(font);
  print_->SetFont(font);
}

void CWeeklyRolesActionsScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int cx = width();
  const int cy = height();
  const int top = ContentTop();
  const int quarter = cy / 4;
  // The right pane takes the odd pixel: a width of 804 gives 400 on the left, the gap of 3 and 401
  // on the right. The print grid needs no place.
  const int half = (cx - kGap) / 2;
  grid_->setGeometry(0, top, cx, cy - top - quarter - kGap);
  capture_->setGeometry(0, cy - quarter, half, quarter);
  blockOutcomes_->setGeometry(half + kGap, cy - quarter, cx - half - kGap, quarter);
}
