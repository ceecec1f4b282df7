// Plans carried between time zones whose summer time starts and ends on
// other dates: every day, month and journal entry stays on its calendar date.
#include <gtest/gtest.h>

#include "core/plan_file.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

// Zones of the tz database, with their real daylight-saving rules.
constexpr const char* kSydney = "Australia/Sydney";
constexpr const char* kLondon = "Europe/London";
constexpr const char* kNewYorkZone = "America/New_York";
// Havana moves its clocks at midnight.
constexpr const char* kHavana = "America/Havana";
// Asuncion's standard offset has been -03 since October 2024, its winter
// offset -04 before: its plans name the new offset for their older days.
constexpr const char* kAsuncion = "America/Asuncion";

struct ZoneCase {
  const char* name;
  const char* writer;
  int year;
  int month;
  int day;
};

void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

class PlanAcrossZones : public testing::TestWithParam<ZoneCase> {
 protected:
  Time Day() const { return MakeLocalTime(GetParam().year, GetParam().month, GetParam().day); }

  // The day and the month of the case, each with one entry.
  std::vector<std::uint8_t> WrittenPlan() const {
    Plan plan;
    plan.dayPlans.FindOrCreateDay(Day()).AddCaptureItem(plan.actions)->text = "Call";
    plan.months.FindOrCreateMonth(Day()).NewOutcome(plan.actions)->text = "Ship";
    plan.journal.GetEntry(Day(), true)->text = "Snow";
    return WritePlanFile(plan, {});
  }

  // Read in the current zone, the day and the month are found on their
  // calendar dates with their entries, and no other record appears.
  std::vector<std::uint8_t> ExpectFoundAndWriteAgain(const std::vector<std::uint8_t>& file) const {
    Plan plan = ReadPlanFile(file).plan;
    const CDayPlan* day = &plan.dayPlans.FindOrCreateDay(Day() + 12 * kSecondsPerHour);
    EXPECT_EQ(plan.dayPlans.GetCount(), 1);
    EXPECT_EQ(day->GetDate(), Day());
    const CAction* item = day->GetCaptureItem(plan.actions, 0);
    EXPECT_EQ(item ? item->text : "", "Call");
    const CMonthRecord* month = &plan.months.FindOrCreateMonth(Day());
    EXPECT_EQ(plan.months.GetCount(), 1);
    const CAction* outcome = month->GetOutcome(plan.actions, 0);
    EXPECT_EQ(outcome ? outcome->text : "", "Ship");
    const CJournalEntry* entry = plan.journal.GetEntry(Day(), false);
    EXPECT_EQ(entry ? entry->text : "", "Snow");
    EXPECT_EQ(plan.journal.GetCount(), 1);
    return WritePlanFile(plan, {});
  }
};

TEST_P(PlanAcrossZones, DaysMonthsAndJournalEntriesStayOnTheirDatesThereAndBack) {
  std::vector<std::uint8_t> file;
  {
    const test::ScopedTimeZone writer(GetParam().writer);
    file = WrittenPlan();
  }
  {
    const test::ScopedTimeZone reader(kNewYorkZone);
    file = ExpectFoundAndWriteAgain(file);
  }
  const test::ScopedTimeZone writer(GetParam().writer);
  ExpectFoundAndWriteAgain(file);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, PlanAcrossZones,
    testing::Values(
        // Sydney's summer is New York's winter: a day lands at 23:00 the day
        // before, and January's month in December.
        ZoneCase{"SydneySummer", kSydney, 2026, 1, 15},
        // Sydney's winter is New York's summer: 01:00, the month on its 1st at 01:00.
        ZoneCase{"SydneyWinter", kSydney, 2026, 7, 15},
        // New York's summer time has begun, London's has not.
        ZoneCase{"LondonMarch", kLondon, 2026, 3, 20},
        // Both in summer time: no hour off at all.
        ZoneCase{"LondonSummer", kLondon, 2026, 7, 15},
        // Havana's midnight came twice; New York's clocks went back at 02:00.
        ZoneCase{"HavanaTwoMidnights", kHavana, 2020, 11, 1},
        // Havana had no midnight: the day began at 01:00.
        ZoneCase{"HavanaNoMidnight", kHavana, 2020, 3, 8},
        ZoneCase{"HavanaMonthWithoutMidnight", kHavana, 2020, 3, 1},
        // Written at -04, read as if written at -03: two hours off New York's midnight.
        ZoneCase{"AsuncionOldWinter", kAsuncion, 2023, 7, 15},
        ZoneCase{"AsuncionOldSummer", kAsuncion, 2023, 1, 15},
        ZoneCase{"AsuncionNow", kAsuncion, 2025, 7, 15}),
    [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm
