#pragma once

#include <vector>

#include "core/popup_menu.h"
#include "framework/planner_pane.h"
#include "platform/dates.h"

class CPlannerPage;
struct Plan;

// Which page a pane shows: the day of the daily planner or the week of the weekly.
enum class PageKind { Day, Week };

// A pane over the shown day plan or week page. The page is the document's:
// it is fetched again on every address of the pane's own group and
// forgotten on any other, so the pane never holds it past a change of plan.
class CPlannerPagePane : public CPlannerPane {
  Q_OBJECT

 public:
  // Ends an open edit first, since it belongs to the page shown until now;
  // shows the page afresh when the address is one of the pane's screens.
  void SetView(int group, int screen, velm::Time date);
  CPlannerPage* page() const { return page_; }
  // The date of the last address.
  velm::Time date() const { return date_; }
  // Shows the page afresh.
  virtual void Renew() { RefreshAll(); }
  // The pane that lists the page's open blocks, renewed after the commands
  // that may add or close one.
  void SetBlockOutcomes(CPlannerPagePane* pane) { blockOutcomes_ = pane; }

 protected:
  CPlannerPagePane(PageKind kind, std::vector<int> shownOn, QWidget* parent);
  // The plan of the open document, or null.
  static Plan* DocPlan();
  static bool ShowNickNames();
  void RenewBlockOutcomes();
  // Before the page is shown afresh on one of the pane's screens.
  virtual void BeforeShown() {}

 private:
  PageKind kind_;
  std::vector<int> shownOn_;
  velm::Time date_ = 0;
  CPlannerPage* page_ = nullptr;
  CPlannerPagePane* blockOutcomes_ = nullptr;
};
