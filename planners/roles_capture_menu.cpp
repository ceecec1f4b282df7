#include "planners/roles_capture_menu.h"

#include "core/capture_commands.h"
#include "core/plan.h"
#include "core/text_prefix.h"

velm::PopupMenu BuildRolesCaptureMenu(const Plan& plan, const CWeekPage& week, bool showNickNames,
                                      velm::PalmCaptureSource* palm) {
  velm::PopupMenu menu = velm::BuildCaptureMenu(plan.blocks, week.GetBlockOrder(), showNickNames, true, true, palm);
  for (velm::MenuItem& item : menu.items) {
    if (item.text != "New Action(s) in") continue;
    int entry = week.GetOrderCount();
    for (int r = 0; r < week.GetRoleCount(); ++r) {
      for (const auto& outcome : week.GetRoleAt(r)->outcomes) {
        if (outcome->linked) continue;
        const std::string text = velm::OutcomeMenuText(outcome->nickName, outcome->text, showNickNames);
        item.submenu.push_back(velm::MenuItem::Command(text, velm::NewActionCommand(entry++)));
      }
    }
    item.enabled = !item.submenu.empty();
  }
  return menu;
}
