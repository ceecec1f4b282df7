#include "planners/month_grid_cells.h"

#include "core/day_plan_list.h"
#include "journal/journal.h"
#include "platform/date_format.h"
#include "platform/rtf_to_plain.h"

namespace month_grid {
namespace {

constexpr int kDailyGroup = 1;
constexpr int kDailyCalendar = 103;
constexpr int kMonthlyGroup = 3;
constexpr int kMonthlyCalendar = 3;
constexpr int kJournalGroup = 5;
constexpr int kJournalEntry = 502;
constexpr int kSunday = 1;

}  // namespace

std::array<velm::Time, kCells> CellDates(velm::Time shown) {
  const velm::Time first = velm::MonthKey(shown);
  const int weekday = velm::ToLocal(first).dayOfWeek;
  const int offset = weekday == kSunday ? kDays : weekday - kSunday;
  std::array<velm::Time, kCells> dates{};
  for (int k = 0; k < kCells; ++k) dates[k] = velm::AddDays(first, k - offset);
  return dates;
}

bool IsShownMonth(velm::Time cell, velm::Time shown) { return velm::MonthKey(cell) == velm::MonthKey(shown); }

std::string CellText(CJournal& journal, CDayPlanList& days, velm::Time date, CellForm form) {
  std::string text = std::to_string(velm::ToLocal(date).day);
  if (const CJournalEntry* entry = journal.GetEntry(date, false)) {
    if (form.markEveryEntry || !velm::RtfToPlainText(entry->text).empty()) text += " (J)";
  }
  const CDayPlan* day = days.FindDay(date);
  if (!day) return text;
  for (int i = 0; i < day->GetEventCount(); ++i) {
    const CDayEvent& event = *day->GetEvent(i);
    if (event.text.empty()) continue;
    text += "\n" + velm::FormatLocalTime(event.start, "%I:%M %p");
    if (form.eventTexts) text += " " + event.text;
  }
  return text;
}

bool HasJournalEntry(CJournal& journal, velm::Time date) { return journal.GetEntry(date, false) != nullptr; }

int RowShare(int height, int row) {
  int left = height;
  int share = left / kRows;
  for (int r = 1; r <= row; ++r) {
    left -= share;
    share = left / (kRows - r);
  }
  return share;
}

velm::PopupMenu CellMenu(bool hasJournalEntry) {
  return {{velm::MenuItem::Command("Go to &Schedule", kGoToSchedule), velm::MenuItem::Separator(),
           velm::MenuItem::Command("Go to &Journal", kGoToJournal, false, hasJournalEntry)}};
}

Address DoubleClickTarget(velm::Time cell, velm::Time shown) {
  if (IsShownMonth(cell, shown)) return {kDailyGroup, kDailyCalendar, cell};
  return {kMonthlyGroup, kMonthlyCalendar, cell};
}

Address MenuTarget(int command, velm::Time cell) {
  if (command == kGoToJournal) return {kJournalGroup, kJournalEntry, cell};
  return {kDailyGroup, kDailyCalendar, cell};
}

}  // namespace month_grid
