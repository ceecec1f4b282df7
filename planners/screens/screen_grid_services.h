#pragma once

#include "core/grid_services.h"

class ScreenContext;

// What the planners' view models open, as the program answers it: each
// dialog's Qt form (or the one a test installed for a while), the message
// boxes, and the Palm user the view last read.
class ScreenGridServices : public velm::GridServices {
 public:
  explicit ScreenGridServices(ScreenContext& context) : context_(context) {}

  velm::Ui& Messages() override;
  velm::DurationDialog& Duration() override;
  velm::ByWhenDialog& ByWhen() override;
  velm::MoveBlockDialog& MoveBlock() override;
  velm::BlockSchedulerDialog& BlockScheduler() override;
  velm::SelectOutcomeDialog& SelectOutcome() override;
  velm::SelectPurposeDialog& SelectPurpose() override;
  velm::OutcomeListDialog& OutcomeList() override;
  velm::PurposeListDialog& PurposeList() override;
  velm::ScheduleEventDialog& ScheduleEvent() override;
  const PalmUser& Palm() const override;

 private:
  ScreenContext& context_;
};
