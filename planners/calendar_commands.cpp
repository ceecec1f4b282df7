/*
 * Offers the calendars' right-click commands and carries out the Palm sync, taking the day plans
 * from the open document and the Palm settings from the main view. ReadPalmUserIntoView renews the
 * settings that the other two functions rely on.
 */
#include "planners/calendar_commands.h"

#include "core/velm_doc.h"
#include "framework/screen_services.h"
#include "palm/palm_files.h"
#include "palm/palm_messages.h"
#include "planners/plan_schedule_days.h"
#include "shell/main_frame.h"
#include "shell/velm_view.h"

void ReadPalmUserIntoView() {
  if (CVELMView* view = GetVELMView()) view->ReadPalmUser();
}

bool SyncScheduleWithPalm(velm::Time first) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  const CVELMView* view = GetVELMView();
  // Without a document or a view the answer is false and no message is shown.
  if (!doc || !view) return false;
  PlanScheduleDays days(doc->GetDayPlanList());
  // The sync has shown its own failure by now, so only success needs a message here.
  if (!velm::palm::SyncScheduleWithDatebook(days, view->Palm().dateBook, first, velm::ScreenUi())) return false;
  velm::ScreenUi().Message(velm::palm::kSynchronizationComplete, {}, velm::MessageButtons::Ok);
  return true;
}

int TrackEventMenu(bool onEvent, velm::MenuPoint at) {
  velm::PopupMenu menu;
  if (onEvent) {
    menu.items.push_back(velm::MenuItem::Command("Delete Event", kDeleteEventCommand));
    menu.items.push_back(velm::MenuItem::Separator());
  }
  const CVELMView* view = GetVELMView();
  if (view && view->IsPalmUserAvailable()) {
    menu.items.push_back(velm::MenuItem::Command("Sync Schedule with Palm III(TM) Organizer", kSyncWithPalmCommand));
  }
  if (menu.items.empty()) return 0;
  return velm::ScreenMenus().TrackPopup(menu, at);
}
