#include "planners/master_plan.h"

#include "core/duration_format.h"
#include "core/plan.h"
#include "core/text_prefix.h"

namespace {

constexpr const char* kSendToPalm = "Send All VELM Blocks to Palm III(TM) Organizer";

}  // namespace

int MasterPlan::SectionCount(bool printing) const { return page_.GetBlockCount() + (printing ? 0 : 1); }

int MasterPlan::ItemCount(int s, PlanColumn column, bool printing) const {
  if (column == PlanColumn::Outcome || column == PlanColumn::Purpose) return 1;
  const int actions = Block(s) ? page_.GetActionCount(s) : 0;
  return 1 + actions + (printing ? 0 : 1);
}

CVELMBlock* MasterPlan::Block(int s) const { return s >= 0 && s < page_.GetBlockCount() ? page_.GetBlock(s) : nullptr; }

CAction* MasterPlan::Action(int s, int i) const {
  if (i < 1 || !Block(s) || i > page_.GetActionCount(s)) return nullptr;
  return page_.GetAction(s, i - 1);
}

std::optional<std::string> MasterPlan::Text(int s, PlanColumn column, int i, const Display& display,
                                            bool forEdit) const {
  const CVELMBlock* block = Block(s);
  const CAction* action = Action(s, i);
  const bool blockRow = i == 0;
  if (!block && column != PlanColumn::Number) return std::nullopt;
  const auto marked = [&](int j, const std::string& text) {
    return display.indicators && !forEdit && IsLinked(s, j) ? LinkMark() + text : text;
  };
  switch (column) {
    case PlanColumn::Leverage:
      if (blockRow) return block->leverage;
      return action ? std::optional(action->leverage) : std::nullopt;
    case PlanColumn::ByWhen: {
      const bool hasDate = blockRow ? block->hasDate : action && action->hasDate;
      if (!blockRow && !action) return std::nullopt;
      const velm::Time date = blockRow ? block->byWhen : action->byWhen;
      return hasDate ? std::to_string(velm::ToLocal(date).day) : std::string();
    }
    case PlanColumn::Duration:
      if (blockRow) return page_.FormatBlockDuration(s);
      return action ? std::optional(page_.FormatActionDuration(s, i - 1)) : std::nullopt;
    case PlanColumn::Number:
      if (!block) return std::string();
      if (blockRow) return page_.FormatBlockNumber(s);
      return action ? page_.FormatActionNumber(s, i - 1) : std::string();
    case PlanColumn::Action:
      if (blockRow || !action) return std::nullopt;
      return marked(i - 1, action->text);
    case PlanColumn::Outcome:
      return marked(-1, display.showNickNames ? block->nickName : block->outcome);
    case PlanColumn::Purpose: return block->purpose;
    default: return std::nullopt;
  }
}

bool MasterPlan::Check(int s, PlanColumn column, int i) const {
  const CVELMBlock* block = Block(s);
  if (!block) return false;
  if (i == 0) return column == PlanColumn::Done ? block->accomplished : column == PlanColumn::P && block->pFlag;
  const CAction* action = Action(s, i);
  if (!action) return false;
  return column == PlanColumn::Done ? action->done : column == PlanColumn::P && action->pFlag;
}

bool MasterPlan::Enabled(int s, PlanColumn column, int i) const {
  if (column == PlanColumn::Edge) return false;
  const CVELMBlock* block = Block(s);
  if (block && block->accomplished) return column == PlanColumn::Done && i == 0;
  if (i == 0) return column != PlanColumn::Action;
  const CAction* action = Action(s, i);
  if (action && action->done) return column == PlanColumn::Done;
  return true;
}

ColorRef MasterPlan::Color(int s, PlanColumn column, int i) const {
  if (column == PlanColumn::Edge) return kPaletteBlack;
  const CVELMBlock* block = Block(s);
  if (block && block->accomplished) return kPaletteGrey;
  if (i == 0) return column == PlanColumn::Action ? kPaletteDarkGrey : kPalettePaleYellow;
  if (!block) return kPaletteWhite;
  const CAction* action = Action(s, i);
  if (action && action->done) return kPaletteGrey;
  return page_.IsScheduledBlock(s) ? kPaletteLightBlue : kPaletteWhite;
}

MasterPlan::Refusal MasterPlan::RowRefusal(int s, int i) const {
  if (!Block(s)) return Refusal::NeedsOutcome;
  if (i > 0 && !Action(s, i)) return Refusal::NeedsAction;
  return Refusal::None;
}

CVELMBlock* MasterPlan::AddBlock() {
  CVELMBlock* block = page_.AddNewBlock(plan_);
  BlockAdded(*block);
  return block;
}

CVELMBlock& MasterPlan::EnsureBlock(int s) {
  CVELMBlock* block = Block(s);
  return block ? *block : *AddBlock();
}

MasterPlan::Change MasterPlan::EndEdit(int s, PlanColumn column, int i, const std::string& text,
                                       const Display& display) {
  Change change = Change::Cell;
  CVELMBlock* block = Block(s);
  if (!block) {
    if (text.empty()) return Change::None;
    block = AddBlock();
    change = Change::All;
  }
  if (i > 0) {
    CAction* action = Action(s, i);
    if (!action) {
      if (text.empty()) return change == Change::All ? change : Change::None;
      action = page_.AddNewAction(plan_, s);
      ActionAdded(*block);
      change = Change::All;
    }
    if (!action) return change;
    const int position = page_.GetActionPos(s, i - 1);
    if (column == PlanColumn::Leverage) {
      action->leverage = text;
    } else if (column == PlanColumn::Action && text.empty()) {
      page_.RemoveAction(plan_, s, i - 1);
      ActionRemoved(*block, position);
      return Change::All;
    } else if (column == PlanColumn::Action) {
      action->text = text;
      ActionChanged(*block, position);
    }
    return change;
  }
  switch (column) {
    case PlanColumn::Leverage: block->leverage = text; break;
    case PlanColumn::Outcome:
      if (display.showNickNames) {
        block->nickName = text;
        if (block->outcome.empty()) block->outcome = text;
      } else {
        block->outcome = text;
        if (block->nickName.empty()) block->nickName = velm::DefaultNickName(text);
      }
      BlockOutcomeChanged(*block);
      break;
    case PlanColumn::Purpose:
      block->purpose = text;
      BlockPurposeChanged(*block);
      break;
    default: break;
  }
  return change;
}

bool MasterPlan::Toggle(int s, PlanColumn column, int i) {
  CVELMBlock* block = Block(s);
  if (!block) return false;
  if (i == 0) {
    if (column == PlanColumn::P) {
      block->pFlag = !block->pFlag;
      return false;
    }
    block->accomplished = !block->accomplished;
    BlockDoneChanged(*block);
    return block->accomplished;
  }
  CAction* action = Action(s, i);
  if (!action) return false;
  if (column == PlanColumn::P) {
    action->pFlag = !action->pFlag;
    return false;
  }
  action->done = !action->done;
  ActionChanged(*block, page_.GetActionPos(s, i - 1));
  return action->done;
}

bool MasterPlan::EditDuration(int s, int i, velm::DurationDialog& dialog) {
  if (RowRefusal(s, i) != Refusal::None) return false;
  return i == 0 ? page_.EditBlockDuration(plan_, dialog, s) : page_.EditActionDuration(plan_, dialog, s, i - 1);
}

bool MasterPlan::EditByWhen(int s, int i, velm::ByWhenDialog& dialog) {
  if (RowRefusal(s, i) != Refusal::None) return false;
  return i == 0 ? Block(s)->EditByWhen(dialog) : Action(s, i)->EditByWhen(dialog);
}

int MasterPlan::TrackNumberMenu(int s, int i, velm::PopupMenuTracker& menus, velm::MenuPoint at) {
  if (RowRefusal(s, i) != Refusal::None) return 0;
  if (i == 0) return page_.TrackBlockNumberMenu(s, menus, at);
  return Block(s)->TrackActionNumberMenu(plan_.actions, menus, page_.GetActionPos(s, i - 1), at);
}

void MasterPlan::ApplyNumber(int s, int i, int commandId) {
  if (RowRefusal(s, i) != Refusal::None) return;
  if (i == 0) {
    page_.ApplyBlockNumber(plan_, commandId);
    return;
  }
  CVELMBlock& block = *Block(s);
  const int position = block.menuActionIndex;
  block.ApplyActionNumber(plan_.actions, commandId);
  page_.RebuildIndex(plan_);
  ActionNumberApplied(block, position, commandId);
}

MasterPlan::Totals MasterPlan::PageTotals() const {
  Totals totals;
  for (int s = 0; s < page_.GetBlockCount(); ++s) {
    for (int j = 0; j < page_.GetActionCount(s); ++j) {
      const CAction* action = page_.GetAction(s, j);
      if (!action) continue;
      const velm::TimeSpan duration = page_.GetActionDuration(s, j);
      totals.estimated += duration;
      if (action->must) totals.must += duration;
    }
  }
  return totals;
}

MasterPlan::Totals MasterPlan::BlockTotals(int s) const {
  Totals totals;
  const CVELMBlock* block = Block(s);
  if (!block) return totals;
  for (int k = 0; k < block->GetActionCount(); ++k) {
    const CAction* action = block->GetAction(plan_.actions, k);
    if (!action) continue;
    totals.estimated += action->defaultDuration;
    if (action->must) totals.must += action->defaultDuration;
  }
  return totals;
}

std::string MasterPlan::EstimatedText(const Totals& totals) {
  return "Total Est. Time: " + velm::FormatDurationParts(totals.estimated);
}

std::string MasterPlan::MustText(const Totals& totals) {
  return "Total Must Time: " + velm::FormatDurationParts(totals.must);
}

std::string MasterPlan::TotalsText(const Totals& totals) { return EstimatedText(totals) + "     " + MustText(totals); }

velm::PopupMenu MasterPlan::ContextMenu(int s, PlanColumn column, int i, const Display& display, bool palmUser,
                                        const std::vector<std::string>& palmCategories) const {
  using velm::MenuItem;
  velm::PopupMenu menu;
  auto& items = menu.items;
  AddLeadingEntries(items, i);
  items.push_back(MenuItem::Command("&Move VELM Block...", kMoveBlock, false, !page_.IsScheduledBlock(s)));
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command("&Delete VELM Block", kDeleteBlock));
  items.push_back(MenuItem::Command("Delete &Action", kDeleteAction, false, Action(s, i) != nullptr));
  if (column == PlanColumn::Outcome) {
    items.push_back(MenuItem::Separator());
    items.push_back(MenuItem::Command("&Export VELM Block", kExportBlock));
    items.push_back(MenuItem::Command(display.indicators ? "Hide Indicators" : "Show Indicators", kIndicators));
    items.push_back(NickNamesMenuItem(display.showNickNames));
    items.push_back(MenuItem::Separator());
    const int outcomes = plan_.outcomeLists.GetCount(-1, -1);
    if (outcomes == 0) items.push_back(MenuItem::Command("<No Outcomes>", 0, false, false));
    for (int k = 0; k < std::min(outcomes, kListedOutcomes); ++k) {
      items.push_back(MenuItem::Command(velm::ShortenedPlain(plan_.outcomeLists.GetText(k, -1, -1), kMenuTextLength),
                                        kFirstOutcome + k));
    }
    if (outcomes > kListedOutcomes) {
      items.push_back(MenuItem::Separator());
      items.push_back(MenuItem::Command("More Outcomes...", kMoreOutcomes));
    }
    items.push_back(MenuItem::Separator());
    items.push_back(MenuItem::Command("Create/Edit Outcome List...", kOutcomeList));
  }
  if (column == PlanColumn::Purpose) {
    items.push_back(MenuItem::Separator());
    const int purposes = plan_.purposes.GetCount();
    if (purposes == 0) items.push_back(MenuItem::Command("<No Purposes>", 0, false, false));
    for (int k = 0; k < std::min(purposes, kListedPurposes); ++k) {
      items.push_back(
          MenuItem::Command(velm::ShortenedPlain(plan_.purposes.GetPurpose(k), kMenuTextLength), kFirstPurpose + k));
    }
    if (purposes > kListedPurposes) {
      items.push_back(MenuItem::Separator());
      items.push_back(MenuItem::Command("More Purposes...", kMorePurposes));
    }
    items.push_back(MenuItem::Separator());
    items.push_back(MenuItem::Command("Create/Edit Purpose List...", kPurposeList));
  }
  if (palmUser) {
    items.push_back(MenuItem::Separator());
    std::vector<MenuItem> categories{MenuItem::Command("Unfiled", kPalmUnfiled)};
    for (std::size_t n = 0; n < palmCategories.size(); ++n) {
      categories.push_back(MenuItem::Command(palmCategories[n], kPalmUnfiled + 1 + static_cast<int>(n)));
    }
    items.push_back(MenuItem::Popup(kSendToPalm, std::move(categories)));
  }
  return menu;
}

// The empty section has nothing to move: a move never makes a block.
bool MasterPlan::MoveBlock(int s, velm::MoveBlockDialog& dialog, velm::ProjectBlockTarget& projects) {
  if (!Block(s)) return false;
  return page_.MoveBlock(plan_, dialog, s, &projects);
}

void MasterPlan::DeleteBlock(int s) {
  CVELMBlock* block = Block(s);
  if (!block) return;
  BlockRemoving(*block);
  page_.RemoveBlock(plan_, s);
}

void MasterPlan::DeleteAction(int s, int i) {
  CVELMBlock* block = Block(s);
  if (!block || !Action(s, i)) return;
  const int position = page_.GetActionPos(s, i - 1);
  page_.RemoveAction(plan_, s, i - 1);
  ActionRemoved(*block, position);
}

void MasterPlan::SetOutcome(int s, const std::string& text) {
  CVELMBlock& block = EnsureBlock(s);
  block.outcome = text;
  block.nickName = velm::DefaultNickName(text);
  BlockOutcomeChanged(block);
}

void MasterPlan::SetPurpose(int s, const std::string& text) {
  CVELMBlock& block = EnsureBlock(s);
  block.purpose = text;
  BlockPurposeChanged(block);
}

std::vector<std::optional<velm::palm::MemoBlock>> MasterPlan::MemoBlocks() const {
  std::vector<std::optional<velm::palm::MemoBlock>> blocks;
  for (int s = 0; s < page_.GetBlockCount(); ++s) {
    const CVELMBlock* block = page_.GetBlock(s);
    if (!block) {
      blocks.emplace_back();
      continue;
    }
    velm::palm::MemoBlock memo{page_.FormatBlockNumber(s), block->nickName, block->purpose, {}};
    for (int j = 0; j < block->GetActionCount(); ++j) {
      const CAction* action = page_.GetAction(s, j);
      memo.actions.push_back(action ? std::optional(action->text) : std::nullopt);
    }
    blocks.push_back(std::move(memo));
  }
  return blocks;
}
