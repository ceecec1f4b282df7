/*
 * Extends the week's capture menu by adding the unlinked role outcomes to its "New Action(s) in"
 * submenu, numbered on from the blocks.
 */
#include "planners/roles_capture_menu.h"

#include "core/capture_commands.h"
#include "core/plan.h"
#include "core/text_prefix.h"

namespace velm {

PopupMenu BuildRolesCaptureMenu(const Plan& plan, const CWeekPage& week, bool showNickNames, PalmCaptureSource* palm) {
  PopupMenu menu = BuildCaptureMenu(plan.blocks, week.GetBlockOrder(), showNickNames, true, true, palm);
  for (MenuItem& item : menu.items) {
    if (item.text != "New Action(s) in") continue;
    // With 4 blocks in the order, the first unlinked outcome gets entry 4; linked ones use up no
    // number.
    int entry = week.GetOrderCount();
    for (int r = 0; r < week.GetRoleCount(); ++r) {
      for (const auto& outcome : week.GetRoleAt(r)->outcomes) {
        if (outcome->linked) continue;
        const std::string text = OutcomeMenuText(outcome->nickName, outcome->text, showNickNames);
        item.submenu.push_back(MenuItem::Command(text, NewActionCommand(entry++)));
      }
    }
    item.enabled = !item.submenu.empty();
  }
  return menu;
}

}  // namespace velm
