#pragma once

#include "framework/screen_services.h"
#include "tests/support/scripted_dialogs.h"

namespace velm::test {

// For its scope, one object answers every dialog the record screens open.
template <class Dialogs>
class ScopedPlannerDialogs {
 public:
  explicit ScopedPlannerDialogs(Dialogs& dialogs)
      : duration_(dialogs), byWhen_(dialogs), moveBlock_(dialogs), scheduler_(dialogs), outcome_(dialogs),
        selectOutcome_(dialogs), selectPurpose_(dialogs), outcomeList_(dialogs), purposeList_(dialogs) {}

 private:
  ScopedScreenService<DurationDialog> duration_;
  ScopedScreenService<ByWhenDialog> byWhen_;
  ScopedScreenService<MoveBlockDialog> moveBlock_;
  ScopedScreenService<BlockSchedulerDialog> scheduler_;
  ScopedScreenService<OutcomeDialog> outcome_;
  ScopedScreenService<SelectOutcomeDialog> selectOutcome_;
  ScopedScreenService<SelectPurposeDialog> selectPurpose_;
  ScopedScreenService<OutcomeListDialog> outcomeList_;
  ScopedScreenService<PurposeListDialog> purposeList_;
};

// For its scope, the scripted dialogs answer every dialog the screens open
// (the pop-up menus stay with the screen test's own).
class ScopedScriptedDialogs {
 public:
  ScriptedDialogs dialogs;

 private:
  ScopedPlannerDialogs<ScriptedDialogs> scope_{dialogs};
};

}  // namespace velm::test
