#pragma once

#include <string>

#include "core/popup_menu.h"
#include "platform/dates.h"

class CAction;
class CProjectList;
struct Plan;

namespace velm {

inline constexpr int kSendToDailyCapture = 2005;
inline constexpr int kSendToWeeklyCapture = 2006;
// Project i of the list is this + i: a range of its own, clear of every
// other command and open to any number of projects.
inline constexpr int kFirstSendToProjectCapture = 100000;

// What the pad's pop-up greys by.
struct QuickCapturePadState {
  bool canUndo = false;
  bool hasSelection = false;
  bool clipboardHoldsText = false;
  bool empty = true;
};

// Whether the pad can carry out an Edit command now, as its pop-up and the
// Edit menu grey it; false for any other command.
bool PadEditEnabled(const QuickCapturePadState& pad, int commandId);

// The quick-capture pad's pop-up: the edit commands, then the three sends,
// the last a sub-menu with one entry per project in list order.
PopupMenu QuickCaptureMenu(const QuickCapturePadState& pad, const CProjectList& projects);

// A send command of the pad: a new captured item with the text on today's
// day plan or week page (made when missing) or in the project. nullptr when
// the command names no project of the list.
CAction* SendToCapture(Plan& plan, int commandId, const std::string& text, Time today);

}  // namespace velm
