#pragma once

#include <array>
#include <string>

#include "core/popup_menu.h"
#include "platform/dates.h"

class CDayPlanList;
class CJournal;

// What the Monthly Calendar's grid shows: six weeks of days around a month,
// each day's number, journal mark and event times, and where its clicks lead.
namespace month_grid {

inline constexpr int kRows = 6;
inline constexpr int kDays = 7;
inline constexpr int kCells = kRows * kDays;

inline constexpr int kGoToSchedule = 2000;
inline constexpr int kGoToJournal = 2001;

// The grid's cell dates, Sunday first: from the Sunday before the month's 1st
// (a week earlier when the 1st is a Sunday), each a local midnight.
std::array<velm::Time, kCells> CellDates(velm::Time shown);
bool IsShownMonth(velm::Time cell, velm::Time shown);

// The day number, " (J)" for a journal entry, then a line per event with
// text: its start time, and its text after it when printed. On screen only
// an entry that holds text is marked; printed, every entry is, on both
// halves of the month.
std::string CellText(CJournal& journal, CDayPlanList& days, velm::Time date, bool printed);
bool HasJournalEntry(CJournal& journal, velm::Time date);

// Row r's share of a height that the six rows fill exactly; row -1 is row 0.
int RowShare(int height, int row);

// "Go to &Schedule", a separator, "Go to &Journal" (greyed without an entry).
velm::PopupMenu CellMenu(bool hasJournalEntry);

struct Address {
  int group = 0;
  int screen = 0;
  velm::Time date = 0;
  bool operator==(const Address&) const = default;
};
// A day of the shown month opens its Daily Calendar; a day of the months
// around it shows that month here.
Address DoubleClickTarget(velm::Time cell, velm::Time shown);
Address MenuTarget(int command, velm::Time cell);

}  // namespace month_grid
