#pragma once

#include <string>

#include "core/command_ids.h"
#include "core/edit_menu.h"
#include "core/popup_menu.h"
#include "platform/dates.h"

class CAction;
class CProjectList;
struct Plan;

namespace velm {

// The quick-capture pad's pop-up: the edit commands, then the three sends,
// the last a sub-menu with one entry per project in list order.
PopupMenu QuickCaptureMenu(const TextEditState& pad, const CProjectList& projects);

// A send command of the pad: a new captured item with the text on today's
// day plan or week page (made when missing) or in the project. nullptr when
// the command names no project of the list.
CAction* SendToCapture(Plan& plan, int commandId, const std::string& text, Time today);

}  // namespace velm
