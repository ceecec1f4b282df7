#pragma once

#include <cstdint>
#include <vector>

#include "core/command_ids.h"
#include "core/palm_capture_source.h"
#include "core/planner_dialogs.h"
#include "core/popup_menu.h"
#include "platform/archive.h"
#include "platform/dates.h"

class CAction;
class CBlockList;
struct Plan;

namespace velm {

// The command of "New Action(s) in" entry `entry`: command::kFirstNewActions
// + entry, stepping over the Palm imports and the move so that every entry of
// a long list keeps a command of its own.
int NewActionCommand(int entry);
// The entry a command stands for, or -1 when it is no such entry.
int NewActionEntry(int commandId);

// True for every command the capture menu of this block list hands out to
// the capture command: New Outcome(s), one New Action(s) entry per block,
// however many, and the move to the next day or week.
bool IsCaptureCommand(int commandId, const IdList& blockIds);

// The capture pop-up for a day's or week's block order.
PopupMenu BuildCaptureMenu(const CBlockList& blocks, const IdList& blockIds, bool showNickNames, bool weekly,
                           bool noMove, PalmCaptureSource* palm);

// Builds the capture pop-up and shows it; the chosen command, 0 for none.
int TrackCaptureMenu(PopupMenuTracker& menus, MenuPoint at, const CBlockList& blocks, const IdList& blockIds,
                     bool showNickNames, bool weekly, bool noMove, PalmCaptureSource* palm);

// Carries out one capture command for one captured item. Returns true only
// for New Outcome(s), which appends the new block's id to blockIds.
bool DoCaptureCommand(Plan& plan, CAction* item, IdList* blockIds, int commandId, bool weekly, const Time* date,
                      std::int32_t projectId);

// Runs a capture command for each selected row of a capture list and takes
// the items it used out of the list; they stay in the action store.
void RunCaptureCommand(Plan& plan, IdList& items, const std::vector<int>& selectedRows, IdList& blockIds, int commandId,
                       bool weekly, Time date, std::int32_t projectId);

}  // namespace velm
