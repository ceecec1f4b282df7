#include "categories/leverage_master.h"

#include <algorithm>

#include "core/action.h"
#include "core/command_ids.h"
#include "core/plan.h"
#include "planners/capture_lists.h"
#include "platform/rtf_to_plain.h"
#include "projects/project.h"

namespace velm {
namespace {

// The whole plain text must be equal, including case: "JS" finds neither "js" nor "JS, MK".
bool Matches(const std::string& leverage, const std::string& initials) { return RtfToPlainText(leverage) == initials; }

// Block lines and action lines share the "Action" column's height.
GridColumn MakeColumn(int id, std::string title, ColumnWidth width, float printShare,
                      std::vector<int> heightOf = {LeverageMaster::kAction}) {
  GridColumn column;
  column.id = id;
  column.title = std::move(title);
  column.width = width;
  column.click = CellClick::None;
  column.printShare = printShare;
  column.heightOf = std::move(heightOf);
  return column;
}

// Depends on the order of the column values: those up to kAction, and the right edge, have one
// line for the block and one for each action.
bool OnBlockSide(int column) { return column <= LeverageMaster::kAction || column == LeverageMaster::kRightEdge; }

}  // namespace

std::vector<LeverageHit> FindLeverage(const Plan& plan, const std::string& initials) {
  std::vector<LeverageHit> hits;
  // Empty initials would otherwise match every block and action that has no leverage.
  if (initials.empty()) return hits;
  for (int p = 0; p < plan.projects.GetCount(); ++p) {
    const CVELMProject* project = plan.projects.GetAt(p);
    if (!project) continue;
    for (int b = 0; b < project->GetBlockCount(plan.blocks, false); ++b) {
      const CVELMBlock* block = project->GetBlock(plan.blocks, b, false);
      if (!block) continue;
      LeverageHit hit{project, block, {}};
      for (int a = 0; a < block->GetActionCount(); ++a) {
        const CAction* action = block->GetAction(plan.actions, a);
        if (action && Matches(action->leverage, initials)) hit.actions.push_back(action);
      }
      // A block is listed for its own leverage or for that of an action. If only one of its three
      // actions matches, the block still appears, with that single action below it.
      if (Matches(block->leverage, initials) || !hit.actions.empty()) hits.push_back(std::move(hit));
    }
  }
  return hits;
}

// The four shares add up to 100 and the print shares to 1, so a change to one needs a matching
// change in another.
std::vector<GridColumn> LeverageMaster::Columns() {
  return {MakeColumn(kLeftEdge, "", ColumnWidth::Fixed(4), 0.01f),
          MakeColumn(kLeverage, "Lev", ColumnWidth::Fixed(30), 0.05f),
          MakeColumn(kCompleted, "Cmp", ColumnWidth::Fixed(60), 0.1f),
          MakeColumn(kDuration, "Dur", ColumnWidth::Fixed(30), 0.1f),
          MakeColumn(kNumber, "Pri", ColumnWidth::Fixed(30), 0.05f),
          MakeColumn(kAction, "Action", ColumnWidth::Share(30), 0.2f, {}),
          MakeColumn(kOutcome, "Outcome", ColumnWidth::Share(30), 0.2f, {}),
          MakeColumn(kPurpose, "Purpose", ColumnWidth::Share(25), 0.16f, {}),
          MakeColumn(kProject, "Project", ColumnWidth::Share(15), 0.12f, {}),
          MakeColumn(kRightEdge, "", ColumnWidth::Fixed(4), 0.01f)};
}

const LeverageHit* LeverageMaster::Hit(int s) const {
  // Null covers the placeholder section, which is counted although no hit stands behind it.
  return s >= 0 && s < static_cast<int>(hits_.size()) ? &hits_[s] : nullptr;
}

const CAction* LeverageMaster::ActionOn(int s, int i) const {
  const LeverageHit* hit = Hit(s);
  if (!hit || i < 1 || i > static_cast<int>(hit->actions.size())) return nullptr;
  return hit->actions[i - 1];
}

// An empty row stays to right-click on when nothing is shown.
int LeverageMaster::SectionCount(bool printing) const {
  // Before any search the empty row is there in print as well; a search without hits prints no
  // section.
  if (search_.empty()) return 1;
  const int found = static_cast<int>(hits_.size());
  return printing ? found : std::max(found, 1);
}

int LeverageMaster::ItemCount(int s, int column, bool) const {
  const LeverageHit* hit = Hit(s);
  if (!hit || !OnBlockSide(column)) return 1;
  // A hit with three matching actions has four lines on the block side and one cell in each of the
  // other columns.
  return 1 + static_cast<int>(hit->actions.size());
}

std::optional<std::string> LeverageMaster::Text(const GridCell& cell, bool) const {
  const LeverageHit* hit = Hit(cell.s);
  if (!hit || cell.column == kLeftEdge || cell.column == kRightEdge) return std::nullopt;
  const CVELMBlock& block = *hit->block;
  if (cell.i > 0) {
    const CAction* action = ActionOn(cell.s, cell.i);
    if (!action) return std::nullopt;
    switch (cell.column) {
      case kLeverage: return action->leverage;
      case kCompleted: return action->FormatByWhen(true);
      case kDuration: return action->FormatDuration();
      case kNumber: return action->FormatNumber();
      case kAction: return action->text;
      default: return std::nullopt;
    }
  }
  // The block's own line has no text under "Action"; Color sets that cell apart with dark grey.
  switch (cell.column) {
    case kLeverage: return block.leverage;
    case kCompleted: return block.FormatByWhen(true);
    case kDuration: return block.FormatDuration();
    case kNumber: return block.FormatNumber();
    case kOutcome: return ShownOutcome(block, display_.ShowNickNames());
    case kPurpose: return block.purpose;
    case kProject: return hit->project->name;
    default: return std::nullopt;
  }
}

ColorRef LeverageMaster::Color(const GridCell& cell) const {
  // The edges are tested first, so they stay black on the empty row and on accomplished blocks
  // too.
  if (cell.column == kLeftEdge || cell.column == kRightEdge) return kPaletteBlack;
  if (search_.empty()) return cell.column == kOutcome ? kPalettePaleYellow : kPaletteWhite;
  const LeverageHit* hit = Hit(cell.s);
  if (!hit) return kPaletteWhite;
  // An accomplished block greys its action lines as well, whether or not those actions are done.
  if (hit->block->accomplished) return kPaletteGrey;
  if (cell.i > 0) {
    const CAction* action = ActionOn(cell.s, cell.i);
    return action && action->done ? kPaletteGrey : kPaletteWhite;
  }
  switch (cell.column) {
    case kAction: return kPaletteDarkGrey;
    case kPurpose:
    case kProject: return kPaletteWhite;
    default: return kPalettePaleYellow;
  }
}

std::optional<PopupMenu> LeverageMaster::ContextMenu(const GridCell&) const {
  return PopupMenu{{MenuItem::Command("New Search...", command::kNewLeverageSearch), MenuItem::Separator(),
                    NickNamesMenuItem(display_.ShowNickNames())}};
}

GridResult LeverageMaster::RunCommand(const GridCell&, int command) {
  if (command == command::kNickNames) {
    // Outcome texts are made when drawn, so a redraw is enough and the search need not run again.
    display_.ToggleNickNames();
    return GridResult::Redraw(Refresh::All);
  }
  if (command != command::kNewLeverageSearch) return GridResult::Nothing();
  const std::optional<std::string> initials = dialog_.AskInitials();
  // Without an answer the previous search and its hits stay in place.
  if (!initials) return GridResult::Nothing();
  search_ = *initials;
  // An empty answer clears the hits and brings back the single empty row.
  hits_ = FindLeverage(plan_, search_);
  return GridResult::Redraw(Refresh::All);
}

}  // namespace velm
