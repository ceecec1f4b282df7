/*
 * Builds and runs one pane of a commit screen, its role deciding which columns and model it gets.
 * The columns of header and grid are rebuilt before the pane shows, since they depend on the
 * project's length. Once coupled, the grid passes its scrolling to the header and the list, and
 * list and grid ask each other for row heights so that their rows stay level. A renewed grid also
 * scrolls to blocks flagged for it.
 */
#include "projects/screens/commit_panes.h"

#include "core/block_list.h"
#include "core/plan.h"
#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/screen_context.h"
#include "projects/project.h"

namespace {

using velm::CommitScale;

PaneOptions OptionsOf(CCommitPane::Role role) {
  using Role = CCommitPane::Role;
  return {SelectionMode::Cell, role == Role::Grid, role == Role::Corner || role == Role::Header};
}

std::vector<velm::GridColumn> FirstColumns(CommitScale scale, CCommitPane::Role role) {
  using Role = CCommitPane::Role;
  // Header and grid start without columns, as theirs need a project; RebuildColumns fills them in.
  if (role != Role::Corner && role != Role::Outcomes) return {};
  std::vector<velm::GridColumn> columns = velm::CommitOutcomes::Columns(scale);
  if (role == Role::Corner) {
    for (velm::GridColumn& column : columns) column.click = velm::CellClick::None;
  }
  return columns;
}

// The makers outlive this call, so they capture the scale by value.
CProjectPane::MakeModel MakerOf(CommitScale scale, CCommitPane::Role role) {
  using Role = CCommitPane::Role;
  switch (role) {
    case Role::Corner:
      return [](Plan&, CVELMProject&, CProjectPane&) {
        return std::make_unique<velm::CommitHeader>(nullptr, velm::CommitScale::Weeks);
      };
    case Role::Header:
      return [scale](Plan&, CVELMProject& project, CProjectPane&) {
        return std::make_unique<velm::CommitHeader>(&project, scale);
      };
    case Role::Outcomes:
      return [scale](Plan& plan, CVELMProject& project, CProjectPane& pane) {
        CVELMDoc& doc = pane.Document();
        return std::make_unique<velm::CommitOutcomes>(plan, project, scale, doc.actionView, pane.date());
      };
    case Role::Grid: break;
  }
  return [scale](Plan& plan, CVELMProject& project, CProjectPane& pane) {
    return std::make_unique<velm::CommitGrid>(plan, project, scale, pane.Document().actionView, pane.services());
  };
}

int Screen(CommitScale scale) {
  return scale == CommitScale::Weeks ? screen::kProjectCommitWeeks : screen::kProjectCommitDays;
}

}  // namespace

// The base is built before scale_ and role_ are set, so its arguments come from the parameters.
// Create waits for the body, when both members hold their values; the coupled panes are still null
// then.
CCommitPane::CCommitPane(ScreenContext& context, CommitScale scale, Role role, QWidget* parent)
    : CProjectPane(context, FirstColumns(scale, role), OptionsOf(role), {Screen(scale)}, MakerOf(scale, role), parent),
      scale_(scale),
      role_(role) {
  Create(QRect(), parent);
  if (role == Role::Grid) GetGrid()->ShowHorizontalScrollBar();
}

void CCommitPane::Couple(CCommitPane* header, CCommitPane* outcomes, CCommitPane* grid) {
  header_ = header;
  outcomes_ = outcomes;
  grid_ = grid;
}

int CCommitPane::Units() const { return record() ? velm::UnitCount(*record(), scale_) : 0; }

void CCommitPane::BeforeShown() {
  if (role_ == Role::Header || role_ == Role::Grid) RebuildColumns();
}

// Needs a project, from which columns, buttons and width are computed. SetColumns comes first; the
// header then clears its bar and puts the buttons there instead.
void CCommitPane::RebuildColumns() {
  const CVELMProject& shown = *record();
  SetColumns(velm::CommitGrid::Columns(shown, scale_));
  if (role_ == Role::Header) {
    // By days the buttons name the weeks over the day columns.
    GetHeaderBar()->RemoveAllColumns();
    for (const velm::GridColumn& button : velm::CommitGrid::HeaderButtons(shown, scale_)) {
      AddColumn(QString::fromStdString(button.title), FittedWidth(button), nullptr, velm::CellKind::Text,
                velm::CellClick::None, false);
    }
  }
  // Week columns grow with a larger font; "Resources" keeps its room.
  const int minWidth = std::max(velm::CommitGrid::MinWidth(shown, scale_),
                                GetHeaderBar()->GetFixedWidth() + velm::CommitGrid::kLeastResourcesWidth);
  GetHeaderBar()->SetMinWidth(minWidth);
  GetGrid()->SetMinWidth(minWidth);
}

// The header's day columns stand under its week buttons; "Resources" keeps its button's width.
int CCommitPane::GetColumnCount() {
  if (role_ != Role::Header && role_ != Role::Grid) return CProjectPane::GetColumnCount();
  return record() ? static_cast<int>(columns().size()) : 0;
}

int CCommitPane::GetColumnWidth(int c) {
  if (role_ != Role::Header || IsPrinting()) return CProjectPane::GetColumnWidth(c);
  if (!record() || c < 0) return 0;
  // With 14 units, c from 0 to 13 takes the width of its own column and c = 14 that of the bar's
  // last button, however many buttons stand before it.
  if (c < Units()) return FittedWidth(columns()[c]).value;
  return GetHeaderBar()->GetColumnWidth(GetHeaderBar()->GetColumnCount() - 1);
}

velm::CellKind CCommitPane::GetItemType(int s, int c, int i) {
  return role_ == Role::Header ? velm::CellKind::Text : CProjectPane::GetItemType(s, c, i);
}

velm::CellClick CCommitPane::GetItemAction(int s, int c, int i) {
  return role_ == Role::Header ? velm::CellClick::None : CProjectPane::GetItemAction(s, c, i);
}

int CCommitPane::TallCellHeight(int s, int i) {
  const int tall = role_ == Role::Outcomes ? velm::CommitOutcomes::kOutcome : Units();
  const int c = ColumnOf(tall);
  // Without that column or a model, a row asks for the height of one line.
  return c < 0 || !model() ? GetLinesHeight(s, 0, 1) : CalcItemHeight(s, c, i, 1);
}

// A row is as tall as the list's outcome text or the grid's resources need.
int CCommitPane::GetItemHeight(int s, int c, int i) {
  if (role_ != Role::Outcomes && role_ != Role::Grid) return CProjectPane::GetItemHeight(s, c, i);
  if (s < 0) return GetLinesHeight(0, 0, 1);
  // Both panes take the larger of the same two heights: 30 in the list and 45 in the grid make 45
  // in each. The other pane is asked through TallCellHeight, as asking its GetItemHeight would
  // come back here without end.
  int height = TallCellHeight(s, i);
  CCommitPane* beside = role_ == Role::Outcomes ? grid_ : outcomes_;
  if (beside && beside->model()) height = std::max(height, beside->TallCellHeight(s, i));
  return height;
}

void CCommitPane::OnHorzScrolled(int x) {
  if (role_ != Role::Grid || !header_) return;
  header_->GetHeaderBar()->SetScrollOffset(x);
  header_->GetGrid()->ScrollTo(x, 0);
}

void CCommitPane::OnVertScrolled(int y) {
  if (role_ == Role::Grid && outcomes_) outcomes_->GetGrid()->ScrollTo(0, y);
}

// Expects a block and compares ids, not addresses. The section is the block's position in the
// project; without a match s, c and i keep the caller's values.
void CCommitPane::FindItem(int* s, int* c, int* i, const void* object) {
  if (!record()) return;
  const auto* wanted = static_cast<const CVELMBlock*>(object);
  CBlockList& blocks = Document().plan().blocks;
  for (int b = 0; b < record()->GetBlockCount(blocks, false); ++b) {
    const CVELMBlock* block = record()->GetBlock(blocks, b, false);
    if (block && block->id == wanted->id) {
      *s = b;
      *c = 0;
      *i = 0;
      return;
    }
  }
}

void CCommitPane::Renew() {
  // The rows are renewed first, so that the scroll below works on the new ones. A grid that is not
  // shown keeps the flags for a later call.
  CProjectPane::Renew();
  if (role_ == Role::Grid && IsShown()) RevealFlaggedBlocks();
}

// Each block flagged to show on arrival is scrolled to once.
void CCommitPane::RevealFlaggedBlocks() {
  if (!record()) return;
  CBlockList& blocks = Document().plan().blocks;
  for (int b = 0; b < record()->GetBlockCount(blocks, false); ++b) {
    CVELMBlock* block = record()->GetBlock(blocks, b, false);
    if (!block || !block->reveal) continue;
    // Cleared before the scroll, so that a renewal during it would not come back to this block.
    block->reveal = false;
    GetGrid()->EnsureObjectVisible(block);
  }
}
