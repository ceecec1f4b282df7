#include "categories/horizon_tab.h"

#include <algorithm>

#include "categories/must_outcome.h"
#include "projects/project_list.h"

namespace {

// The least days left that put a must outcome without a horizon on each tab.
constexpr int kTabThresholds[] = {1, 31, 91, 184};

}  // namespace

int DaysLeftToProjects(const CProjectList& projects, const HorizonPlace& place, std::int32_t mustOutcomeId,
                       velm::Time today) {
  int most = 0;
  for (int p = 0; p < projects.GetCount(); ++p) {
    const CVELMProject& project = *projects.GetAt(p);
    if (project.areaId != place.areaId || project.categoryId != place.categoryId ||
        project.mustOutcomeId != mustOutcomeId || project.keyResultAreaId != place.kraId || project.weeks <= 0) {
      continue;
    }
    const velm::Time end = velm::AddDays(project.start, 7 * project.weeks);
    if (end <= today) continue;
    // Both are midnights: a daylight-saving change between them is not a day short.
    const int days = static_cast<int>((end - today + velm::kSecondsPerDay / 2) / velm::kSecondsPerDay);
    most = std::max(most, days);
  }
  return most;
}

bool IsOnHorizonTab(const CProjectList& projects, const HorizonPlace& place, const CMustOutcome& mustOutcome,
                    int tab, velm::Time today) {
  if (mustOutcome.accomplished || tab < k30Day || tab > k1Year) return false;
  if (mustOutcome.horizon != kNoHorizon) return mustOutcome.horizon == tab;
  const int days = DaysLeftToProjects(projects, place, mustOutcome.id, today);
  if (days == 0) return tab == k30Day;
  return days >= kTabThresholds[tab - 1];
}
