#pragma once

#include "planners/create_grid.h"

class CDayPlan;

// The daily Master Plan grid over the shown day: its blocks and actions,
// "(S) " before what the Schedule command put on the day's calendar.
class CDailyCreateGrid : public CCreateGrid {
  Q_OBJECT

 public:
  explicit CDailyCreateGrid(QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date) override;
  int PreparePrinting(CPrintContext* ctx) override;

 protected:
  std::unique_ptr<MasterPlan> Model() const override;
  bool OnGridCommand(MasterPlan& model, int commandId, int s, int i) override;
  bool OffersMenuAt(const MasterPlan& model, int s, int i) const override;
  std::string MemoText(const MasterPlan& model) const override;
  // The right edge column does not print.
  int PrintedColumns() const override { return 9; }

 private:
  CDayPlan* day_ = nullptr;
};
