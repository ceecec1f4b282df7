#pragma once

#include <array>
#include <string>

#include "core/palette_colors.h"
#include "core/week_page.h"

// The Weekly Commit timeline over a week page: a section per block of the
// week, its row then a row per action of the week; Sunday to Saturday cells.
namespace week_commit {

inline constexpr int kDayColumns = 7;
inline constexpr int kFirstDayColumn = 2;

inline bool IsDayColumn(int c) { return c >= kFirstDayColumn && c < kFirstDayColumn + kDayColumns; }

// The action of row i (i >= 1) of section s; null on the block row or when missing.
CAction* ActionOf(const CWeekPage& week, int s, int i);
// Column 0 "Pri", 1 "Outcome * Actions", 2..8 the days.
std::string CellText(const CWeekPage& week, int s, int c, int i);
ColorRef CellColor(const CWeekPage& week, int s, int c, int i);
// Each day's time of the week's blocks and their actions, Sunday first.
std::array<velm::TimeSpan, kDayColumns> DayTotals(const CWeekPage& week);
// Day d (0 = Sunday) of the week, whatever daylight saving does.
velm::Time DayDate(const CWeekPage& week, int d);

}  // namespace week_commit
