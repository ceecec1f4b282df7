#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "categories/zuvi_selection.h"
#include "core/grid_model.h"
#include "projects/flash_report.h"
#include "projects/project_view.h"

class CVELMDoc;
class CMasterCategory;
class CMustOutcome;
class CVELMProject;

// Which projects a ZUVI screen's projects pane lists.
struct ProjectFilter {
  // The projects of this must outcome (-1: none given).
  std::int32_t mustOutcomeId = -1;
  bool all = false;
  // No must outcome given: list nothing rather than the category's.
  bool outcome = false;
  friend bool operator==(const ProjectFilter&, const ProjectFilter&) = default;
};

// The filter combo's entries: "Projects in Category", "Projects in
// Outcome", "All Projects". While no must outcome is chosen, the personal
// screen lists no project "in Outcome", the other screens the category's.
ProjectFilter ProjectFilterFor(CategoryFamily family, int index, std::int32_t mustOutcomeId);

// The projects pane: the projects of the plan's list, in list order, that
// serve the chosen category or must outcome, numbered 1, 2, ...; or all of
// them, first those serving no unassigned must outcome ("*"), then by area,
// category and must outcome, numbered within each must outcome. A number
// moves the project among those of its must outcome, which is how the list
// ranks them.
class ZuviProjectRows : public velm::GridModel {
 public:
  enum Column { kNumber, kName };
  struct Row {
    std::int32_t projectId = -1;
    // 0 or less shows as "*".
    int number = 0;
  };

  // The flash report's dialog is asked for when it opens.
  using FlashReportDialogs = std::function<velm::FlashReportDialog&()>;

  ZuviProjectRows(CVELMDoc& doc, ZuviSelection& selection, CategoryFamily family, ProjectFilter filter,
                  velm::ProjectView* view, FlashReportDialogs flashReport);

  std::vector<Row> Rows() const;
  // The listed row of the project; -1 when it is not listed.
  int RowOf(std::int32_t projectId) const;

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  // The project becomes the plan's current one, shown on the Must Outcome screen.
  velm::GridResult DoubleClick(const velm::GridCell& cell) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 private:
  CMasterCategory* category() const;
  bool Shown() const;
  // The project's link, resolved among the areas of the screen's family.
  CMasterCategory* CategoryOf(const CVELMProject& project) const;
  CMustOutcome* MustOutcomeOf(const CVELMProject& project) const;
  std::vector<Row> AllRows() const;
  std::optional<Row> RowAt(int i) const;
  // The projects serving the same must outcome as this one.
  int RankCount(const CVELMProject& project) const;

  CVELMDoc& doc_;
  ZuviSelection& selection_;
  CategoryFamily family_;
  ProjectFilter filter_;
  velm::ProjectView* view_;
  FlashReportDialogs flashReport_;
};
