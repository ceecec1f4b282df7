/*
 * Builds the capture pane's pop-up menu and carries out its commands on the selected captured
 * items. Each command number encodes both the action and its target, so BuildCaptureMenu and the
 * decoding in MoveCapturedInto must use the same ranges and the same order of key result areas and
 * must outcomes. DoCaptureCommand picks the conversion by range, and the conversions share
 * ConvertSelection, which makes the new records first and shortens the captured list afterwards.
 */
#include "categories/capture_conversion.h"

#include <algorithm>
#include <string>

#include "core/action_store.h"
#include "platform/rtf_to_plain.h"

namespace capture {
namespace {

constexpr const char* kHorizonNames[] = {"30 Day", "90 Day", "6 Month", "1 Year"};

velm::MenuItem Entry(std::string text, int command) {
  velm::MenuItem item;
  item.text = std::move(text);
  item.command = command;
  return item;
}

velm::MenuItem SubMenu(std::string text, std::vector<velm::MenuItem> entries) {
  velm::MenuItem item;
  item.text = std::move(text);
  // Read before the entries are moved away in the next line; a submenu with nothing in it is shown
  // disabled.
  item.enabled = !entries.empty();
  item.submenu = std::move(entries);
  return item;
}

// Runs `convert` on every selected captured action, then drops the handled
// entries from the captured list.
template <class Convert>
int ConvertSelection(CMasterCategory& category, const PlanLinks& links, const std::vector<int>& selection,
                     Convert convert) {
  std::vector<CAction*> handled;
  for (const int index : selection) {
    CAction* action = category.GetCaptured(links, index);
    if (action == nullptr) continue;
    // Only marked here, not removed, because the selection holds positions in the captured list
    // and removing an entry now would shift the later ones.
    action->handled = true;
    handled.push_back(action);
    convert(*action);
  }
  // Entries go by their action's mark. An id whose action cannot be found stays in the list.
  std::erase_if(category.capturedIds, [&](std::int32_t actionId) {
    const CAction* action = links.actions != nullptr ? links.actions->FindById(actionId) : nullptr;
    return action != nullptr && action->handled;
  });
  // The mark is only a working note for this run; left set, it would make the next conversion
  // remove these actions wherever their ids are still captured.
  for (CAction* action : handled) action->handled = false;
  return category.GetCapturedCount();
}

}  // namespace

velm::PopupMenu BuildCaptureMenu(const CMasterCategory& category) {
  velm::PopupMenu menu;
  menu.items.push_back(Entry("New Key Result Area(s)", kNewKRAs));
  for (int horizon = 1; horizon <= 4; ++horizon) {
    const std::string name = kHorizonNames[horizon - 1];
    std::vector<velm::MenuItem> kras;
    // The command is the first of the horizon's range plus the position, so the third key result
    // area under 90 Day is 3901 + 2 = 3903. The 30 Day range has room for 96 entries, the others
    // for 100.
    for (int i = 0; i < category.GetKRACount() && kInKRAFirst[horizon - 1] + i <= kInKRALast[horizon - 1]; ++i) {
      kras.push_back(Entry(velm::RtfToPlainText(category.GetKRAAt(i)->name), kInKRAFirst[horizon - 1] + i));
    }
    menu.items.push_back(velm::MenuItem::Separator());
    menu.items.push_back(Entry("New " + name + " Must Outcome(s)", kNewMustOutcomes + horizon));
    menu.items.push_back(SubMenu("New " + name + " Must Outcome(s) in", std::move(kras)));
  }
  std::vector<velm::MenuItem> mustOutcomes;
  for (int k = 0; k < category.GetTotalMustOutcomeCount() && kActionsFirst + k <= kActionsLast; ++k) {
    mustOutcomes.push_back(Entry(velm::RtfToPlainText(category.GetMustOutcomeByFlatIndex(k)->text), kActionsFirst + k));
  }
  menu.items.push_back(velm::MenuItem::Separator());
  menu.items.push_back(SubMenu("New Action(s) in", std::move(mustOutcomes)));
  return menu;
}

int NewKRAsFromCaptured(CMasterCategory& category, const PlanLinks& links, const std::vector<int>& selection) {
  return ConvertSelection(category, links, selection,
                          [&](const CAction& action) { category.NewKRA().name = action.text; });
}

int NewMustOutcomesFromCaptured(CMasterCategory& category, PlanLinks& links, const std::vector<int>& selection,
                                int command) {
  // The horizon is the distance from the base: 3803 gives 3, the 6 Month entry.
  const int horizon = command - kNewMustOutcomes;
  return ConvertSelection(category, links, selection, [&](const CAction& action) {
    CMustOutcome& created = category.NewMustOutcome(links);
    created.text = action.text;
    created.horizon = horizon;
  });
}

int MoveCapturedInto(CMasterCategory& category, PlanLinks& links, const std::vector<int>& selection, int command) {
  if (command >= kActionsFirst) {
    // The target is looked up once, before anything is converted. If it is null, the selected
    // items still leave the captured list.
    CMustOutcome* target = category.GetMustOutcomeByFlatIndex(command - kActionsFirst);
    return ConvertSelection(category, links, selection, [&](CAction& action) {
      if (target != nullptr) target->AppendAction(&action);
    });
  }
  // The first range whose end is not below the command is the right one. Command 4003 passes 3900
  // and 4000 and stops at 4100, which is index 2, so it means key result area 4003 - 4001 = 2 and
  // horizon 3.
  const auto range = std::find_if(std::begin(kInKRALast), std::end(kInKRALast),
                                  [&](int last) { return command <= last; });
  const auto horizonIndex = static_cast<int>(range - std::begin(kInKRALast));
  CKeyResultArea* kra = category.GetKRAAt(command - kInKRAFirst[std::min(horizonIndex, 3)]);
  return ConvertSelection(category, links, selection, [&](const CAction& action) {
    if (kra != nullptr) kra->AddMustOutcomeFromAction(links, &action, horizonIndex + 1);
  });
}

// The key result area command shares the number 3800 with the base of the must outcome commands,
// whose horizons start at 1, so it is tested first and 3801 to 3804 follow. True means the command
// was known, not that an item was converted.
bool DoCaptureCommand(CMasterCategory& category, PlanLinks& links, const std::vector<int>& selection, int command) {
  if (command == kNewKRAs) {
    NewKRAsFromCaptured(category, links, selection);
  } else if (command > kNewKRAs && command < kInKRAFirst[0]) {
    NewMustOutcomesFromCaptured(category, links, selection, command);
  } else if (command >= kInKRAFirst[0] && command <= kActionsLast) {
    MoveCapturedInto(category, links, selection, command);
  } else {
    return false;
  }
  return true;
}

}  // namespace capture
