#pragma once

#include "core/grid_services.h"
#include "platform/scripted_ui.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_event_dialog.h"

namespace velm::test {

// What view models reach beyond the plan, answered by a test: the scripted
// dialogs, message boxes and Schedule an Event dialog, and a Palm user (none
// until the test gives one).
class ScriptedGridServices : public GridServices {
 public:
  ScriptedDialogs dialogs;
  ScriptedEventDialog events;
  ScriptedUi ui;
  PalmUser palm;

  Ui& Messages() override { return ui; }
  DurationDialog& Duration() override { return dialogs; }
  ByWhenDialog& ByWhen() override { return dialogs; }
  MoveBlockDialog& MoveBlock() override { return dialogs; }
  BlockSchedulerDialog& BlockScheduler() override { return dialogs; }
  SelectOutcomeDialog& SelectOutcome() override { return dialogs; }
  SelectPurposeDialog& SelectPurpose() override { return dialogs; }
  OutcomeListDialog& OutcomeList() override { return dialogs; }
  PurposeListDialog& PurposeList() override { return dialogs; }
  ScheduleEventDialog& ScheduleEvent() override { return events; }
  const PalmUser& Palm() const override { return palm; }
};

}  // namespace velm::test
