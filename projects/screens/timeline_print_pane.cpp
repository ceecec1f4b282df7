#include "projects/screens/timeline_print_pane.h"

#include "core/velm_doc.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"
#include "projects/project_print_table.h"

namespace {

using Layout = velm::TimelinePage::Layout;

int PageIndexOf(Layout layout, int sectionCode) {
  switch (layout) {
    case Layout::FourWeeks: return project_print::FourWeekPage(sectionCode) - 1;
    case Layout::WeekByDay: return project_print::WeekByDayPage(sectionCode) - 1;
    case Layout::Resources: break;
  }
  return 0;
}

}  // namespace

CTimelinePrintPane::CTimelinePrintPane(ScreenContext& context, Layout layout, QWidget* parent)
    : CModelPane(context, velm::TimelinePage::ResourcesColumns(), PaneOptions{SelectionMode::Cell, true, true}, parent),
      layout_(layout) {
  Create(QRect(), parent);
  hide();
}

void CTimelinePrintPane::ShowPage(int sectionCode) {
  CVELMDoc& doc = context().Document();
  CVELMProject* project = doc.GetProjectList().GetCurrentProject();
  shownCode_ = sectionCode;
  Bind(project ? std::make_unique<velm::TimelinePage>(doc.plan(), *project, layout_,
                                                      PageIndexOf(layout_, sectionCode), doc.actionView)
               : nullptr);
}

// Rows are as tall as the outcome text, or the resources where they print.
int CTimelinePrintPane::GetItemHeight(int s, int c, int i) {
  if (!model() || s < 0) return CModelPane::GetItemHeight(s, c, i);
  const auto tallest = [this](int a, int b) { return IsPrinting() ? std::min(a, b) : std::max(a, b); };
  int height = CalcItemHeight(s, ColumnOf(project_print::kPageOutcome), i, 1);
  if (const int resources = ColumnOf(project_print::kPageResources); resources >= 0) {
    height = tallest(height, CalcItemHeight(s, resources, i, 1));
  }
  return height;
}

int CTimelinePrintPane::PreparePrinting(CPrintContext* ctx) {
  paginatedCode_ = shownCode_;
  return CModelPane::PreparePrinting(ctx);
}

// The pane lays out one page of the project after another: the cells laid
// out when the pages were counted are those of the last page counted.
void CTimelinePrintPane::PrintPage(CPrintContext* ctx) {
  if (paginatedCode_ != shownCode_) {
    PreparePrinting(ctx);
    DrawTo(ctx);
  }
  CModelPane::PrintPage(ctx);
}
