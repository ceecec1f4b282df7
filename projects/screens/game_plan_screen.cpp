/*
 * Builds the Game Plan screen from three panes: a header, a section grid, and a second grid that
 * exists only for paper. Column tables and model makers come from the helpers, and each pane is
 * handed a maker from which its model is built. Addresses and fonts go to all three panes, the
 * hidden one included, while resizing places just the two visible ones. Printing pairs the
 * on-screen header with the paper grid.
 */
#include "projects/screens/game_plan_screen.h"

#include <QPainter>

#include "projects/game_plan_cells.h"
#include "projects/game_plan_grid.h"
#include "projects/game_plan_header.h"
#include "projects/game_plan_print_grid.h"
#include "projects/project_print_table.h"
#include "projects/screens/game_plan_pane.h"

namespace {

using velm::CellClick;
using velm::CellKind;
using velm::ColumnWidth;
using velm::GridColumn;

constexpr int kGap = 3;

// BACK and FORWARD take no room on paper.
std::vector<GridColumn> HeaderColumns() {
  using Header = GamePlanHeader;
  // The kBack and kForward values are used below as positions in this vector, so the entries must
  // stay in the order of those ids.
  std::vector<GridColumn> columns{
      GridColumn::Of(Header::kDescription, "Game Plan Description", ColumnWidth::Share(26), CellClick::RichEdit, 0.23f),
      GridColumn::Of(Header::kWeekEnding, "Week Ending", ColumnWidth::Share(10), CellClick::Menu, 0.15f),
      GridColumn::Of(Header::kToday, "Today's Date", ColumnWidth::Share(10), CellClick::Select, 0.15f),
      GridColumn::Of(Header::kBack, "<-", ColumnWidth::Share(7), CellClick::Dialog, 0),
      GridColumn::Of(Header::kForward, "->", ColumnWidth::Share(9), CellClick::Dialog, 0),
      GridColumn::Of(Header::kMust, "To meet my goal(s) this week I must...", ColumnWidth::Share(40),
                     CellClick::RichEdit, 0.45f)};
  columns[Header::kBack].printed = false;
  columns[Header::kForward].printed = false;
  return columns;
}

// The print shares add up to 1: 0.05 + 0.23, seven days at 0.05, then 0 + 0.06 + 0.04 + 0.08 +
// 0.19. Widening one column on paper means taking the room from another.
std::vector<GridColumn> GridColumns() {
  namespace gp = velm::game_plan;
  std::vector<GridColumn> columns{GridColumn::Of(gp::kPriority, "Pri", ColumnWidth::Fixed(30), CellClick::Menu, 0.05f),
                                  GridColumn::Of(gp::kOutline, "", ColumnWidth::Share(30), CellClick::RichEdit, 0.23f)};
  const char* const days[] = {"M", "Tu", "W", "Th", "F", "Sa", "Su"};
  for (int day = 0; day < 7; ++day) {
    columns.push_back(GridColumn::Of(gp::kMonday + day, days[day], ColumnWidth::Share(5), CellClick::Edit, 0.05f));
  }
  columns.push_back(GridColumn::Of(gp::kGap, "", ColumnWidth::Share(0), CellClick::Select, 0));
  columns.push_back(GridColumn::Of(gp::kTotal, "#", ColumnWidth::Share(5), CellClick::Edit, 0.06f));
  columns.push_back(GridColumn::Of(gp::kPercent, "%", ColumnWidth::Share(5), CellClick::Edit, 0.04f));
  columns.push_back(GridColumn::Of(gp::kTracking, "Total", ColumnWidth::Share(5), CellClick::Toggle, 0.08f));
  // back() is the kTracking column just added, so this must come before kNotes is pushed.
  columns.back().kind = CellKind::CheckBox;
  columns.push_back(GridColumn::Of(gp::kNotes, "Notes:", ColumnWidth::Share(20), CellClick::RichEdit, 0.19f));
  return columns;
}

template <class Model>
CGamePlanPane::MakeModel MakerOf() {
  // The project and pane arguments are ignored: these models take the whole project list and
  // nothing of the address.
  return [](Plan& plan, CVELMProject&, CProjectPane&) { return std::make_unique<Model>(plan.projects); };
}

// A pane of the screen; a printed one is never shown.
CGamePlanPane* MakePane(ScreenContext& context, std::vector<GridColumn> columns, CGamePlanPane::MakeModel make,
                        const char* name, QWidget* parent, bool printed = false) {
  // An empty screen list marks a pane that belongs to no screen; hide() below then keeps it from
  // appearing with its parent.
  auto* pane = new CGamePlanPane(context, std::move(columns),
                                 printed ? std::vector<int>{} : std::vector<int>{screen::kProjectGamePlan},
                                 std::move(make), parent);
  pane->Create(QRect(), parent);
  pane->setObjectName(QString::fromLatin1(name));
  if (printed) pane->hide();
  return pane;
}

}  // namespace

CGamePlanScreen::CGamePlanScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      header_(MakePane(
          context, HeaderColumns(),
          [](Plan& plan, CVELMProject&, CProjectPane& pane) {
            // The date is read from the pane each time a model is made, not when the screen is
            // built.
            return std::make_unique<GamePlanHeader>(
                plan.projects, ScreenAddress{group::kProject, screen::kProjectGamePlan, pane.date()});
          },
          "gamePlanHeaderPane", this)),
      grid_(MakePane(context, GridColumns(), MakerOf<GamePlanGrid>(), "gamePlanSectionGrid", this)),
      printGrid_(MakePane(context, GridColumns(), MakerOf<GamePlanPrintGrid>(), "gamePlanPrintGrid", this, true)) {}

void CGamePlanScreen::SetView(int group, int screen, velm::Time date) {
  for (CGamePlanPane* pane : {grid_, header_, printGrid_}) pane->SetView(group, screen, date);
}

void CGamePlanScreen::SetScreenFont(const QFont& font) {
  for (CGamePlanPane* pane : {grid_, header_, printGrid_}) pane->SetFont(font);
}

std::vector<PrintSection> CGamePlanScreen::PrintedSections() {
  PrintSection header;
  header.marker = project_print::kGamePlanHeader;
  header.panes = {header_};
  PrintSection grid;
  grid.marker = project_print::kGamePlanGrid;
  grid.panes = {printGrid_};
  return {header, grid};
}

void CGamePlanScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  header_->setGeometry(0, 0, cx, cy / 6);
  // With a height of 600 the header takes 100, the grid starts at 103 and is 494 high, ending at
  // 597 so that kGap is left at the bottom too.
  grid_->setGeometry(0, cy / 6 + kGap, cx, cy - (cy / 6 + kGap) - kGap);
}

// Only the gaps around the panes show it.
void CGamePlanScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}
