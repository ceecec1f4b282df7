/*
 * Works out what a month grid shows and where its clicks lead, without holding any state or
 * drawing anything. CellDates turns a date into 42 cell dates; the other functions take such a
 * date and give its text, its journal state or the screen address to open. IsShownMonth decides
 * which of two addresses a double click yields.
 */
#include "planners/month_grid_cells.h"

#include "core/command_ids.h"
#include "core/day_plan_list.h"
#include "journal/journal.h"
#include "platform/date_format.h"
#include "platform/rtf_to_plain.h"

namespace velm::month_grid {
namespace {

constexpr int kSunday = 1;

}  // namespace

std::array<Time, kCells> CellDates(Time shown) {
  const Time first = MonthKey(shown);
  const int weekday = ToLocal(first).dayOfWeek;
  // A 1st on a Wednesday has weekday 4, so the offset is 3 and the 1st lands in cell 3. On a
  // Sunday the offset is 7, which leaves the whole first row to the month before; even then a
  // 31-day month ends in cell 37 of 0 to 41.
  const int offset = weekday == kSunday ? kDays : weekday - kSunday;
  std::array<Time, kCells> dates{};
  for (int k = 0; k < kCells; ++k) dates[k] = AddDays(first, k - offset);
  return dates;
}

bool IsShownMonth(Time cell, Time shown) { return MonthKey(cell) == MonthKey(shown); }

std::string CellText(CJournal& journal, CDayPlanList& days, Time date, bool printed) {
  std::string text = std::to_string(ToLocal(date).day);
  if (const CJournalEntry* entry = journal.GetEntry(date, false)) {
    if (printed || !RtfToPlainText(entry->text).empty()) text += " (J)";
  }
  const CDayPlan* day = days.FindDay(date);
  if (!day) return text;
  for (int i = 0; i < day->GetEventCount(); ++i) {
    const CDayEvent& event = *day->GetEvent(i);
    if (event.text.empty()) continue;
    text += "\n" + FormatLocalTime(event.start, "%I:%M %p");
    if (printed) text += " " + event.text;
  }
  return text;
}

bool HasJournalEntry(CJournal& journal, Time date) { return journal.GetEntry(date, false) != nullptr; }

// Each step divides what is left by the rows still to come, so rounding never loses a pixel: a
// height of 100 gives 16, 16, 17, 17, 17, 17. The row must stay below kRows, since row 6 would
// divide by zero.
int RowShare(int height, int row) {
  int left = height;
  int share = left / kRows;
  for (int r = 1; r <= row; ++r) {
    left -= share;
    share = left / (kRows - r);
  }
  return share;
}

PopupMenu CellMenu(bool hasJournalEntry) {
  return {{MenuItem::Command("Go to &Schedule", command::kMonthGoToSchedule), MenuItem::Separator(),
           MenuItem::Command("Go to &Journal", command::kMonthGoToJournal, false, hasJournalEntry)}};
}

ScreenAddress DoubleClickTarget(Time cell, Time shown) {
  if (IsShownMonth(cell, shown)) return {group::kDaily, screen::kDailyCalendar, cell};
  return {group::kMonthly, screen::kMonthly, cell};
}

ScreenAddress MenuTarget(int command, Time cell) {
  if (command == command::kMonthGoToJournal) return {group::kJournal, screen::kJournalEntry, cell};
  return {group::kDaily, screen::kDailyCalendar, cell};
}

}  // namespace velm::month_grid
