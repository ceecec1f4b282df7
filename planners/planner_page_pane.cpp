/*
 * Ties a pane to the day or week page of the open document. SetView closes the running edit,
 * fetches the page for its own group or drops it for another, and redraws only on the screens the
 * pane was built for. Helpers give derived panes the document's plan and settings, with fallbacks
 * when no document is open.
 */
#include "planners/planner_page_pane.h"

#include <algorithm>

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "shell/screen_address.h"

namespace {

CPlannerPage* FetchPage(CVELMDoc& doc, PageKind kind, velm::Time date) {
  if (kind == PageKind::Week) return &doc.GetWeekList().FindOrCreateWeek(date);
  return &doc.GetDayPlanList().FindOrCreateDay(date);
}

int GroupOf(PageKind kind) { return kind == PageKind::Week ? group::kWeekly : group::kDaily; }

}  // namespace

CPlannerPagePane::CPlannerPagePane(PageKind kind, std::vector<int> shownOn, QWidget* parent)
    : CPlannerPane(parent), kind_(kind), shownOn_(std::move(shownOn)) {}

void CPlannerPagePane::SetView(int group, int screen, velm::Time date) {
  date_ = date;
  GetGrid()->EndEdit();
  CVELMDoc* doc = CVELMDoc::GetDoc();
  page_ = group == GroupOf(kind_) && doc ? FetchPage(*doc, kind_, date) : nullptr;
  // The page is already set by now, so on other screens of its own group the pane holds the
  // current page without redrawing.
  if (!page_ || std::find(shownOn_.begin(), shownOn_.end(), screen) == shownOn_.end()) return;
  // Runs with the new page in place but before Renew, so a derived pane can prepare what it is
  // about to show.
  BeforeShown();
  Renew();
}

Plan* CPlannerPagePane::DocPlan() {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  return doc ? &doc->plan() : nullptr;
}

bool CPlannerPagePane::ShowNickNames() {
  const CVELMDoc* doc = CVELMDoc::GetDoc();
  return doc && doc->showNickNames != 0;
}

void CPlannerPagePane::RenewBlockOutcomes() {
  if (blockOutcomes_) blockOutcomes_->Renew();
}
