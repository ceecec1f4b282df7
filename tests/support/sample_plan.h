#pragma once

#include "core/plan.h"
#include "platform/dates.h"

namespace velm::test {

// A plan as a user a few weeks in would have it, around `today`: the days,
// weeks and month about it filled so that every screen has something to
// show. Screen tests and pictures of the screens start from it.
Plan SamplePlan(Time today);

// An event time as days keep them: the clock time on 1990-01-01.
Time EventTime(int hour, int minute);

}  // namespace velm::test
