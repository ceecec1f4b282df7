/*
 * Serves the screen for roles with actions with two panes: a list of captured items with its own
 * row menu, and a grid that exists for printing. The list's commands can change roles and blocks,
 * so they end by going to the screen's address again. The print grid keeps no rows; each request
 * reads them from a RolesPrintRows built over the current week.
 */
#include "planners/weekly_roles_panes.h"

#include "core/week_page.h"
#include "framework/screen_services.h"
#include "planners/roles_capture_menu.h"
#include "planners/roles_print_rows.h"
#include "shell/screen_address.h"

namespace {

constexpr int kRolesScreen = 202;
constexpr const char* kCaptureTitle = "Outcomes * Actions * Projects";

// The print grid's columns with their shares of the width.
struct PrintedColumn {
  const char* title;
  // The percentages add up to 100 and are repeated as fractions in PreparePrinting, so change both
  // together.
  int percent;
  velm::CellClick clickAction;
};
constexpr PrintedColumn kPrintColumns[] = {
    {"Roles", 20, velm::CellClick::RichEdit},    {"Pri", 4, velm::CellClick::Menu},
    {"Outcomes", 20, velm::CellClick::RichEdit}, {"Pri", 4, velm::CellClick::Menu},
    {"Actions", 32, velm::CellClick::RichEdit},  {"Purpose", 20, velm::CellClick::RichEdit},
};
// Each number column stands directly left of its text, which GetItemHeight relies on.
constexpr int kOutcomeNumber = 1;
constexpr int kActionNumber = 3;

}  // namespace

CWeeklyRolesCapturePane::CWeeklyRolesCapturePane(QWidget* parent)
    : CItemListPane(PageKind::Week, PageItemList::Kind::Captures, kCaptureTitle, {kRolesScreen}, parent) {
  setObjectName(QStringLiteral("weeklyRolesCapturePane"));
}

int CWeeklyRolesCapturePane::TrackRowMenu(const PageItemList&, velm::MenuPoint at, velm::PalmCaptureSource& palm) {
  // The cast holds because the constructor asks for PageKind::Week. A week and a plan must be
  // present here, as both are dereferenced unchecked.
  const auto* week = static_cast<const CWeekPage*>(page());
  return velm::ScreenMenus().TrackPopup(BuildRolesCaptureMenu(*DocPlan(), *week, ShowNickNames(), &palm), at);
}

// New blocks and roles show on every pane of the screen.
void CWeeklyRolesCapturePane::AfterRowCommand() {
  CItemListPane::AfterRowCommand();
  // Goes to the address already shown, for the sake of the reload. Without a navigator, the base
  // class's work is all that happens.
  if (velm::Navigator* navigator = velm::GetNavigator()) navigator->GoTo(group::kWeekly, kRolesScreen, date());
}

CWeeklyRolesPrintGrid::CWeeklyRolesPrintGrid(QWidget* parent)
    : CPlannerPagePane(PageKind::Week, {kRolesScreen}, parent) {
  setObjectName(QStringLiteral("weeklyRolesPrintGrid"));
}

bool CWeeklyRolesPrintGrid::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  // Hidden from the start, as its cells are wanted for paper alone.
  hide();
  for (const PrintedColumn& column : kPrintColumns) {
    if (!AddColumn(QString::fromLatin1(column.title), velm::ColumnWidth::Share(column.percent), nullptr, velm::CellKind::Text, column.clickAction,
                   false)) {
      return false;
    }
  }
  return true;
}

int CWeeklyRolesPrintGrid::GetSectionCount() {
  const auto* week = static_cast<const CWeekPage*>(page());
  return week ? RolesPrintRows(*week).SectionCount() : 0;
}

int CWeeklyRolesPrintGrid::GetItemCount(int s, int c) {
  const auto* week = static_cast<const CWeekPage*>(page());
  return week ? RolesPrintRows(*week).ItemCount(s, c) : 0;
}

// Each number stands level with its text.
int CWeeklyRolesPrintGrid::GetItemHeight(int s, int c, int i) {
  // Takes the height of the column to the right: column 1 follows 2 and column 3 follows 4.
  // Otherwise a text that wraps would push the later numbers out of line.
  if (c == kOutcomeNumber || c == kActionNumber) return CPlannerPane::GetItemHeight(s, c + 1, i);
  return CPlannerPane::GetItemHeight(s, c, i);
}

std::optional<QString> CWeeklyRolesPrintGrid::GetItemText(int s, int c, int i, bool) {
  const auto* week = static_cast<const CWeekPage*>(page());
  if (!week) return std::nullopt;
  // Follows the program's nick name setting, so the print matches the outcomes as they are shown.
  // The edit flag is ignored, since the text is the same either way.
  return CellText(RolesPrintRows(*week).Text(s, c, i, ShowNickNames()));
}

ColorRef CWeeklyRolesPrintGrid::GetItemBkColor(int s, int c, int i) {
  const auto* week = static_cast<const CWeekPage*>(page());
  return week ? RolesPrintRows(*week).Color(s, c, i) : kPaletteWhite;
}

int CWeeklyRolesPrintGrid::PreparePrinting(CPrintContext* ctx) {
  // One fraction for each entry of kPrintColumns, in the same order.
  return PaginateColumns(ctx, {0.20f, 0.04f, 0.20f, 0.04f, 0.32f, 0.20f});
}
