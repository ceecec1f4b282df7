/*
 * Shows one block's actions as the rows of a three-column grid, where they can be ticked and their
 * dates edited. SetBlock rebuilds the rows, and the cell callbacks then find their action by row
 * index through ActionAt. The rows are pointers, not copies, so a tick or a date edit changes the
 * action itself, and the actions must outlive the rows.
 */
#include "framework/scheduler_action_pane.h"

#include <algorithm>

#include "core/block_scheduler.h"
#include "core/plan.h"
#include "framework/by_when_dlg.h"
#include "framework/cell_grid.h"

namespace {

namespace scheduler = velm::block_scheduler;

}  // namespace

CSchedulerActionPane::CSchedulerActionPane() { setObjectName(QStringLiteral("schedulerActionPane")); }

// The two narrow columns are 60 pixels, or as wide as their longest text
// needs in a larger font.
bool CSchedulerActionPane::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  const auto narrow = [this](const char* widest) {
    // The 16 pixels are room beside the text: a text 70 pixels wide gives a column of 86, one of
    // 30 pixels stays at 60.
    return velm::ColumnWidth::Fixed(std::max(60, fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) + 16));
  };
  using velm::CellClick;
  using velm::CellKind;
  // The columns are added in the order of the Column enum, whose values the callbacks compare with
  // c. The first one that fails ends the chain and makes Create fail.
  return AddColumn(QStringLiteral("Schedule"), narrow("Schedule"), this, CellKind::CheckBox, CellClick::Toggle, true) &&
         AddColumn(QStringLiteral("Actions"), velm::ColumnWidth::Share(100), this, CellKind::Text, CellClick::Select,
                   true) &&
         AddColumn(QStringLiteral("Cmp"), narrow("00/00/00"), this, CellKind::Text, CellClick::Dialog, true);
}

// A null block empties the list. The date and the weekly flag are stored before the refresh
// because GetItemBkColor shades the rows by them.
void CSchedulerActionPane::SetBlock(Plan& plan, CVELMBlock* block, velm::Time date, bool weekly) {
  date_ = date;
  weekly_ = weekly;
  rows_.clear();
  if (block) {
    block->MarkCommittedActions(plan.actions, weekly, date);
    rows_ = scheduler::Rows(*block, plan.actions);
  }
  RefreshAll();
}

// An index outside the rows gives null, which the callbacks answer with a blank, disabled, white
// cell or by doing nothing, so a request for a row that is gone reads nothing past the vector.
CAction* CSchedulerActionPane::ActionAt(int i) const {
  return i >= 0 && i < static_cast<int>(rows_.size()) ? rows_[i] : nullptr;
}

int CSchedulerActionPane::GetItemCount(int, int) { return static_cast<int>(rows_.size()); }

// Every cell of a row is as tall as the row's action text.
int CSchedulerActionPane::GetItemHeight(int s, int, int i) { return CPlannerPane::GetItemHeight(s, kActions, i); }

bool CSchedulerActionPane::IsItemEnabled(int, int, int i) {
  const CAction* action = ActionAt(i);
  return action && !action->done;
}

// The Schedule column has no text, only its check box, and so gives nullopt like a missing row.
std::optional<QString> CSchedulerActionPane::GetItemText(int, int c, int i, bool) {
  const CAction* action = ActionAt(i);
  if (!action) return std::nullopt;
  if (c == kActions) return QString::fromStdString(action->text);
  if (c == kCmp) return QString::fromStdString(action->FormatByWhen(true));
  return std::nullopt;
}

bool CSchedulerActionPane::GetItemCheck(int, int, int i) {
  const CAction* action = ActionAt(i);
  return action && action->selected;
}

ColorRef CSchedulerActionPane::GetItemBkColor(int, int, int i) {
  const CAction* action = ActionAt(i);
  if (!action) return kPaletteWhite;
  switch (scheduler::ShadeOf(*action, weekly_, date_)) {
    case scheduler::Shade::Done:
      return kPaletteGrey;
    case scheduler::Shade::Scheduled:
      return kPaletteLightBlue;
    case scheduler::Shade::Plain:
      break;
  }
  return kPaletteWhite;
}

// Returns kIdOk, and redraws the cell, only when EditByWhen reports true.
int CSchedulerActionPane::OnItemDialog(int s, int c, int i, const QRect&) {
  CAction* action = ActionAt(i);
  if (!action || !action->EditByWhen(ByWhenDialogs())) return kIdCancel;
  GetGrid()->Refresh(s, c, i);
  return kIdOk;
}

void CSchedulerActionPane::OnItemToggle(int s, int c, int i) {
  CAction* action = ActionAt(i);
  if (!action) return;
  // Only the action's own flag flips here; the block is not touched.
  action->selected = !action->selected;
  GetGrid()->Refresh(s, c, i);
}
