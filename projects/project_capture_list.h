#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid_model.h"
#include "planners/capture_lists.h"
#include "projects/project_master_plan.h"

class CAction;
class CVELMProject;
struct Plan;

namespace velm {

class GridServices;

// The project's loose items (screen 402): its captured outcomes, actions and
// projects on the left, its communications on the right, each followed on
// screen by an empty row. Text typed there adds an item, clearing an item's
// text takes it off the list. Its pop-up turns the selected items into
// blocks of the project or actions of one of them, and imports Palm memos
// as captures.
class ProjectCaptureList : public GridModel {
 public:
  enum Column { kCaptures, kCommunications };

  ProjectCaptureList(Plan& plan, CVELMProject& project, OutcomeDisplay& display, GridServices& services)
      : plan_(plan), project_(project), display_(display), services_(services) {}

  static const std::vector<GridColumn>& Columns();

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  // An empty row takes two lines.
  int MinLines(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;
  std::optional<PopupMenu> RowsMenu(const std::vector<GridCell>& rows) const override;
  GridResult RunRowsCommand(const std::vector<GridCell>& rows, int command) override;

 private:
  int Count(int column) const;
  CAction* Item(int column, int i) const;
  GridResult ImportPalmMemos(int command);

  Plan& plan_;
  CVELMProject& project_;
  OutcomeDisplay& display_;
  GridServices& services_;
};

// "Velm Block Outcomes" over the project's blocks.
class ProjectBlockOutcomes : private ProjectBlocksHolder, public BlockOutcomes {
 public:
  ProjectBlockOutcomes(Plan& plan, CVELMProject& project, OutcomeDisplay& display)
      : ProjectBlocksHolder(plan, project), BlockOutcomes(projectBlocks, display) {}
};

}  // namespace velm
