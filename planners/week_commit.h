#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/grid_model.h"
#include "core/week_page.h"

// The Weekly Commit timeline over a week page: a section per block of the
// week, its row then a row per action of the week; Sunday to Saturday cells.
namespace velm::week_commit {

inline constexpr int kDayColumns = 7;
inline constexpr int kFirstDayColumn = 2;

inline bool IsDayColumn(int c) { return c >= kFirstDayColumn && c < kFirstDayColumn + kDayColumns; }

// The action of row i (i >= 1) of section s; null on the block row or when missing.
CAction* ActionOf(const CWeekPage& week, int s, int i);
// Column 0 "Pri", 1 "Outcome * Actions", 2..8 the days.
std::string CellText(const CWeekPage& week, int s, int c, int i);
ColorRef CellColor(const CWeekPage& week, int s, int c, int i);
// Each day's time of the week's blocks and their actions, Sunday first.
std::array<TimeSpan, kDayColumns> DayTotals(const CWeekPage& week);
// Day d (0 = Sunday) of the week, whatever daylight saving does.
Time DayDate(const CWeekPage& week, int d);

}  // namespace velm::week_commit

namespace velm {

class GridServices;

// The timeline as a grid: a day cell edits the time committed that day
// through the Duration dialog, and its pop-up goes to that day's capture.
class WeeklyCommit : public GridModel {
 public:
  WeeklyCommit(Plan& plan, CWeekPage& week, GridServices& services) : plan_(plan), week_(week), services_(services) {}

  // "Pri", "Outcome * Actions", then Sunday to Saturday; a row is as high as
  // its outcome or action text.
  static const std::vector<GridColumn>& Columns();

  int SectionCount(bool /*printing*/) const override { return week_.GetBlockCount(); }
  int ItemCount(int s, int /*column*/, bool /*printing*/) const override { return week_.GetActionCount(s) + 1; }
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;
  GridResult ClickDialog(const GridCell& cell) override;
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 private:
  Plan& plan_;
  CWeekPage& week_;
  GridServices& services_;
};

}  // namespace velm
