/*
 * Lists projects by filter and lets the user open them, rank them or report on them. Rows() is the
 * single source: text, menus and commands turn a cell into a project through RowAt, which builds
 * the list again on each call, so no row outlives a change to the plan. The selection is shared
 * with the screen and supplies the area, category and project ids. CellMenu offers the ranks and
 * RunCommand carries out the one picked.
 */
#include "categories/zuvi_project_rows.h"

#include <algorithm>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "platform/dates.h"
#include "projects/project_list.h"

using velm::GridCell;
using velm::GridResult;
using velm::MenuItem;
using velm::PopupMenu;

namespace {

bool SameLink(const CVELMProject& a, const CVELMProject& b) {
  return a.areaId == b.areaId && a.categoryId == b.categoryId && a.mustOutcomeId == b.mustOutcomeId;
}

}  // namespace

ProjectFilter ProjectFilterFor(CategoryFamily family, int index, std::int32_t mustOutcomeId) {
  switch (index) {
    case 0: return {};
    // With no must outcome chosen (-1), the fulfilment family gets outcome = true and Rows()
    // returns nothing; the other family gets the default filter, the same as index 0, and so the
    // category's projects.
    case 1: return {mustOutcomeId, false, family == CategoryFamily::Fulfillment};
    default: return {-1, true, false};
  }
}

// The filter is copied and has no setter, so a changed filter needs a new model, while changes to
// the selection show through the reference.
ZuviProjectRows::ZuviProjectRows(CVELMDoc& doc, ZuviSelection& selection, CategoryFamily family,
                                 ProjectFilter filter, velm::ProjectView* view, FlashReportDialogs flashReport)
    : doc_(doc),
      selection_(selection),
      family_(family),
      filter_(filter),
      view_(view),
      flashReport_(std::move(flashReport)) {}

CMasterCategory* ZuviProjectRows::category() const {
  const CAreaOfManagementList& areas = doc_.GetAreaList();
  if (family_ == CategoryFamily::Fulfillment) return FindSelectedCategory<CFulfillmentArea>(areas, selection_);
  return FindSelectedCategory<CImprovementArea>(areas, selection_);
}

bool ZuviProjectRows::Shown() const {
  const CAreaOfManagementList& areas = doc_.GetAreaList();
  // Here an area is enough, so all projects can be listed before a category is chosen. The other
  // family needs a category, and without one even the unfiltered list is empty.
  if (family_ == CategoryFamily::Fulfillment) return FindSelectedArea<CFulfillmentArea>(areas, selection_) != nullptr;
  return category() != nullptr;
}

CMasterCategory* ZuviProjectRows::CategoryOf(const CVELMProject& project) const {
  const CAreaOfManagementList& areas = doc_.GetAreaList();
  if (family_ == CategoryFamily::Fulfillment) {
    const CFulfillmentArea* area = areas.FindPersonal(project.areaId);
    return area ? area->FindById(project.categoryId) : nullptr;
  }
  // An improvement link may point into either list, so the company areas are tried only when no
  // professional area has the id.
  const CImprovementArea* area = areas.FindProfessional(project.areaId);
  if (!area) area = areas.FindCompany(project.areaId);
  return area ? area->FindById(project.categoryId) : nullptr;
}

CMustOutcome* ZuviProjectRows::MustOutcomeOf(const CVELMProject& project) const {
  const CMasterCategory* category = CategoryOf(project);
  return category ? category->FindMustOutcomeAnywhere(project.mustOutcomeId) : nullptr;
}

std::vector<ZuviProjectRows::Row> ZuviProjectRows::Rows() const {
  if (!Shown()) return {};
  // A given must outcome outranks `all`: the full list appears only when the id is -1.
  if (filter_.mustOutcomeId == -1 && filter_.all) return AllRows();
  if (filter_.mustOutcomeId == -1 && filter_.outcome) return {};
  const CMasterCategory* shown = category();
  const CMustOutcome* mustOutcome =
      filter_.mustOutcomeId != -1 && shown ? shown->FindMustOutcomeAnywhere(filter_.mustOutcomeId) : nullptr;
  // An id the chosen category doesn't hold lists nothing. Going on would leave mustOutcome null
  // and list the whole category instead.
  if (filter_.mustOutcomeId != -1 && !mustOutcome) return {};
  std::vector<Row> rows;
  const CProjectList& projects = doc_.GetProjectList();
  for (int p = 0; p < projects.GetCount(); ++p) {
    const CVELMProject& project = *projects.GetAt(p);
    // Objects are compared, not ids, so a match means the same area and category as well. The test
    // of `shown` matters when no category is chosen: CategoryOf gives null for a project with no
    // valid link, and null would equal null.
    const bool listed = mustOutcome ? MustOutcomeOf(project) == mustOutcome : shown && CategoryOf(project) == shown;
    // The size is read before the push, so the first project listed gets 1 and the third gets 3.
    if (listed) rows.push_back({project.id, static_cast<int>(rows.size()) + 1});
  }
  return rows;
}

std::vector<ZuviProjectRows::Row> ZuviProjectRows::AllRows() const {
  const CAreaOfManagementList& areas = doc_.GetAreaList();
  const CProjectList& projects = doc_.GetProjectList();
  std::vector<Row> rows;
  for (int p = 0; p < projects.GetCount(); ++p) {
    const CVELMProject& project = *projects.GetAt(p);
    if (!areas.MustOutcomeExists(project.areaId, project.categoryId, project.mustOutcomeId)) {
      // The -1 prints as "*" and also bars the row from the rank menu and from being moved.
      rows.push_back({project.id, -1});
    }
  }
  const auto addServing = [&](const auto& areaList) {
    for (const auto& area : areaList) {
      for (const auto& category : area->categories) {
        for (const auto& mustOutcome : category->mustOutcomes) {
          // Counting restarts for each must outcome: two projects on one and one on the next are
          // numbered 1, 2, 1. Scanning the whole list each time keeps the list's order within a
          // must outcome.
          int number = 0;
          for (int p = 0; p < projects.GetCount(); ++p) {
            const CVELMProject& project = *projects.GetAt(p);
            if (project.areaId == area->id && project.categoryId == category->id &&
                project.mustOutcomeId == mustOutcome->id) {
              rows.push_back({project.id, ++number});
            }
          }
        }
      }
    }
  };
  addServing(areas.professionalAreas);
  addServing(areas.personalAreas);
  addServing(areas.companyAreas);
  return rows;
}

std::optional<ZuviProjectRows::Row> ZuviProjectRows::RowAt(int i) const {
  const std::vector<Row> rows = Rows();
  // Covers the empty row below the last project as well as an index left over from a longer list.
  if (i < 0 || i >= static_cast<int>(rows.size())) return std::nullopt;
  return rows[i];
}

int ZuviProjectRows::RowOf(std::int32_t projectId) const {
  const std::vector<Row> rows = Rows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.projectId == projectId; });
  return found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
}

int ZuviProjectRows::RankCount(const CVELMProject& project) const {
  const CProjectList& projects = doc_.GetProjectList();
  int count = 0;
  // The project counts itself, so one in the list gives at least 1.
  for (int p = 0; p < projects.GetCount(); ++p) count += SameLink(*projects.GetAt(p), project) ? 1 : 0;
  return count;
}

int ZuviProjectRows::ItemCount(int, int, bool) const { return static_cast<int>(Rows().size()); }

std::optional<std::string> ZuviProjectRows::Text(const GridCell& cell, bool) const {
  const std::optional<Row> row = RowAt(cell.i);
  if (!row) return std::nullopt;
  if (cell.column == kNumber) return row->number <= 0 ? std::string("*") : std::to_string(row->number);
  const CVELMProject* project = doc_.GetProjectList().FindById(row->projectId);
  // A row whose project can't be found shows blank, while a cell beyond the rows has no text at
  // all.
  return project ? project->name : std::string();
}

GridResult ZuviProjectRows::DoubleClick(const GridCell& cell) {
  const std::optional<Row> row = RowAt(cell.i);
  if (!row) return {};
  // Made current before the move is returned, so that the Must Outcome screen finds it set on
  // arrival.
  doc_.GetProjectList().SetCurrentProject(row->projectId, view_);
  return GridResult::GoTo({group::kProject, screen::kProjectMustOutcome, velm::GetToday()});
}

std::optional<PopupMenu> ZuviProjectRows::CellMenu(const GridCell& cell) const {
  const std::optional<Row> row = RowAt(cell.i);
  if (cell.column != kNumber || !row || row->number <= 0) return std::nullopt;
  const CVELMProject* project = doc_.GetProjectList().FindById(row->projectId);
  if (!project) return std::nullopt;
  PopupMenu menu;
  for (int k = 1; k <= RankCount(*project); ++k) {
    // The command id is the rank itself, which RunCommand hands on unchanged; three projects on
    // one link give commands 1 to 3.
    menu.items.push_back(MenuItem::Command(std::to_string(k), k, k == row->number));
  }
  return menu;
}

std::optional<PopupMenu> ZuviProjectRows::ContextMenu(const GridCell&) const {
  // The report is on the project held in the selection, not the one under the cell, so the item
  // depends on that id still being found.
  const bool chosen = doc_.GetProjectList().FindById(selection_.projectId) != nullptr;
  return PopupMenu{{MenuItem::Command("Flash Report...", command::kFlashReport, false, chosen)}};
}

GridResult ZuviProjectRows::RunCommand(const GridCell& cell, int command) {
  CProjectList& projects = doc_.GetProjectList();
  // Handled before the cell is looked at, since the report needs no listed row.
  if (command == command::kFlashReport) {
    if (CVELMProject* project = projects.FindById(selection_.projectId)) velm::ShowFlashReport(*project, flashReport_());
    return GridResult::Redraw(velm::Refresh::None);
  }
  const std::optional<Row> row = RowAt(cell.i);
  const CVELMProject* project = row ? projects.FindById(row->projectId) : nullptr;
  // Repeats CellMenu's conditions and adds the range, so a command that is no rank changes
  // nothing: with three projects on the link, 4 is turned away.
  if (cell.column != kNumber || !project || row->number <= 0 || command < 1 || command > RankCount(*project)) {
    return {};
  }
  projects.MoveToRank(project->id, command);
  // The choice follows the moved project by id, as its row has probably changed; everything is
  // redrawn because its neighbours' numbers shift too.
  selection_.projectId = project->id;
  return GridResult::Redraw(velm::Refresh::All);
}
