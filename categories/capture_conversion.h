#pragma once

#include <vector>

#include "categories/master_category.h"
#include "categories/plan_links.h"
#include "core/popup_menu.h"

// Captured items of a category turned into key result areas, must outcomes
// or actions of a must outcome, from the capture pane's pop-up menu.
namespace capture {

inline constexpr int kNewKRAs = 3800;
// New unassigned must outcomes of horizon 1..4: kNewMustOutcomes + horizon.
inline constexpr int kNewMustOutcomes = 3800;
// New must outcomes in key result area i, by horizon 1..4.
inline constexpr int kInKRAFirst[] = {3805, 3901, 4001, 4101};
inline constexpr int kInKRALast[] = {3900, 4000, 4100, 4200};
// New actions of the must outcome at position k of the category's flat order.
inline constexpr int kActionsFirst = 4201;
inline constexpr int kActionsLast = 4300;

// The menu for the category; entries whose command would leave their range
// are left out.
velm::PopupMenu BuildCaptureMenu(const CMasterCategory& category);

// `selection` holds indexes into the captured list. Each captured item named
// is converted and leaves the list, also when nothing could be made of it;
// its action stays in the store. Answers the new number of captured items.
int NewKRAsFromCaptured(CMasterCategory& category, const PlanLinks& links, const std::vector<int>& selection);
int NewMustOutcomesFromCaptured(CMasterCategory& category, PlanLinks& links, const std::vector<int>& selection,
                                int command);
int MoveCapturedInto(CMasterCategory& category, PlanLinks& links, const std::vector<int>& selection, int command);

// Any command of the menu; false for a command it does not know.
bool DoCaptureCommand(CMasterCategory& category, PlanLinks& links, const std::vector<int>& selection, int command);

}  // namespace capture
