#pragma once

#include "core/palm_capture_source.h"
#include "core/popup_menu.h"

class CWeekPage;
struct Plan;

namespace velm {

// The capture pop-up of the Roles Capture with Actions screen: the week's
// capture menu without the move, whose "New Action(s) in" lists the week's
// blocks and then every role outcome not linked to a block, by nick name or
// outcome text; the week page carries the commands out.
PopupMenu BuildRolesCaptureMenu(const Plan& plan, const CWeekPage& week, bool showNickNames, PalmCaptureSource* palm);

}  // namespace velm
