/*
 * Answers a view model's requests for dialogs, message boxes and the Palm user by forwarding each
 * one to a global accessor or to the screen context. Nothing is cached here: the accessor is
 * called anew on each request, so a dialog form that a test puts in place is found at the next
 * request. The context is held by reference and must outlive this object.
 */
#include "planners/screens/screen_grid_services.h"

#include "framework/block_scheduler_dlg.h"
#include "framework/by_when_dlg.h"
#include "framework/duration_dlg.h"
#include "framework/move_block_dialog.h"
#include "framework/screen_context.h"
#include "framework/select_text_dlg.h"
#include "framework/text_list_dlg.h"
#include "planners/screens/schedule_event_dlg.h"

velm::Ui& ScreenGridServices::Messages() { return velm::ScreenUi(); }
velm::DurationDialog& ScreenGridServices::Duration() { return DurationDialogs(); }
velm::ByWhenDialog& ScreenGridServices::ByWhen() { return ByWhenDialogs(); }
velm::MoveBlockDialog& ScreenGridServices::MoveBlock() { return MoveBlockDialogs(); }
velm::BlockSchedulerDialog& ScreenGridServices::BlockScheduler() { return BlockSchedulerDialogs(); }
velm::SelectOutcomeDialog& ScreenGridServices::SelectOutcome() { return SelectOutcomeDialogs(); }
velm::SelectPurposeDialog& ScreenGridServices::SelectPurpose() { return SelectPurposeDialogs(); }
velm::OutcomeListDialog& ScreenGridServices::OutcomeList() { return OutcomeListDialogs(); }
velm::PurposeListDialog& ScreenGridServices::PurposeList() { return PurposeListDialogs(); }
velm::ScheduleEventDialog& ScreenGridServices::ScheduleEvent() { return ScheduleEventDialogs(); }
const PalmUser& ScreenGridServices::Palm() const { return context_.Palm(); }
