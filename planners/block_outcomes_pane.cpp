/*
 * Lists the outcomes of a page's open blocks, reading them through OpenIndexBlocks on every count
 * and text call, so no row is kept here. Renew rebuilds the page's index before it redraws. The
 * pop-up's answer goes to OnCommand, which flips the naming held by the document and redraws the
 * pane.
 */
#include "planners/block_outcomes_pane.h"

#include "core/velm_doc.h"
#include "framework/screen_services.h"
#include "planners/capture_lists.h"

CBlockOutcomesPane::CBlockOutcomesPane(PageKind kind, std::vector<int> shownOn, QWidget* parent)
    : CPlannerPagePane(kind, std::move(shownOn), parent) {}

bool CBlockOutcomesPane::Create(const QRect& rect, QWidget* parent) {
  return CPlannerPane::Create(rect, parent) &&
         AddColumn(QStringLiteral("Velm Block Outcomes"), velm::ColumnWidth::Share(100), nullptr, velm::CellKind::Text, velm::CellClick::Select, false);
}

void CBlockOutcomesPane::Renew() {
  Plan* plan = DocPlan();
  if (plan && page()) page()->RebuildIndex(*plan);
  RefreshAll();
}

int CBlockOutcomesPane::GetItemCount(int, int) {
  return page() ? static_cast<int>(OpenIndexBlocks(*page()).size()) : 0;
}

std::optional<QString> CBlockOutcomesPane::GetItemText(int, int, int i, bool) {
  if (!page()) return std::nullopt;
  const std::vector<const CVELMBlock*> open = OpenIndexBlocks(*page());
  // The list is read anew for this call and may be shorter than when the rows were counted, so the
  // index is checked again.
  if (i < 0 || i >= static_cast<int>(open.size())) return std::nullopt;
  return QString::fromStdString(ShownOutcome(*open[i], ShowNickNames()));
}

void CBlockOutcomesPane::OnItemContextMenu(int, int, int, const QRect& cell) {
  velm::PopupMenu menu;
  menu.items.push_back(NickNamesMenuItem(ShowNickNames()));
  OnCommand(velm::ScreenMenus().TrackPopup(menu, CentreOf(cell)));
}

void CBlockOutcomesPane::OnCommand(int commandId) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  if (commandId != kNickNamesCommand || !doc) return;
  doc->ToggleNickNames();
  RefreshAll();
}
