/*
 * Prints area overviews from a snapshot: PreparePrinting reads the layout and sections from the
 * document, and the counts, texts and colours asked for later are answered from those copies.
 * Kind() supplies the area kind for both the sections and the columns. PreparePrinting has to run
 * before PrintPage, which renews the columns but not the sections.
 */
#include "categories/screens/overview_grid.h"

#include "core/velm_doc.h"
#include "framework/column_header_bar.h"
#include "framework/screen_context.h"

namespace {
// Four placeholder columns at 25 each share out the full 100.
constexpr int kPlaceholderPercent = 25;
}  // namespace

COverviewGrid::COverviewGrid(ScreenContext& context, const char* masterTitle, QWidget* parent)
    : CPlannerPane(parent), context_(context) {
  Create(QRect(), parent, PaneOptions{SelectionMode::Cell, false, true});
  hide();
  // SetColumns can't be used here: it calls Kind(), which is pure virtual and has no override in
  // place while the base class is being constructed.
  for (const char* title : {"AOM", masterTitle, "KRA", "Project"}) {
    AddColumn(QString::fromLatin1(title), velm::ColumnWidth::Share(kPlaceholderPercent), nullptr, velm::CellKind::Text,
              velm::CellClick::Select, false);
  }
}

void COverviewGrid::SetColumns() {
  // Without this the columns would pile up, since this runs again for each printed page.
  GetHeaderBar()->RemoveAllColumns();
  for (const velm::GridColumn& column : velm::OverviewColumns(Kind(), layout_)) {
    AddColumn(QString::fromStdString(column.title), column.width, nullptr, velm::CellKind::Text,
              velm::CellClick::Select, false);
  }
}

// The pointer leads into sections_, so it holds only until PreparePrinting replaces them. An index
// out of range gives null, including i equal to the number of entries.
const std::string* COverviewGrid::Entry(int s, int c, int i) const {
  if (s < 0 || s >= static_cast<int>(sections_.size()) || c < 0 || c >= velm::kOverviewColumns) return nullptr;
  const std::vector<std::string>& entries = sections_[s].entries[c];
  return i >= 0 && i < static_cast<int>(entries.size()) ? &entries[i] : nullptr;
}

int COverviewGrid::GetSectionCount() { return static_cast<int>(sections_.size()); }

int COverviewGrid::GetItemCount(int s, int c) {
  if (s < 0 || s >= static_cast<int>(sections_.size()) || c < 0 || c >= velm::kOverviewColumns) return 0;
  return static_cast<int>(sections_[s].entries[c].size());
}

std::optional<QString> COverviewGrid::GetItemText(int s, int c, int i, bool) {
  const std::string* entry = Entry(s, c, i);
  return entry ? std::optional<QString>(QString::fromStdString(*entry)) : std::nullopt;
}

ColorRef COverviewGrid::GetItemBkColor(int, int c, int) { return velm::OverviewCellColor(layout_, c); }

// Every section after the first is one line apart, on paper as on screen.
int COverviewGrid::GetSectionHeaderHeight(int s) { return s == 0 ? 0 : GetLinesHeight(s, 0, 1); }

int COverviewGrid::PreparePrinting(CPrintContext* ctx) {
  CVELMDoc& doc = context_.Document();
  layout_ = velm::OverviewLayoutOf(doc.printOption);
  sections_ = velm::OverviewSections(doc.GetAreaList(), doc.GetProjectList(), Kind(), layout_);
  SetColumns();
  std::vector<float> shares;
  // The shares come from the same kind and layout as SetColumns used, so there is one for each
  // column, in the same order.
  for (const velm::GridColumn& column : velm::OverviewColumns(Kind(), layout_)) shares.push_back(column.printShare);
  return PaginateColumns(ctx, shares);
}

void COverviewGrid::PrintPage(CPrintContext* ctx) {
  SetColumns();
  CPlannerPane::PrintPage(ctx);
}

CImprovementOverviewGrid::CImprovementOverviewGrid(ScreenContext& context, QWidget* parent)
    : COverviewGrid(context, "Master COI", parent) {
  setObjectName(QStringLiteral("improvementOverviewGrid"));
}

// Asked afresh at each call, so the answer follows the screen shown; anything but the company
// screen gives the professional areas.
AreaKind CImprovementOverviewGrid::Kind() const {
  return context().Shown().screen == screen::kZuviCompany ? kCompanyArea : kProfessionalArea;
}

CFulfillmentOverviewGrid::CFulfillmentOverviewGrid(ScreenContext& context, QWidget* parent)
    : COverviewGrid(context, "Master COF", parent) {
  setObjectName(QStringLiteral("fulfillmentOverviewGrid"));
}
