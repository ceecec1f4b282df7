#pragma once

#include "framework/model_pane.h"
#include "projects/timeline_pages.h"

// A printed form of the project timeline, never shown: the outcomes with
// their resources, or the four-week or week-by-day pages, one page of the
// project at a time. Before a section's pages are counted and before each
// page prints it takes the current project, the action view and the page
// that section stands for.
class CTimelinePrintPane : public CModelPane {
  Q_OBJECT

 public:
  CTimelinePrintPane(ScreenContext& context, velm::TimelinePage::Layout layout, QWidget* parent);

  // The page a section code stands for (none for the outcomes and resources).
  void ShowPage(int sectionCode);

  int GetItemHeight(int s, int c, int i) override;
  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;

 private:
  velm::TimelinePage::Layout layout_;
  int shownCode_ = -1;
  int paginatedCode_ = -1;
};
