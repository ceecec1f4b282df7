#pragma once

#include <vector>

#include "categories/area_of_management_list.h"

// The must outcomes sent to the accomplishments and not yet cleared, those
// directly in a category: personal areas first, then professional, then
// company, each area's categories and must outcomes in list order.
std::vector<CMustOutcome*> ZuviAccomplishments(const CAreaOfManagementList& areas);
// Clears them all from the accomplishments; they stay in the plan.
void ClearZuviAccomplishments(const CAreaOfManagementList& areas);
