#pragma once

#include <cstdint>

#include "platform/dates.h"

class CMustOutcome;
class CProjectList;

// Where a must outcome of a category stands among the horizon tabs.
struct HorizonPlace {
  std::int32_t areaId = -1;
  std::int32_t categoryId = -1;
  // The key result area holding the must outcome, -1 for an unassigned one.
  std::int32_t kraId = -1;
};

// The days left to the latest-ending project serving the must outcome at
// that place, 0 when none has days left.
int DaysLeftToProjects(const CProjectList& projects, const HorizonPlace& place, std::int32_t mustOutcomeId,
                       velm::Time today);

// Whether the must outcome shows on tab 1..4 (30 Day .. 1 Year). A fixed
// horizon shows on its own tab, none when accomplished. Without a horizon,
// it shows on every tab whose span its projects' days left reach (more than
// 0, 30, 90 and 183 days); while none has days left it shows on "30 Day",
// so it can still be edited and moved.
bool IsOnHorizonTab(const CProjectList& projects, const HorizonPlace& place, const CMustOutcome& mustOutcome,
                    int tab, velm::Time today);
