#pragma once

#include <functional>

#include "planners/screens/block_outcomes_pane.h"
#include "planners/screens/planner_screen.h"

// What tells a Capture screen, daily or weekly, apart: its screen, the
// titles of its lists, what a click in the outline selects, and where on
// the printed page the captures and the communication list go.
struct CaptureScreenLook {
  int screen;
  const char* namePrefix;
  const char* captureTitle;
  const char* communicationsTitle;
  SelectionMode outlineSelection;
  // The printed page's left (false) or right (true) half.
  std::function<WinRect(CPrintContext& ctx, bool right)> pageHalf;
  // The printed pages' header: the title and the date, the title left or right.
  const char* printTitle;
  bool titleLeft;
};

// A Capture screen: under the navigator the captured items on the left, the
// communication list over the outline of scheduled blocks on the right, and
// the open blocks across the bottom quarter; a page is printed from a
// never-shown pane of the captures and outline beside the communication
// list. Showing the screen reads the Palm setting again.
template <class Page>
class CCaptureScreen : public CPlannerScreen {
 public:
  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;

 protected:
  CCaptureScreen(ScreenContext& context, chooser::NavigatorMode mode, CaptureScreenLook look, QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;

 private:
  CaptureScreenLook look_;
  CRecordPane<Page>* capture_;
  CRecordPane<Page>* print_;
  CRecordPane<Page>* outline_;
  CRecordPane<Page>* communications_;
  CBlockOutcomesPane<Page>* blockOutcomes_;
};

extern template class CCaptureScreen<CDayPlan>;
extern template class CCaptureScreen<CWeekPage>;
