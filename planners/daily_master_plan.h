#pragma once

#include "core/day_plan.h"
#include "planners/master_plan.h"

namespace velm {

// The daily Master Plan: the day's blocks, with "(S) " before the items put
// on the day's calendar with "Schedule", which leads its menu.
class DailyMasterPlan : public MasterPlan {
 public:
  DailyMasterPlan(Plan& plan, CDayPlan& day, OutcomeDisplay& display, GridServices& services)
      : MasterPlan(plan, day, display, services), day_(day) {}

  // Edge, M, P, Lev, Dur, Pri, Action, Outcome, Purpose, and an edge that does not print.
  static const std::vector<GridColumn>& Columns();

 protected:
  bool IsLinked(int s, int j) const override { return day_.IsLinked(s, j); }
  void AddLeadingEntries(std::vector<MenuItem>& items, int i) const override;
  std::optional<GridResult> RunOwnCommand(const GridCell& cell, int command) override;
  // The empty row under a block's actions has no menu.
  bool OffersMenuAt(int s, int i) const override { return i == 0 || Action(s, i) != nullptr; }
  std::string MemoText() const override;

 private:
  // The row's outcome or action on the calendar, through the Schedule an
  // Event dialog preset to 9:00 AM; linked when it is added.
  bool ScheduleItem(int s, int i);

  CDayPlan& day_;
};

}  // namespace velm
