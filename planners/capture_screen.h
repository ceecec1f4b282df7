#pragma once

#include "planners/planner_screen.h"

class CBlockOutcomesPane;
class CCapturePrintPane;
class CItemListPane;
class COutlinePane;

// A Capture screen, daily or weekly: under the navigator the captured items
// on the left, the communication list over the outline of scheduled blocks
// on the right, and the open blocks across the bottom quarter. The print
// pane is never shown.
class CCaptureScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  struct Panes {
    CItemListPane* capture;
    CCapturePrintPane* print;
    COutlinePane* outline;
    CItemListPane* communications;
    CBlockOutcomesPane* blockOutcomes;
  };

  // The navigator, then every pane, whatever the group.
  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  // The two panes that print a page's halves.
  CCapturePrintPane* printPane() const { return panes_.print; }
  CItemListPane* communicationsPane() const { return panes_.communications; }

 protected:
  // The screen takes the panes as its children.
  CCaptureScreen(int navigatorMode, Panes panes, QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;

 private:
  template <class Visit>
  void ForEachPane(Visit visit) const;

  Panes panes_;
};
