#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"
#include "platform/dates.h"

class CAction;
class CVELMBlock;
class CVELMProject;
struct Plan;

// The project's commit screens (404 by weeks, 407 by days) and the
// timeline pages printed from them: one section per block of the current
// project, its outcome row followed by the actions an action view shows.
namespace velm {

class GridServices;

enum class CommitScale { Weeks, Days };

// Project day d and the Sunday of project week k, by calendar days from
// the start, so a change of the clocks never moves one to another date.
Time ProjectDay(const CVELMProject& project, int day);
Time ProjectWeek(const CVELMProject& project, int week);
// Week k's first and last day, each in the format: "3/5 - 3/11", "Mar 03 - Mar 09".
std::string WeekRangeTitle(const CVELMProject& project, int week, const char* format);
// The day or week columns of a scale: 7 per week by days.
int UnitCount(const CVELMProject& project, CommitScale scale);

// A project's blocks as rows under an action view (the command ids 3007
// outcomes only, 3008 with must actions, 3009 with all actions).
class CommitRows {
 public:
  CommitRows(Plan& plan, const CVELMProject& project, int actionView)
      : plan_(plan), project_(project), actionView_(actionView) {}

  int BlockCount() const;
  CVELMBlock* Block(int b) const;
  // The outcome row and the actions shown; 1 for a block not found.
  int RowCount(int b) const;
  // The action on row k (from 1), null on the outcome row or past the shown ones.
  CAction* Action(int b, int row) const;
  // The block's index of the action on row k, -1 when none.
  int ActionIndex(int b, int row) const;
  // The row's text, resources and schedule owner: a block or an action.
  const std::string* Resources(int b, int row) const;
  std::string* Resources(int b, int row);
  ColorRef Color(int b, int row) const;
  std::string Number(int b, int row) const;
  std::string Duration(int b, int row, CommitScale scale, int unit) const;

 private:
  Plan& plan_;
  const CVELMProject& project_;
  int actionView_;
};

// The outcome list left of a commit grid: "Pri" and the outcome with its
// actions. By weeks it follows and sets the document's action view and
// offers the number pop-up; by days it lists every action, read-only.
class CommitOutcomes : public GridModel {
 public:
  enum Column { kNumber, kOutcome };

  CommitOutcomes(Plan& plan, CVELMProject& project, CommitScale scale, std::int32_t& actionView, Time shownDate)
      : plan_(plan), project_(project), scale_(scale), actionView_(actionView), shownDate_(shownDate) {}
  static std::vector<GridColumn> Columns(CommitScale scale);

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell& cell) const override;
  ColorRef Color(const GridCell& cell) const override;
  GridResult RefuseMenu(const GridCell& cell) const override;
  std::optional<PopupMenu> CellMenu(const GridCell& cell) const override;
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 private:
  CommitRows Rows() const;
  int ShownView() const;
  bool OffersNumbers() const;

  Plan& plan_;
  CVELMProject& project_;
  CommitScale scale_;
  std::int32_t& actionView_;
  Time shownDate_;
};

// The grid of a commit screen: a column per project week (or day), whose
// cells show and set the row's time there, and "Resources", typed in place.
class CommitGrid : public GridModel {
 public:
  CommitGrid(Plan& plan, CVELMProject& project, CommitScale scale, const std::int32_t& actionView,
             GridServices& services)
      : plan_(plan), project_(project), scale_(scale), actionView_(actionView), services_(services) {}
  // Column ids are the week or day numbers, then the resources column.
  static std::vector<GridColumn> Columns(const CVELMProject& project, CommitScale scale);
  // The buttons over the grid: the same columns by weeks; by days one
  // 280-pixel button per week over its seven day columns.
  static std::vector<GridColumn> HeaderButtons(const CVELMProject& project, CommitScale scale);
  static constexpr int kLeastResourcesWidth = 150;
  // The horizontal scroll range: "Resources" keeps 150 pixels.
  static int MinWidth(const CVELMProject& project, CommitScale scale);

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;
  GridResult ClickDialog(const GridCell& cell) override;
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 private:
  CommitRows Rows() const;
  int Units() const { return UnitCount(project_, scale_); }

  Plan& plan_;
  CVELMProject& project_;
  CommitScale scale_;
  const std::int32_t& actionView_;
  GridServices& services_;
};

// The one grey row under a commit screen's column titles: empty by weeks,
// the day of the month under each day column by days; and the corner's
// row with no text at all (no project).
class CommitHeader : public GridModel {
 public:
  CommitHeader(const CVELMProject* project, CommitScale scale) : project_(project), scale_(scale) {}

  int ItemCount(int, int, bool) const override { return 1; }
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }
  ColorRef Color(const GridCell&) const override { return kPaletteGrey; }

 private:
  const CVELMProject* project_;
  CommitScale scale_;
};

}  // namespace velm
