#pragma once

#include "planners/screens/record_pane.h"

// "Velm Block Outcomes" over the shown page: its index is built afresh
// whenever it is shown, since blocks may have been made, scheduled or closed.
template <class Page>
class CBlockOutcomesPane : public CRecordPane<Page> {
 public:
  CBlockOutcomesPane(ScreenContext& context, std::vector<int> shownOn, QWidget* parent = nullptr);
  void Renew() override;
};

extern template class CBlockOutcomesPane<CDayPlan>;
extern template class CBlockOutcomesPane<CWeekPage>;
