#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"
#include "core/planner_page.h"

class CAction;
class CVELMBlock;
class CWeekPage;
struct Plan;

namespace velm {

class GridServices;

// One of the two lists a capture screen edits in place on a day plan or a
// week page: the captured items, or the communication list, whose
// follow-ups come first, light blue and read-only there. On screen an empty
// row follows the entries: text typed there adds one, clearing an entry's
// text removes it. Its pop-up turns the selected rows into outcomes or
// actions, moves captures on, and imports Palm memos as new entries.
class PageItemList : public GridModel {
 public:
  enum class Kind { Captures, Communications };

  PageItemList(Plan& plan, CPlannerPage& page, Kind kind, OutcomeDisplay& display, GridServices& services)
      : plan_(plan), page_(page), kind_(kind), display_(display), services_(services) {}

  // The list's one column under its title.
  static std::vector<GridColumn> Columns(const char* title);

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell& cell) const override;
  ColorRef Color(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;
  std::optional<PopupMenu> RowsMenu(const std::vector<GridCell>& rows) const override;
  GridResult RunRowsCommand(const std::vector<GridCell>& rows, int command) override;

  int Count() const;
  std::optional<std::string> Text(int i) const;
  bool IsFollowUp(int i) const;
  ColorRef Color(int i) const;
  // Each answers whether the list changed; follow-ups stay as they are.
  bool Add(const std::string& text);
  bool Remove(int i);
  bool Change(int i, const std::string& text);
  // One new item per text, after the others (a Palm memo import).
  void AddAll(const std::vector<std::string>& texts);

 protected:
  Plan& plan() const { return plan_; }
  const OutcomeDisplay& display() const { return display_; }
  GridServices& services() const { return services_; }

 private:
  bool IsCaptures() const { return kind_ == Kind::Captures; }
  // Null for an entry whose action is missing.
  CAction* Item(int i) const;
  GridResult ImportPalmMemos(int command);

  Plan& plan_;
  CPlannerPage& page_;
  Kind kind_;
  OutcomeDisplay& display_;
  GridServices& services_;
};

// The captured items of the Roles Capture with Actions screen: its pop-up
// also adds actions to role outcomes that stand for no block, and the
// screen shows the result whole.
class RolesCaptureList : public PageItemList {
 public:
  RolesCaptureList(Plan& plan, CWeekPage& week, OutcomeDisplay& display, GridServices& services, Time shown);

  std::optional<PopupMenu> RowsMenu(const std::vector<GridCell>& rows) const override;
  GridResult RunRowsCommand(const std::vector<GridCell>& rows, int command) override;

 private:
  CWeekPage& week_;
  Time shown_;
};

// The blocks scheduled onto the page that still have open, uncommitted work
// there, one section each: the block's outcome, then those actions; nothing
// is edited. A double click, or "Velm Block Scheduler...", opens the Velm
// Block Scheduler on the block; after OK the daily screen shows the page
// afresh, the weekly one goes to the week's Capture screen.
class ScheduledOutline : public GridModel {
 public:
  ScheduledOutline(Plan& plan, CPlannerPage& page, GridServices& services, Time shown)
      : plan_(plan), page_(page), services_(services), shown_(shown) {}

  // The outline's one column, its title not shown.
  static std::vector<GridColumn> Columns(const char* title);

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }
  ColorRef Color(const GridCell& cell) const override { return Color(cell.i); }
  // The block's row takes two lines at least.
  int MinLines(const GridCell& cell) const override { return cell.i == 0 ? 2 : 1; }
  GridResult DoubleClick(const GridCell& cell) override;
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

  int SectionCount() const;
  int ItemCount(int s) const;
  std::optional<std::string> Text(int s, int i) const;
  // Pale yellow for the block row, light blue for its actions.
  static ColorRef Color(int i);

 private:
  Plan& plan_;
  CPlannerPage& page_;
  GridServices& services_;
  Time shown_;
};

// The printed left half of a capture page: the captured items, then each
// scheduled block with its open actions.
class CapturePrint : public GridModel {
 public:
  CapturePrint(Plan& plan, CPlannerPage& page, OutcomeDisplay& display, GridServices& services)
      : captures_(plan, page, PageItemList::Kind::Captures, display, services), outline_(plan, page, services, 0) {}

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;

 private:
  PageItemList captures_;
  ScheduledOutline outline_;
};

// "Velm Block Outcomes": one grey line per block of a page's index or of a
// project not yet accomplished, by its outcome or its nick name as the
// whole program shows them; its pop-up switches between the two.
class BlockOutcomes : public GridModel {
 public:
  BlockOutcomes(const PlannedBlocks& page, OutcomeDisplay& display) : page_(page), display_(display) {}

  static const std::vector<GridColumn>& Columns();

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell&) const override { return kPaletteGrey; }
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 private:
  const PlannedBlocks& page_;
  OutcomeDisplay& display_;
};

// The blocks not yet accomplished, in order.
std::vector<const CVELMBlock*> OpenIndexBlocks(const PlannedBlocks& page);
std::string ShownOutcome(const CVELMBlock& block, bool showNickNames);

// The entry that switches every outcome pane between full texts and nick names.
MenuItem NickNamesMenuItem(bool showNickNames);

}  // namespace velm
