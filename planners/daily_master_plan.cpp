#include "planners/daily_master_plan.h"

#include "core/action.h"
#include "core/velm_block.h"

namespace {
constexpr int kScheduledHour = 9;
}  // namespace

bool DailyMasterPlan::ScheduleItem(int s, int i, velm::ScheduleEventDialog& dialog) {
  const CVELMBlock* block = Block(s);
  const CAction* action = Action(s, i);
  if (!block || (i > 0 && !action)) return false;
  const std::string& text = i == 0 ? block->outcome : action->text;
  const velm::Time nine = velm::MakeLocalTime(1990, 1, 1, kScheduledHour, 0);
  if (!day_.AddEvent(nine, nine, text, &dialog)) return false;
  day_.AddLink(s, i - 1);
  return true;
}

void DailyMasterPlan::AddLeadingEntries(std::vector<velm::MenuItem>& items, int i) const {
  items.push_back(velm::MenuItem::Command(i == 0 ? "&Schedule Outcome..." : "&Schedule Action...", kScheduleItem));
  items.push_back(velm::MenuItem::Separator());
}
