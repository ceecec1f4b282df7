/*
 * Converts between a Time and the dialog's 12-hour fields, keeps those fields in range, and judges
 * an entry before it is accepted. The functions hold no state; FromFields undoes ToFields for the
 * hour and minute, and Check reads the day without changing it.
 */
#include "planners/event_times.h"

#include <algorithm>

#include "core/text_prefix.h"

namespace velm::event_times {
namespace {
constexpr int kQuarter = 15;
}  // namespace

ClockFields ToFields(Time time) {
  const LocalTime local = ToLocal(time);
  ClockFields fields;
  fields.hour = local.hour > 12 ? local.hour - 12 : local.hour == 0 ? 12 : local.hour;
  fields.minute = local.minute;
  fields.pm = local.hour > 11;
  return fields;
}

Time FromFields(const ClockFields& fields) {
  return MakeLocalTime(1990, 1, 1, fields.hour % 12 + (fields.pm ? 12 : 0), fields.minute);
}

int ClampHour(int hour) { return std::clamp(hour, 1, 12); }
int ClampMinute(int minute) { return std::clamp(minute, 0, 59); }

int SpinHour(int hour, int step) { return ((hour + step + 11) % 12) + 1; }

int SpinMinute(int minute, int step) {
  // Going down from between two quarters first rounds up, so one step lands on the quarter just
  // below: 20 gives 15, and 0 wraps to 45.
  const int between = minute % kQuarter != 0 && step == -1 ? 1 : 0;
  return ((minute / kQuarter + between + step + 4) * kQuarter) % 60;
}

Verdict Check(const CDayPlan* day, const CDayEvent* edited, Time start, Time end, const std::string& description) {
  if (start > end || TrimmedWhiteSpace(description).empty()) return Verdict::Invalid;
  if (!day) return Verdict::Accept;
  for (int i = 0; i < day->GetEventCount(); ++i) {
    const CDayEvent* other = day->GetEvent(i);
    if (other == edited) continue;
    // Strict comparisons let neighbours touch: 10:00 to 11:00 passes beside 9:00 to 10:00.
    const bool overlaps = (other->end > start && other->end < end) || (other->start > start && other->end < end) ||
                          (other->start < end && other->end >= end);
    if (overlaps) return Verdict::Overlaps;
  }
  return Verdict::Accept;
}

}  // namespace velm::event_times
