#pragma once

#include "core/plan.h"

// A plan after years of daily use, ending in 2026: per ten years 3,650 day
// plans, 520 week pages, some 62,000 actions and 8,000 blocks, 300 projects
// with their game plans, 3,000 journal entries, 2,000 contacts, 200 decisions
// and 100 assessments, all holding texts as users type them (accents, €,
// quotes, line breaks, now and then a character Windows-1252 cannot hold).
// A scale of 3 holds thirty years.
Plan MakeLargePlan(int scale);
