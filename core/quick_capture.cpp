/*
 * Builds the pad's menu and carries out its send commands. Both share one numbering: project i is
 * offered as kFirstSendToProjectCapture + i, and SendToCapture subtracts the same base to get i
 * back, so the project order must not change between the two.
 */
#include "core/quick_capture.h"

#include "core/plan.h"

namespace velm {

PopupMenu QuickCaptureMenu(const TextEditState& pad, const CProjectList& projects) {
  const bool selected = pad.hasSelection;
  std::vector<MenuItem> projectItems;
  for (int i = 0; i < projects.GetCount(); ++i) {
    projectItems.push_back(
        MenuItem::Command(projects.GetNameAt(i), command::kFirstSendToProjectCapture + i, false, selected));
  }
  MenuItem projectPopup = MenuItem::Popup("Send to Pro&ject Capture", std::move(projectItems));
  // Popup leaves an item enabled, so the heading is greyed here when there is no selected text to
  // send or no project to list.
  projectPopup.enabled = selected && projects.GetCount() > 0;
  PopupMenu menu{TextEditMenuItems(pad)};
  menu.items.push_back(MenuItem::Separator());
  menu.items.push_back(MenuItem::Command("Send to Dai&ly Capture", command::kSendToDailyCapture, false, selected));
  menu.items.push_back(MenuItem::Command("Send to &Weekly Capture", command::kSendToWeeklyCapture, false, selected));
  menu.items.push_back(std::move(projectPopup));
  return menu;
}

CAction* SendToCapture(Plan& plan, int commandId, const std::string& text, Time today) {
  CAction* item = nullptr;
  if (commandId == command::kSendToDailyCapture) {
    item = plan.dayPlans.FindOrCreateDay(today).AddCaptureItem(plan.actions);
  } else if (commandId == command::kSendToWeeklyCapture) {
    item = plan.weeks.FindOrCreateWeek(today).AddCaptureItem(plan.actions);
  } else if (CVELMProject* project = plan.projects.GetAt(commandId - command::kFirstSendToProjectCapture)) {
    item = project->AddCapture(plan.actions);
  }
  if (item) item->text = text;
  return item;
}

}  // namespace velm
