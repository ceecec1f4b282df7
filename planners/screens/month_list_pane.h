#pragma once

#include "framework/model_pane.h"
#include "planners/month_lists.h"

// One of the shown month's two lists, edited in place. It prints in the
// right quarter of the page, the outcomes above its middle and the
// achievements below, on as many pages as it needs: the grid beside it
// prints once.
class CMonthListPane : public CModelPane {
  Q_OBJECT

 public:
  CMonthListPane(ScreenContext& context, velm::MonthList::Kind kind, QWidget* parent = nullptr);

  // The month is the document's: fetched again for every address of the
  // monthly group, and shown afresh then.
  void SetView(int group, int screen, velm::Time date) override;
  void PrintPage(CPrintContext* ctx) override;

 private:
  velm::MonthList::Kind kind_;
};
