#include "planners/week_commit.h"

#include "core/action.h"
#include "core/planned_item.h"
#include "core/velm_block.h"

namespace week_commit {
namespace {

constexpr ColorRef kBlockScheduledOntoWeek = kPaletteLightBlue;

}  // namespace

CAction* ActionOf(const CWeekPage& week, int s, int i) { return i >= 1 ? week.GetAction(s, i - 1) : nullptr; }

std::string CellText(const CWeekPage& week, int s, int c, int i) {
  const CVELMBlock* block = week.GetBlock(s);
  if (!block) return {};
  const CAction* action = ActionOf(week, s, i);
  if (i >= 1 && !action) return {};
  if (c == 0) return i == 0 ? week.FormatBlockNumber(s) : week.FormatActionNumber(s, i - 1);
  if (c == 1) return i == 0 ? block->outcome : action->text;
  if (!IsDayColumn(c)) return {};
  const int day = c - kFirstDayColumn;
  return i == 0 ? block->FormatWeekdayDuration(day, week.GetDate())
                : action->FormatWeekdayDuration(day, week.GetDate());
}

ColorRef CellColor(const CWeekPage& week, int s, int c, int i) {
  const CVELMBlock* block = week.GetBlock(s);
  if (IsDayColumn(c)) return block && week.IsScheduledBlock(s) ? kBlockScheduledOntoWeek : kPaletteWhite;
  if (!block) return kPaletteWhite;
  if (i == 0) return block->accomplished ? kPaletteGrey : kPalettePaleYellow;
  const CAction* action = ActionOf(week, s, i);
  return action && (action->done || block->accomplished) ? kPaletteGrey : kPaletteWhite;
}

std::array<velm::TimeSpan, kDayColumns> DayTotals(const CWeekPage& week) {
  std::array<velm::TimeSpan, kDayColumns> totals{};
  for (int s = 0; s < week.GetBlockCount(); ++s) {
    const CVELMBlock& block = *week.GetBlock(s);
    for (int d = 0; d < kDayColumns; ++d) {
      const velm::Time day = DayDate(week, d);
      totals[d] += block.GetDayDuration(day);
      for (int a = 0; a < week.GetActionCount(s); ++a) {
        if (const CAction* action = week.GetAction(s, a)) totals[d] += action->GetDayDuration(day);
      }
    }
  }
  return totals;
}

velm::Time DayDate(const CWeekPage& week, int d) { return velm::WeekdayOf(d, week.GetDate()); }

}  // namespace week_commit
