#pragma once

#include "core/plan.h"
#include "platform/dates.h"

#include <string>

namespace velm::test {

// A plan as a user a few weeks in would have it, around `today`: the days,
// weeks and month about it filled so that every screen has something to
// show. Screen tests and pictures of the screens start from it.
Plan SamplePlan(Time today);

// A project as the New Project dialog makes it from its preset, `weeks`
// long from this week's Sunday; it becomes current.
CVELMProject& NewSampleProject(CProjectList& projects, const std::string& name, int weeks = 4,
                               std::int32_t areaId = -1, std::int32_t categoryId = -1);

// An event time as days keep them: the clock time on 1990-01-01.
Time EventTime(int hour, int minute);

}  // namespace velm::test
