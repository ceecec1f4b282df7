#include "core/quick_capture.h"

#include "core/edit_command_ids.h"
#include "core/plan.h"

namespace velm {

bool PadEditEnabled(const QuickCapturePadState& pad, int commandId) {
  switch (commandId) {
    case edit_command::kUndo:
      return pad.canUndo;
    case edit_command::kCut:
    case edit_command::kCopy:
    case edit_command::kDelete:
      return pad.hasSelection;
    case edit_command::kPaste:
      return pad.clipboardHoldsText;
    case edit_command::kSelectAll:
      return !pad.empty;
    default:
      return false;
  }
}

PopupMenu QuickCaptureMenu(const QuickCapturePadState& pad, const CProjectList& projects) {
  const auto edit = [&pad](std::string text, int commandId) {
    return MenuItem::Command(std::move(text), commandId, false, PadEditEnabled(pad, commandId));
  };
  const bool selected = pad.hasSelection;
  std::vector<MenuItem> projectItems;
  for (int i = 0; i < projects.GetCount(); ++i) {
    projectItems.push_back(MenuItem::Command(projects.GetNameAt(i), kFirstSendToProjectCapture + i, false, selected));
  }
  MenuItem projectPopup = MenuItem::Popup("Send to Pro&ject Capture", std::move(projectItems));
  projectPopup.enabled = selected && projects.GetCount() > 0;
  return {{
      edit("&Undo", edit_command::kUndo),
      MenuItem::Separator(),
      edit("Cu&t", edit_command::kCut),
      edit("&Copy", edit_command::kCopy),
      edit("&Paste", edit_command::kPaste),
      edit("&Delete", edit_command::kDelete),
      MenuItem::Separator(),
      edit("Select &All", edit_command::kSelectAll),
      MenuItem::Separator(),
      MenuItem::Command("Send to Dai&ly Capture", kSendToDailyCapture, false, selected),
      MenuItem::Command("Send to &Weekly Capture", kSendToWeeklyCapture, false, selected),
      std::move(projectPopup),
  }};
}

CAction* SendToCapture(Plan& plan, int commandId, const std::string& text, Time today) {
  CAction* item = nullptr;
  if (commandId == kSendToDailyCapture) {
    item = plan.dayPlans.FindOrCreateDay(today).AddCaptureItem(plan.actions);
  } else if (commandId == kSendToWeeklyCapture) {
    item = plan.weeks.FindOrCreateWeek(today).AddCaptureItem(plan.actions);
  } else if (CVELMProject* project = plan.projects.GetAt(commandId - kFirstSendToProjectCapture)) {
    item = project->AddCapture(plan.actions);
  }
  if (item) item->text = text;
  return item;
}

}  // namespace velm
