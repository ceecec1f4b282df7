#pragma once

#include "core/day_plan.h"
#include "core/palm_user.h"
#include "core/planner_dialogs.h"
#include "platform/ui.h"

namespace velm {

// What the grids' view models reach beyond the plan: the message boxes and
// the dialogs their commands open, each asked for when it opens (a test may
// answer one for a while), and the Palm Desktop user as last read.
class GridServices {
 public:
  virtual ~GridServices() = default;
  virtual Ui& Messages() = 0;
  virtual DurationDialog& Duration() = 0;
  virtual ByWhenDialog& ByWhen() = 0;
  virtual MoveBlockDialog& MoveBlock() = 0;
  virtual BlockSchedulerDialog& BlockScheduler() = 0;
  virtual SelectOutcomeDialog& SelectOutcome() = 0;
  virtual SelectPurposeDialog& SelectPurpose() = 0;
  virtual OutcomeListDialog& OutcomeList() = 0;
  virtual PurposeListDialog& PurposeList() = 0;
  virtual ScheduleEventDialog& ScheduleEvent() = 0;
  virtual const PalmUser& Palm() const = 0;
};

}  // namespace velm
