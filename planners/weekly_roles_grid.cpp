/*
 * Shows role titles beside their outcomes, on screen and on paper, through a RolesWithOutcomes
 * built for each call from the plan and the shown week. Without either there are no sections.
 * Edits go to the model, whose answer decides how much is redrawn. Full texts or nick names depend
 * on a flag of this grid, which also tells the model which of the two was typed.
 */
#include "planners/weekly_roles_grid.h"

#include "framework/cell_grid.h"
#include "framework/print_context.h"

namespace {

constexpr int kRolesScreen = 207;
constexpr int kRole = RolesWithOutcomes::kRoleColumn;
constexpr int kOutcome = RolesWithOutcomes::kOutcomeColumn;
// The printed columns take 6 and 12 eighteenths of the page.
constexpr int kPrintShares = 18;

}  // namespace

CWeeklyRolesGrid::CWeeklyRolesGrid(QWidget* parent)
    : CRolesPane(RoleMenus::Screen::OutcomesOnly, kRolesScreen, parent) {
  setObjectName(QStringLiteral("weeklyRolesGrid"));
}

bool CWeeklyRolesGrid::Create(const QRect& rect, QWidget* parent) {
  // The chain stops at the first step that fails, so the pane exists before a column is added.
  return CPlannerPane::Create(rect, parent) &&
         AddColumn(QStringLiteral("Roles"), velm::ColumnWidth::Share(32), nullptr, velm::CellKind::Text, velm::CellClick::RichEdit, false) &&
         AddColumn(QStringLiteral("Outcomes"), velm::ColumnWidth::Share(67), nullptr, velm::CellKind::Text, velm::CellClick::RichEdit, false);
}

std::optional<RolesWithOutcomes> CWeeklyRolesGrid::Model() const {
  Plan* plan = DocPlan();
  if (!plan || !week()) return std::nullopt;
  return RolesWithOutcomes(*plan, *week());
}

int CWeeklyRolesGrid::GetSectionCount() {
  const auto model = Model();
  // The model is told whether this is for paper, as the counts may differ from those on screen;
  // GetItemCount must pass the same flag.
  return model ? model->SectionCount(IsPrinting()) : 0;
}

int CWeeklyRolesGrid::GetItemCount(int s, int c) {
  const auto model = Model();
  return model ? model->ItemCount(s, c, IsPrinting()) : 0;
}

// A title takes two lines at least, an outcome one.
int CWeeklyRolesGrid::GetItemHeight(int s, int c, int i) { return CalcItemHeight(s, c, i, c == kRole ? 2 : 1); }

std::optional<QString> CWeeklyRolesGrid::GetItemText(int s, int c, int i, bool forEdit) {
  const auto model = Model();
  if (!model) return std::nullopt;
  return CellText(model->Text(s, c, i, Display(), forEdit));
}

ColorRef CWeeklyRolesGrid::GetItemBkColor(int s, int c, int i) {
  const auto model = Model();
  return model ? model->Color(s, c, i) : kPaletteWhite;
}

bool CWeeklyRolesGrid::IsItemEnabled(int s, int c, int i) {
  const auto model = Model();
  // Without a model a cell counts as enabled, though there are no sections to hold one.
  return !model || model->Enabled(s, c, i);
}

void CWeeklyRolesGrid::OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit*) {
  auto model = Model();
  if (!model) return;
  switch (model->EndEdit(s, c, i, text->toStdString(), nickNames_)) {
    case RolesWithOutcomes::Change::None: return;
    case RolesWithOutcomes::Change::Cell: GetGrid()->Refresh(s, c, i); break;
    case RolesWithOutcomes::Change::All: RefreshAll(); break;
  }
}

CRolesPane::MenuTarget CWeeklyRolesGrid::MenuAt(int, int c, int i) const {
  if (c == kRole) return {MenuKind::Role, 0};
  // Items match outcomes one to one here, with no separator rows between them.
  if (c == kOutcome) return {MenuKind::Outcome, i};
  return {};
}

int CWeeklyRolesGrid::PreparePrinting(CPrintContext* ctx) {
  WinRect page;
  ctx->GetPageRect(&page);
  // Whole-number division can leave a strip on the right: a page 1000 wide gives a share of 55,
  // columns of 330 and 660, and 10 unused.
  const int share = page.Width() / kPrintShares;
  return PaginateColumns(ctx, SideBySide(page, {6 * share, 12 * share}));
}
