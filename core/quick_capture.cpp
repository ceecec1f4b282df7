#include "core/quick_capture.h"

#include "core/edit_command_ids.h"
#include "core/plan.h"

namespace velm {

PopupMenu QuickCaptureMenu(const QuickCapturePadState& pad, const CProjectList& projects) {
  const bool selected = pad.hasSelection;
  std::vector<MenuItem> projectItems;
  for (int i = 0; i < projects.GetCount(); ++i) {
    projectItems.push_back(MenuItem::Command(projects.GetNameAt(i), kFirstSendToProjectCapture + i, false, selected));
  }
  MenuItem projectPopup = MenuItem::Popup("Send to Pro&ject Capture", std::move(projectItems));
  projectPopup.enabled = selected && projects.GetCount() > 0;
  return {{
      MenuItem::Command("&Undo", edit_command::kUndo, false, pad.canUndo),
      MenuItem::Separator(),
      MenuItem::Command("Cu&t", edit_command::kCut, false, selected),
      MenuItem::Command("&Copy", edit_command::kCopy, false, selected),
      MenuItem::Command("&Paste", edit_command::kPaste, false, pad.clipboardHoldsText),
      MenuItem::Command("&Delete", edit_command::kDelete, false, selected),
      MenuItem::Separator(),
      MenuItem::Command("Select &All", edit_command::kSelectAll, false, !pad.empty),
      MenuItem::Separator(),
      MenuItem::Command("Send to Dai&ly Capture", kSendToDailyCapture, false, selected),
      MenuItem::Command("Send to &Weekly Capture", kSendToWeeklyCapture, false, selected),
      std::move(projectPopup),
  }};
}

CAction* SendToCapture(Plan& plan, int commandId, const std::string& text, Time today) {
  CAction* item = nullptr;
  if (commandId == kSendToDailyCapture) {
    item = plan.dayPlans.FindOrCreateDay(today, true)->AddCaptureItem(plan.actions);
  } else if (commandId == kSendToWeeklyCapture) {
    item = plan.weeks.GetWeek(today, true)->AddCaptureItem(plan.actions);
  } else if (CVELMProject* project = plan.projects.GetAt(commandId - kFirstSendToProjectCapture)) {
    item = project->AddCapture(plan.actions);
  }
  if (item) item->text = text;
  return item;
}

}  // namespace velm
