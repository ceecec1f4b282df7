#pragma once

#include <optional>
#include <string>

#include "core/day_plan.h"

// The Schedule an Event dialog's rules, apart from its window: times shown
// on the 12-hour clock, the clamps and wrapping spins of its fields, and
// what OK accepts.
namespace velm::event_times {

// A time as the dialog's three fields show it.
struct ClockFields {
  int hour = 12;  // 1..12
  int minute = 0;
  bool pm = false;
};

ClockFields ToFields(Time time);
// The time on the event day 1990-01-01: 12 AM is hour 0, 12 PM hour 12.
Time FromFields(const ClockFields& fields);

int ClampHour(int hour);
int ClampMinute(int minute);
// One click of a spin: +1 up, -1 down. Hours wrap 12 -> 1; minutes move to
// the next or previous quarter hour.
int SpinHour(int hour, int step);
int SpinMinute(int minute, int step);

enum class Verdict { Accept, Invalid, Overlaps };

// OK's checks: an end before the start or a blank description is invalid;
// any of the day's other events (not `edited`) overlapping the new times is
// a warning the user may accept.
Verdict Check(const CDayPlan* day, const CDayEvent* edited, Time start, Time end, const std::string& description);

}  // namespace velm::event_times
