#pragma once

#include <QStringView>
#include <optional>

#include "core/command_ids.h"
#include "platform/dates.h"

// The date arithmetic of the choosers and the By When, year and duration
// dialogs, apart from their windows.
namespace chooser {

inline constexpr int kFirstYear = 1970;
inline constexpr int kLastYear = 2038;

// The up-down steps against its reported delta: delta -1 is the up arrow.
int SpinDay(int fieldDay, int delta, int days);
int ClampDay(int day, int days);
// The year edit's spin: clamped to 1970..2038, then stepped, wrapping.
int SpinYear(int fieldYear, int delta);
// The year dialog's OK: below 1970 gives 1971, above 2038 gives 2037.
int AcceptedYear(int typedYear);
// A number as the edit fields read it: anything else counts as 0.
int FieldNumber(const QStringView text);

enum class NavigatorMode { Day = 0, Week = 1, Month = 2 };
enum class NavigatorCommand {
  Today = command::kNavigateToday,
  Back = command::kNavigateBack,
  Forward = command::kNavigateForward
};
// Where the date navigator goes, or nothing when the target lies outside
// the years around today's.
std::optional<velm::Time> NavigatorTarget(NavigatorMode mode, NavigatorCommand command, velm::Time date);
// A year command of the year button: the shown month and day in that year.
velm::Time YearTarget(int year, velm::Time date);

// The duration dialog's number and unit for a span, and the span back.
enum class DurationUnit { Weeks = 0, Days = 1, Hours = 2, Minutes = 3 };
struct DurationField {
  int value = 0;
  DurationUnit unit = DurationUnit::Minutes;
};
DurationField ShowDuration(velm::TimeSpan span);
velm::TimeSpan DurationFromField(int value, DurationUnit unit);
int SpinDuration(int value, int delta);

}  // namespace chooser
