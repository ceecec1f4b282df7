#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "tests/support/byte_builder.h"

namespace velm::test {

struct PlanVersion {
  std::string_view name;
  int number;
};
// A failing case names its version.
void PrintTo(const PlanVersion& version, std::ostream* out);

// Every version name the plan loader accepts, oldest first.
inline constexpr std::array<PlanVersion, 18> kPlanVersions{{
    {"Version 1.0", 100},   {"Version 1.1", 110},   {"Version 1.2", 120},   {"Version 1.3", 130},
    {"Version 1.3.1", 131}, {"Version 1.3.2", 132}, {"Version 1.3.3", 133}, {"Version 1.4", 140},
    {"Version 1.4.1", 141}, {"Version 1.4.2", 142}, {"Version 1.4.3", 143}, {"Version 1.4.4", 144},
    {"Version 1.4.5", 145}, {"Version 1.4.6", 146}, {"Version 1.5", 147},   {"Version 1.6", 160},
    {"Version 1.6.1", 161}, {"Version 1.6.2", 162},
}};

// A plan file as the program of that version wrote it, laid out by hand
// value by value, with a record in every store the version holds (the
// values are in plan_fixture.cpp). Dates are local times of the current
// time zone; the writer's offset is stored from 1.4.6 on.
struct PlanFixture {
  std::vector<std::uint8_t> bytes;
  // Where each item after the header begins, in file order.
  std::vector<std::size_t> itemStarts;
};

PlanFixture BuildPlanFixture(const PlanVersion& version, std::int32_t writerOffset = 18000);

// The same plan after `days` days of use, as another program would write
// it: each day an action in a block and a captured item with the day's plan,
// every third day a journal entry and a contact, every seventh a week page,
// every thirtieth a project, the days after the first going back from it and
// holding texts as people type them, in Windows-1252.
PlanFixture BuildGrownPlanFixture(const PlanVersion& version, int days, StringForm form,
                                  std::int32_t writerOffset = 18000);

// The dates the fixture stores.
Time FixtureDay();    // Monday 14 December 2026, midnight
Time FixtureWeek();   // its Sunday
Time FixtureMonth();  // 1 December 2026
Time FixtureStamp();  // 14 December 2026, 10:30

}  // namespace velm::test
