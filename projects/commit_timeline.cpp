/*
 * Lays a project's blocks out as grid sections, with the outcome on row 0 and the shown actions
 * from row 1. CommitRows turns a block and row into the object that holds the data; the outcome
 * list and the grid build a new one whenever they need it, so no row positions are kept between
 * calls. Both must choose the same action view, or their rows no longer line up. The list changes
 * the view through a reference, while the grid only reads its own and writes resources and
 * durations into the plan's objects.
 */
#include "projects/commit_timeline.h"

#include "core/action.h"
#include "core/block_list.h"
#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/plan.h"
#include "platform/date_format.h"
#include "projects/project.h"

namespace velm {
namespace {

constexpr int kWeekColumnWidth = 80;
constexpr int kDayColumnWidth = 40;
// Must stay seven times kDayColumnWidth (7 * 40 = 280), or the week buttons drift away from the
// day columns under them.
constexpr int kWeekButtonWidth = 280;
// CommitOutcomes::RunCommand takes commands from 1 up to this as the number picked in the pop-up.
constexpr int kHighestNumberCommand = 600;
constexpr const char* kNoOutcome = "You must enter an outcome first.";
constexpr const char* kNoAction = "You must enter an action first.";

GridColumn MakeColumn(int id, std::string title, ColumnWidth width, CellClick click) {
  GridColumn column;
  column.id = id;
  column.title = std::move(title);
  column.width = width;
  column.click = click;
  return column;
}

GridColumn ResourcesColumn(int id) { return MakeColumn(id, "Resources", ColumnWidth::Share(100), CellClick::RichEdit); }

int UnitWidth(CommitScale scale) { return scale == CommitScale::Weeks ? kWeekColumnWidth : kDayColumnWidth; }

}  // namespace

Time ProjectDay(const CVELMProject& project, int day) { return AddDays(project.start, day); }
Time ProjectWeek(const CVELMProject& project, int week) { return ProjectDay(project, 7 * week); }

// The last day is six days after the first: week 1 runs from project day 7 to day 13.
std::string WeekRangeTitle(const CVELMProject& project, int week, const char* format) {
  return FormatLocalTime(ProjectWeek(project, week), format) + " - " +
         FormatLocalTime(ProjectDay(project, 7 * week + 6), format);
}

int UnitCount(const CVELMProject& project, CommitScale scale) {
  // A negative week count is treated as 0, which leaves a grid with just the "Resources" column,
  // whose id is then 0.
  const int weeks = std::max(0, static_cast<int>(project.weeks));
  return scale == CommitScale::Weeks ? weeks : 7 * weeks;
}

// Rows.

int CommitRows::BlockCount() const { return project_.GetBlockCount(plan_.blocks, false); }
CVELMBlock* CommitRows::Block(int b) const { return project_.GetBlock(plan_.blocks, b, false); }

// Has to count the same actions that ActionIndex walks, since callers turn the rows counted here
// back into actions there. A view id that is neither of the two action views shows the outcome row
// alone.
int CommitRows::RowCount(int b) const {
  const CVELMBlock* block = Block(b);
  if (!block) return 1;
  switch (actionView_) {
    case command::kViewAllActions: return 1 + block->GetActionCount();
    case command::kViewMustActions: {
      int rows = 1;
      for (int a = 0; a < block->GetActionCount(); ++a) {
        const CAction* action = block->GetAction(plan_.actions, a);
        if (action && action->must) ++rows;
      }
      return rows;
    }
    default: return 1;
  }
}

// With all actions shown, the index is simply row - 1. In the must view the must actions are
// counted until the row is reached: if actions 0, 2 and 3 are marked, row 2 returns index 2.
int CommitRows::ActionIndex(int b, int row) const {
  const CVELMBlock* block = Block(b);
  if (!block || row < 1) return -1;
  if (actionView_ == command::kViewAllActions) return row - 1 < block->GetActionCount() ? row - 1 : -1;
  if (actionView_ != command::kViewMustActions) return -1;
  int shown = 0;
  for (int a = 0; a < block->GetActionCount(); ++a) {
    const CAction* action = block->GetAction(plan_.actions, a);
    // The order of the tests matters: the count goes up only after the action is found to exist
    // and to be a must.
    if (action && action->must && ++shown == row) return a;
  }
  return -1;
}

CAction* CommitRows::Action(int b, int row) const {
  const int a = ActionIndex(b, row);
  // Block(b) cannot be null here, because ActionIndex returns -1 for a block not found.
  return a < 0 ? nullptr : Block(b)->GetAction(plan_.actions, a);
}

// Points at the text inside the block or action itself, so CommitGrid::EndEdit changes the plan by
// writing through it. Callers must handle null, which comes back for a missing block or action.
std::string* CommitRows::Resources(int b, int row) {
  CVELMBlock* block = Block(b);
  if (!block) return nullptr;
  if (row == 0) return &block->resources;
  CAction* action = Action(b, row);
  return action ? &action->resources : nullptr;
}

const std::string* CommitRows::Resources(int b, int row) const {
  // The cast only shares the lookup: the other overload changes no member, and the result is
  // handed out as const.
  return const_cast<CommitRows*>(this)->Resources(b, row);
}

// An accomplished block greys its outcome row and every action row under it; a done action greys
// just its own row.
ColorRef CommitRows::Color(int b, int row) const {
  const CVELMBlock* block = Block(b);
  if (!block) return kPaletteWhite;
  if (row == 0) return block->accomplished ? kPaletteGrey : kPalettePaleYellow;
  const CAction* action = Action(b, row);
  return block->accomplished || (action && action->done) ? kPaletteGrey : kPaletteWhite;
}

std::string CommitRows::Number(int b, int row) const {
  const CVELMBlock* block = Block(b);
  if (!block) return {};
  if (row == 0) return block->FormatNumber();
  const CAction* action = Action(b, row);
  return action ? action->FormatNumber() : std::string();
}

std::string CommitRows::Duration(int b, int row, CommitScale scale, int unit) const {
  const CVELMBlock* block = Block(b);
  const CSchedule* schedule = nullptr;
  // Row 0 of a missing block falls through to Action, which returns null for row 0, so the
  // schedule stays null and the text is empty.
  if (row == 0 && block) {
    schedule = &block->schedule;
  } else if (const CAction* action = Action(b, row)) {
    schedule = &action->schedule;
  }
  if (!schedule) return {};
  return scale == CommitScale::Weeks ? schedule->FormatWeekDuration(ProjectWeek(project_, unit), true)
                                     : schedule->FormatDayDuration(ProjectDay(project_, unit), true);
}

// Outcome list.

std::vector<GridColumn> CommitOutcomes::Columns(CommitScale scale) {
  const CellClick number = scale == CommitScale::Weeks ? CellClick::Menu : CellClick::None;
  GridColumn pri = MakeColumn(kNumber, "Pri", ColumnWidth::Fixed(30), number);
  pri.widest = "10*";
  return {pri, MakeColumn(kOutcome, "Outcome / Actions", ColumnWidth::Share(100), CellClick::None)};
}

// CommitGrid::Rows makes the same choice, and the two must change together to keep list and grid
// rows side by side.
int CommitOutcomes::ShownView() const {
  return scale_ == CommitScale::Weeks ? actionView_ : command::kViewAllActions;
}

CommitRows CommitOutcomes::Rows() const { return CommitRows(plan_, project_, ShownView()); }

int CommitOutcomes::SectionCount(bool) const { return Rows().BlockCount(); }
int CommitOutcomes::ItemCount(int s, int, bool) const { return Rows().RowCount(s); }

std::optional<std::string> CommitOutcomes::Text(const GridCell& cell, bool) const {
  const CommitRows rows = Rows();
  const CVELMBlock* block = rows.Block(cell.s);
  if (!block) return std::nullopt;
  if (cell.column == kNumber) return rows.Number(cell.s, cell.i);
  // By weeks this is the title last stored by ComposeTitles, so it shows a changed nick name only
  // after the titles are composed again; by days the nick name is read directly.
  if (cell.i == 0) return scale_ == CommitScale::Weeks ? block->numberedNickLabel : block->nickName;
  const CAction* action = rows.Action(cell.s, cell.i);
  return action ? std::optional<std::string>(action->text) : std::nullopt;
}

bool CommitOutcomes::OffersNumbers() const {
  return scale_ == CommitScale::Weeks && actionView_ != command::kViewMustActions;
}

// On the outcome row only the number cell can be enabled, while on an action row both columns can.
// A missing block or action does not disable a cell; RefuseMenu answers that case with a message.
bool CommitOutcomes::Enabled(const GridCell& cell) const {
  if (!OffersNumbers()) return false;
  const CommitRows rows = Rows();
  const CVELMBlock* block = rows.Block(cell.s);
  if (block && block->accomplished) return false;
  if (cell.i == 0) return cell.column == kNumber;
  const CAction* action = rows.Action(cell.s, cell.i);
  return !(action && action->done);
}

ColorRef CommitOutcomes::Color(const GridCell& cell) const { return Rows().Color(cell.s, cell.i); }

// The block is tested first, so a row without one asks for an outcome even when cell.i is above 0.
GridResult CommitOutcomes::RefuseMenu(const GridCell& cell) const {
  if (!OffersNumbers() || cell.column != kNumber) return {};
  const CommitRows rows = Rows();
  if (!rows.Block(cell.s)) return GridResult::Refused(kNoOutcome);
  if (cell.i > 0 && rows.ActionIndex(cell.s, cell.i) < 0) return GridResult::Refused(kNoAction);
  return {};
}

std::optional<PopupMenu> CommitOutcomes::CellMenu(const GridCell& cell) const {
  if (!OffersNumbers() || cell.column != kNumber) return std::nullopt;
  const CommitRows rows = Rows();
  if (cell.i == 0) return project_.BlockNumberMenu(plan_.blocks, cell.s, false);
  const CVELMBlock* block = rows.Block(cell.s);
  // The menu needs the action's index in its block, not the grid row: with all actions shown, row
  // 1 is index 0.
  const int a = rows.ActionIndex(cell.s, cell.i);
  if (!block || a < 0) return std::nullopt;
  return block->ActionNumberMenu(plan_.actions, a);
}

std::optional<PopupMenu> CommitOutcomes::ContextMenu(const GridCell&) const {
  if (scale_ == CommitScale::Days) {
    return PopupMenu{{MenuItem::Command("View Weekly Project Timeline", command::kViewOtherTimeline)}};
  }
  // The last argument is false just for the view already in use.
  const auto view = [this](const char* text, int command) {
    return MenuItem::Command(text, command, false, actionView_ != command);
  };
  return PopupMenu{{view("View Outcomes &Only", command::kViewOutcomesOnly),
                    view("View Outcomes w/ &Must Actions", command::kViewMustActions),
                    view("View Outcomes w/ &All Actions", command::kViewAllActions), MenuItem::Separator(),
                    MenuItem::Command("View Daily Project Timeline", command::kViewOtherTimeline)}};
}

GridResult CommitOutcomes::RunCommand(const GridCell& cell, int command) {
  // Tested before the scale because both scales offer this command; everything below applies to
  // weeks only.
  if (command == command::kViewOtherTimeline) {
    const int other = scale_ == CommitScale::Weeks ? screen::kProjectCommitDays : screen::kProjectCommitWeeks;
    // Passes the shown date along, so the switch of screens carries it over.
    return GridResult::GoTo({group::kProject, other, shownDate_});
  }
  if (scale_ != CommitScale::Weeks) return {};
  if (command == command::kViewOutcomesOnly || command == command::kViewMustActions ||
      command == command::kViewAllActions) {
    // Writes through the reference to the caller's variable, so the choice outlives this object.
    // The row count of every section may change with it, hence the full redraw.
    actionView_ = command;
    return GridResult::Redraw(Refresh::All);
  }
  if (command < 1 || command > kHighestNumberCommand) return {};
  if (cell.i == 0) {
    if (!Rows().Block(cell.s)) return {};
    project_.ApplyBlockNumber(plan_.blocks, cell.s, command, false);
  } else {
    CVELMBlock* block = Rows().Block(cell.s);
    // The row is resolved to an index under the present view before the number is applied.
    const int a = Rows().ActionIndex(cell.s, cell.i);
    if (!block || a < 0) return {};
    block->ApplyActionNumber(plan_.actions, a, command);
  }
  return GridResult::Redraw(Refresh::All);
}

// Grid.

std::vector<GridColumn> CommitGrid::Columns(const CVELMProject& project, CommitScale scale) {
  std::vector<GridColumn> columns;
  const int units = UnitCount(project, scale);
  for (int unit = 0; unit < units; ++unit) {
    const std::string title = scale == CommitScale::Weeks ? WeekRangeTitle(project, unit, "%#m/%#d") : std::string();
    columns.push_back(MakeColumn(unit, title, ColumnWidth::Fixed(UnitWidth(scale)), CellClick::Dialog));
    // Two digits for each month and day make this as long as a title in this format can get.
    if (scale == CommitScale::Weeks) columns.back().widest = "12/25 - 12/31";
  }
  columns.push_back(ResourcesColumn(units));
  return columns;
}

std::vector<GridColumn> CommitGrid::HeaderButtons(const CVELMProject& project, CommitScale scale) {
  if (scale == CommitScale::Weeks) return Columns(project, scale);
  std::vector<GridColumn> buttons;
  const int weeks = UnitCount(project, CommitScale::Weeks);
  for (int week = 0; week < weeks; ++week) {
    buttons.push_back(MakeColumn(week, WeekRangeTitle(project, week, "%b %d"), ColumnWidth::Fixed(kWeekButtonWidth),
                             CellClick::None));
  }
  // Takes its id from the day count, not the week count, to match the "Resources" column of the
  // day grid: a project of 2 weeks has buttons 0, 1 and 14.
  buttons.push_back(ResourcesColumn(UnitCount(project, scale)));
  return buttons;
}

// For 4 weeks this gives 4 * 80 + 150 = 470 pixels by weeks and 28 * 40 + 150 = 1270 by days.
int CommitGrid::MinWidth(const CVELMProject& project, CommitScale scale) {
  return UnitCount(project, scale) * UnitWidth(scale) + CommitGrid::kLeastResourcesWidth;
}

CommitRows CommitGrid::Rows() const {
  return CommitRows(plan_, project_, scale_ == CommitScale::Weeks ? actionView_ : command::kViewAllActions);
}

int CommitGrid::SectionCount(bool) const { return Rows().BlockCount(); }

// By days a block not found has no row here (the list keeps an empty one).
int CommitGrid::ItemCount(int s, int, bool) const {
  const CommitRows rows = Rows();
  return scale_ == CommitScale::Days && !rows.Block(s) ? 0 : rows.RowCount(s);
}

std::optional<std::string> CommitGrid::Text(const GridCell& cell, bool) const {
  const CommitRows rows = Rows();
  // The column id equal to Units() is "Resources"; the others are week or day numbers and go to
  // Duration as they are.
  if (cell.column == Units()) {
    const std::string* resources = rows.Resources(cell.s, cell.i);
    return resources ? std::optional<std::string>(*resources) : std::nullopt;
  }
  return rows.Duration(cell.s, cell.i, scale_, cell.column);
}

GridResult CommitGrid::EndEdit(const GridCell& cell, const std::string& text) {
  if (cell.column != Units()) return {};
  std::string* resources = Rows().Resources(cell.s, cell.i);
  // Unchanged text returns early, which avoids a needless redraw of the section.
  if (!resources || *resources == text) return {};
  *resources = text;
  // The row may grow: the outcome list beside follows.
  return GridResult::Redraw(Refresh::Section);
}

GridResult CommitGrid::ClickDialog(const GridCell& cell) {
  // Shuts out "Resources", which is edited in place and has no date of its own.
  if (cell.column < 0 || cell.column >= Units()) return {};
  const CommitRows rows = Rows();
  CVELMBlock* block = rows.Block(cell.s);
  if (!block) return {};
  DurationDialog& dialog = services_.Duration();
  const bool weeks = scale_ == CommitScale::Weeks;
  // The dialog edits the time of this one week or day, named by its first day: by weeks column 2
  // is project day 14, by days it is day 2.
  const Time date = weeks ? ProjectWeek(project_, cell.column) : ProjectDay(project_, cell.column);
  bool changed = false;
  if (cell.i == 0) {
    changed = weeks ? block->EditWeekDuration(plan_, dialog, date) : block->EditDayDuration(plan_, dialog, date);
  } else if (CAction* action = rows.Action(cell.s, cell.i)) {
    changed = weeks ? action->EditWeekDuration(plan_, dialog, date) : action->EditDayDuration(plan_, dialog, date);
  }
  // An action row whose action is not found leaves changed false, so nothing is redrawn.
  return changed ? GridResult::Redraw(Refresh::Cell) : GridResult::Nothing();
}

// Both scales send the same command id; RunCommand picks the weekly or daily screen from the
// scale.
std::optional<PopupMenu> CommitGrid::ContextMenu(const GridCell&) const {
  const char* text = scale_ == CommitScale::Weeks ? "Go to Weekly Capture" : "Go to Daily Capture";
  return PopupMenu{{MenuItem::Command(text, command::kGoToWeeklyCapture)}};
}

// On "Resources" this is the week (day) after the project's last.
GridResult CommitGrid::RunCommand(const GridCell& cell, int command) {
  if (command != command::kGoToWeeklyCapture || cell.column < 0 || cell.column > Units()) return {};
  if (scale_ == CommitScale::Weeks) {
    return GridResult::GoTo({group::kWeekly, screen::kWeeklyCapture, ProjectWeek(project_, cell.column)});
  }
  return GridResult::GoTo({group::kDaily, screen::kDailyCapture, ProjectDay(project_, cell.column)});
}

// Header.

std::optional<std::string> CommitHeader::Text(const GridCell& cell, bool) const {
  // The null test must come first, since UnitCount reads the project. The column limit leaves the
  // cell over "Resources" without text.
  if (!project_ || scale_ != CommitScale::Days || cell.column < 0 || cell.column >= UnitCount(*project_, scale_)) {
    return std::nullopt;
  }
  return FormatLocalTime(ProjectDay(*project_, cell.column), "%d");
}

}  // namespace velm
