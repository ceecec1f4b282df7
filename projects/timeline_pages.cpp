/*
 * Answers the grid's questions about a printed timeline page: how many sections and rows it has,
 * what a cell says and in what colour. Section 0 is the dark band, so section s stands for block s
 * - 1. Answers about blocks build a new CommitRows from the plan, the project and the view
 * ShownView picks, so nothing is cached between calls.
 */
#include "projects/timeline_pages.h"

#include "core/action.h"
#include "core/command_ids.h"
#include "core/velm_block.h"
#include "projects/commit_timeline.h"
#include "projects/project.h"
#include "projects/project_print_table.h"

namespace velm {
namespace {

using project_print::kPageFirstUnit;
using project_print::kPageNumber;
using project_print::kPageOutcome;
using project_print::kPageResources;

GridColumn PrintColumn(int id, const char* title, ColumnWidth width, float printShare) {
  GridColumn column;
  column.id = id;
  column.title = title;
  column.width = width;
  column.printShare = printShare;
  return column;
}

}  // namespace

std::vector<GridColumn> TimelinePage::ResourcesColumns() {
  return {PrintColumn(kPageNumber, "Pri", ColumnWidth::Fixed(30), 0.07f),
          PrintColumn(kPageOutcome, "Outcome / Actions", ColumnWidth::Share(60), 0.4f),
          PrintColumn(kPageResources, "Resources", ColumnWidth::Share(40), 0.53f)};
}

// Counting, text and colour must share this choice, or a row index would point at a different
// action in each of them.
int TimelinePage::ShownView() const {
  return layout_ == Layout::WeekByDay ? command::kViewAllActions : actionView_;
}

// The band adds one: a project with 3 blocks gives 4 sections, 0 to 3.
int TimelinePage::SectionCount(bool) const { return CommitRows(plan_, project_, ShownView()).BlockCount() + 1; }

int TimelinePage::ItemCount(int s, int, bool) const {
  return s == 0 ? 1 : CommitRows(plan_, project_, ShownView()).RowCount(s - 1);
}

std::optional<std::string> TimelinePage::Text(const GridCell& cell, bool) const {
  // Place among the time columns, from 0; negative for a column id below the first of them.
  const int unit = cell.column - kPageFirstUnit;
  if (cell.s == 0) {
    static const char* const kWeekdays[] = {"Su", "M", "T", "W", "Th", "F", "S"};
    if (layout_ == Layout::WeekByDay && unit >= 0 && unit < 7) return kWeekdays[unit];
    return std::nullopt;
  }
  const CommitRows rows(plan_, project_, ShownView());
  const int b = cell.s - 1;
  const CVELMBlock* block = rows.Block(b);
  // Tested before the label of row 0 is read through the pointer below.
  if (!block) return std::nullopt;
  switch (cell.column) {
    case kPageNumber: return rows.Number(b, cell.i);
    case kPageOutcome: {
      if (cell.i == 0) return block->numberedNickLabel;
      const CAction* action = rows.Action(b, cell.i);
      return action ? std::optional<std::string>(action->text) : std::nullopt;
    }
    case kPageResources: {
      const std::string* resources = rows.Resources(b, cell.i);
      return resources ? std::optional<std::string>(*resources) : std::nullopt;
    }
    default: break;
  }
  if (unit < 0) return std::nullopt;
  // On page_ 1, unit 2 asks for week 4 * 1 + 2 = 6, counted from 0.
  if (layout_ == Layout::FourWeeks) return rows.Duration(b, cell.i, CommitScale::Weeks, 4 * page_ + unit);
  if (layout_ == Layout::WeekByDay && unit < 7) return rows.Duration(b, cell.i, CommitScale::Days, 7 * page_ + unit);
  return std::nullopt;
}

ColorRef TimelinePage::Color(const GridCell& cell) const {
  if (cell.s == 0) return kPaletteDarkGrey;
  return CommitRows(plan_, project_, ShownView()).Color(cell.s - 1, cell.i);
}

}  // namespace velm
