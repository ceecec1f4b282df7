/*
 * Counts and prints a window's pages section by section. GetPageCount must run first on the same
 * context, because it leaves there the markers by which PrintPage finds each page's section.
 */
#include "framework/print_sections.h"

#include <algorithm>

#include "framework/planner_pane.h"
#include "framework/print_context.h"

PrintSection TitledSection(int marker, std::vector<CPlannerPane*> panes, const QString& title) {
  return {marker, std::move(panes), [title] { return std::pair{title, QString()}; }};
}

void PrintSections::AddSection(PrintSection section) { sections_.push_back(std::move(section)); }

void PrintSections::AddKind(int kind, std::vector<int> markers) { kinds_[kind] = std::move(markers); }

// Returns null for an unknown marker. The pointer leads into sections_, so adding a section may
// invalidate it.
const PrintSection* PrintSections::Section(int marker) const {
  const auto found =
      std::find_if(sections_.begin(), sections_.end(), [marker](const auto& s) { return s.marker == marker; });
  return found == sections_.end() ? nullptr : &*found;
}

int PrintSections::GetPageCount(CPrintContext& ctx) {
  const auto kind = kinds_.find(ctx.GetPrintKind());
  // An unknown print kind has no pages.
  if (kind == kinds_.end()) return 0;
  int total = 0;
  for (const int marker : kind->second) {
    const PrintSection* section = Section(marker);
    if (!section || (section->printed && !section->printed())) continue;
    // A pane may lay out another page's columns or rows.
    if (section->beforePage) section->beforePage();
    int pages = 0;
    for (CPlannerPane* pane : section->panes) pages = std::max(pages, pane->PreparePrinting(&ctx));
    // Numbering continues across sections: after 2 pages, a section of 3 marks pages 3 to 5.
    for (int page = total + 1; page <= total + pages; ++page) ctx.SetPageMarker(page, marker);
    for (CPlannerPane* pane : section->panes) pane->DrawTo(&ctx);
    total += pages;
  }
  return total;
}

void PrintSections::PrintPage(CPrintContext& ctx) {
  const PrintSection* section = Section(ctx.GetPageMarker());
  // A page without a section, or whose section is not filled, skips header and panes but can still
  // get its footer below.
  if (section && (!section->filled || section->filled())) {
    if (section->beforePage) section->beforePage();
    if (ctx.decoration() & CPrintContext::kDrawPageHeader) {
      const auto [left, right] = section->header();
      ctx.DrawPageHeader(left, right, section->shortenHeader);
    }
    for (CPlannerPane* pane : section->panes) pane->PrintPage(&ctx);
  }
  if ((!section || section->footer) && (ctx.decoration() & CPrintContext::kDrawPageFooter)) ctx.DrawPageFooter();
}
