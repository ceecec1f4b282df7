#pragma once

#include <vector>

#include "categories/area_of_management_list.h"

// The must outcomes sent to the accomplishments and not yet cleared:
// personal areas first, then professional, then company, each area's
// categories in list order, within a category its unassigned must outcomes
// and then those of each key result area.
std::vector<CMustOutcome*> ZuviAccomplishments(const CAreaOfManagementList& areas);
// Clears them all from the accomplishments; they stay in the plan.
void ClearZuviAccomplishments(const CAreaOfManagementList& areas);
