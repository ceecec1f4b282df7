#pragma once

#include <array>
#include <string>

#include "core/popup_menu.h"
#include "core/screen_ids.h"
#include "platform/dates.h"

class CDayPlanList;
class CJournal;

// What the Monthly Calendar's grid shows: six weeks of days around a month,
// each day's number, journal mark and event times, and where its clicks lead.
namespace velm::month_grid {

inline constexpr int kRows = 6;
inline constexpr int kDays = 7;
inline constexpr int kCells = kRows * kDays;

// The grid's cell dates, Sunday first: from the Sunday before the month's 1st
// (a week earlier when the 1st is a Sunday), each a local midnight.
std::array<Time, kCells> CellDates(Time shown);
bool IsShownMonth(Time cell, Time shown);

// The day number, " (J)" for a journal entry, then a line per event with
// text: its start time, and its text after it when printed. On screen only
// an entry that holds text is marked; printed, every entry is, on both
// halves of the month.
std::string CellText(CJournal& journal, CDayPlanList& days, Time date, bool printed);
bool HasJournalEntry(CJournal& journal, Time date);

// Row r's share of a height that the six rows fill exactly; row -1 is row 0.
int RowShare(int height, int row);

// "Go to &Schedule", a separator, "Go to &Journal" (greyed without an entry).
PopupMenu CellMenu(bool hasJournalEntry);

// A day of the shown month opens its Daily Calendar; a day of the months
// around it shows that month here.
ScreenAddress DoubleClickTarget(Time cell, Time shown);
ScreenAddress MenuTarget(int command, Time cell);

}  // namespace velm::month_grid
