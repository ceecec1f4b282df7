#pragma once

#include "core/plan.h"

// A plan after about ten years of daily use: 3,650 day plans, 520 week pages,
// some 60,000 actions and 12,000 blocks, 300 projects with their game plans,
// 3,000 journal entries, 2,000 contacts, 200 decisions and 100 assessments.
Plan MakeTenYearPlan();
