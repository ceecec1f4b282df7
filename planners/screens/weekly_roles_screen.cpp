/*
 * Builds the week screen around a single CWeekPane, whose factory makes a RolesWithOutcomes model
 * from the plan and week page it is handed. The model is also given the screen's own display_, so
 * how outcomes are shown is held by this screen. Printing reuses the same pane, with column
 * rectangles computed from the page.
 */
#include "planners/screens/weekly_roles_screen.h"

#include "framework/print_context.h"
#include "planners/roles_with_outcomes.h"

namespace {

constexpr int kGapUnder = 3;

// The printed columns take 6 and 12 eighteenths of the page.
std::vector<WinRect> PrintedColumns(CPrintContext& ctx) {
  WinRect page;
  ctx.GetPageRect(&page);
  // Integer division drops the remainder: a page 1000 wide gives a share of 55, so columns of 330
  // and 660 with 10 units left over.
  const int share = page.Width() / 18;
  return CPlannerPane::SideBySide(page, {6 * share, 12 * share});
}

}  // namespace

CWeeklyRolesScreen::CWeeklyRolesScreen(ScreenContext& context, QWidget* parent)
    : CPlannerScreen(context, chooser::NavigatorMode::Week, parent),
      grid_(AddPane(new CWeekPane(context, velm::RolesWithOutcomes::Columns(), {}, {screen::kWeeklyRoles},
                                  [this](Plan& plan, CWeekPage& week, CWeekPane& pane) {
                                    // display_ is declared before grid_ and must stay so: it is
                                    // then constructed before this factory can run.
                                    return std::make_unique<velm::RolesWithOutcomes>(plan, week, display_,
                                                                                     pane.services(), pane.date());
                                  }))) {
  grid_->setObjectName(QStringLiteral("weeklyRolesGrid"));
  grid_->SetPrintLayout(PrintedColumns);
}

std::vector<PrintSection> CWeeklyRolesScreen::PrintedSections() {
  return {{screen::kWeeklyRoles, {grid_}, [this] { return std::pair(QStringLiteral("Master Plan"), DateTitle()); }}};
}

void CWeeklyRolesScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int top = ContentTop();
  grid_->setGeometry(0, top, width(), height() - top - kGapUnder);
}
