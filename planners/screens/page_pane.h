#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/model_pane.h"
#include "planners/screens/screen_grid_services.h"

class CDayPlan;
class CWeekPage;
struct Plan;

// A pane over the shown day plan or week page. How a screen is made with
// it: give the view model's columns, the pane's options, the screens that
// show the page afresh and how the model is made over the page (with the
// pane's services, display and date). The page is the document's: the
// model is made again on every address of the page's group and dropped on
// any other, so no pane keeps a page past a change of plan. Subclasses
// override only what is the pane's own.
template <class Page>
class CPagePane : public CModelPane {
 public:
  using Record = Page;
  using MakeModel = std::function<std::unique_ptr<velm::GridModel>(Plan& plan, Page& page, CPagePane& pane)>;

  CPagePane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options,
            std::vector<int> shownOn, MakeModel make, QWidget* parent = nullptr);

  // Ends an open edit first, since it belongs to the page shown until now;
  // shows the page afresh when the address is one of the pane's screens.
  void SetView(int group, int screen, velm::Time date) override;
  Page* page() const { return page_; }
  // The date of the last address.
  velm::Time date() const { return date_; }
  // A pane over the same page, shown afresh after a change made here.
  void ShowChangesIn(CModelPane* pane) { followers_.push_back(pane); }
  ScreenGridServices& services() { return services_; }
  // The document's nick-name switch and the pane's indicators.
  velm::OutcomeDisplay& display() { return display_; }

 protected:
  // Whether the page's index is built afresh for the address: by default
  // the index is the one the page keeps.
  virtual bool IndexesPage(int /*screen*/) const { return false; }
  // Before the page is shown afresh on one of the pane's screens.
  virtual void BeforeShown() {}
  void OnPageChanged() override;

 private:
  std::vector<int> shownOn_;
  MakeModel make_;
  ScreenGridServices services_;
  velm::OutcomeDisplay display_;
  std::vector<CModelPane*> followers_;
  velm::Time date_ = 0;
  Page* page_ = nullptr;
};

extern template class CPagePane<CDayPlan>;
extern template class CPagePane<CWeekPage>;
using CDayPane = CPagePane<CDayPlan>;
using CWeekPane = CPagePane<CWeekPage>;
