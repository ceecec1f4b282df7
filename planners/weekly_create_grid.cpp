/*
 * Shows the blocks of one week as a master plan grid, working through a short-lived
 * WeeklyMasterPlan that Model builds on request. SetView chooses the week, and the other methods
 * read it from week_, so it has to come first. While there is no week or no document, Model
 * returns null and there is nothing to show.
 */
#include "planners/weekly_create_grid.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "palm/memo_texts.h"
#include "planners/weekly_master_plan.h"
#include "shell/screen_address.h"

namespace {

constexpr int kCreateScreen = 203;

}  // namespace

CWeeklyCreateGrid::CWeeklyCreateGrid(QWidget* parent)
    : CCreateGrid({PlanColumn::Edge, PlanColumn::Done, PlanColumn::P, PlanColumn::Leverage, PlanColumn::ByWhen,
                   PlanColumn::Duration, PlanColumn::Number, PlanColumn::Action, PlanColumn::Outcome,
                   PlanColumn::Purpose, PlanColumn::Edge},
                  parent) {
  setObjectName(QStringLiteral("weeklyCreateGrid"));
}

void CWeeklyCreateGrid::SetView(int group, int screen, velm::Time date) {
  // An edit still open belongs to the old week, so it is closed before week_ changes.
  GetGrid()->EndEdit();
  CVELMDoc* doc = CVELMDoc::GetDoc();
  week_ = nullptr;
  if (group != group::kWeekly || !doc) return;
  CWeekList& weeks = doc->GetWeekList();
  week_ = screen == kCreateScreen ? &weeks.IndexedWeek(date, doc->plan()) : &weeks.FindOrCreateWeek(date);
  // Other weekly screens get week_ set but draw nothing here.
  if (screen != kCreateScreen) return;
  ShowPage();
  RevealFlaggedBlocks();
}

void CWeeklyCreateGrid::RevealFlaggedBlocks() {
  for (int s = 0; s < week_->GetBlockCount(); ++s) {
    CVELMBlock* block = week_->GetBlock(s);
    if (!block->reveal) continue;
    // Cleared before scrolling, so one request scrolls once and later views stay where the user
    // left them.
    block->reveal = false;
    GetGrid()->EnsureObjectVisible(block);
  }
}

// The object must be a CVELMBlock, since the cast is unchecked. For a block outside the model, s,
// c and i keep the values the caller gave them.
void CWeeklyCreateGrid::FindItem(int* s, int* c, int* i, const void* object) {
  const auto model = Model();
  if (!model) return;
  const int section = static_cast<const WeeklyMasterPlan&>(*model).SectionOf(*static_cast<const CVELMBlock*>(object));
  if (section < 0) return;
  *s = section;
  *c = ColumnOf(PlanColumn::Outcome);
  *i = 0;
}

std::unique_ptr<MasterPlan> CWeeklyCreateGrid::Model() const {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  if (!week_ || !doc) return nullptr;
  return std::make_unique<WeeklyMasterPlan>(doc->plan(), *week_);
}

bool CWeeklyCreateGrid::OnGridCommand(MasterPlan& model, int commandId, int, int) {
  if (commandId != MasterPlan::kMoveUncompleted) return false;
  static_cast<WeeklyMasterPlan&>(model).MoveUncompletedToNextWeek();
  RefreshAll();
  OnContentChanged();
  return true;
}

std::string CWeeklyCreateGrid::MemoText(const MasterPlan& model) const {
  return velm::palm::WeekMemoText(week_->GetDate(), model.MemoBlocks());
}

int CWeeklyCreateGrid::PreparePrinting(CPrintContext* ctx) {
  // The totals take the page's last line.
  return PaginateColumns(ctx, {0.01f, 0.03f, 0.03f, 0.04f, 0.10f, 0.10f, 0.05f, 0.23f, 0.20f, 0.20f, 0.01f}, 1);
}
