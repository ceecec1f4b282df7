#include "planners/capture_lists.h"

#include "core/plan.h"

int PageItemList::Count() const { return IsCaptures() ? page_.GetCaptureItemCount() : page_.GetCommItemCount(); }

CAction* PageItemList::Item(int i) const {
  return IsCaptures() ? page_.GetCaptureItem(plan_.actions, i) : page_.GetCommItem(plan_.actions, i);
}

std::optional<std::string> PageItemList::Text(int i) const {
  const CAction* item = Item(i);
  if (!item) return std::nullopt;
  return item->text;
}

bool PageItemList::IsFollowUp(int i) const { return !IsCaptures() && i >= 0 && i < page_.GetFollowUpCount(); }

ColorRef PageItemList::Color(int i) const { return IsFollowUp(i) ? kPaletteLightBlue : kPaletteWhite; }

bool PageItemList::Add(const std::string& text) {
  CAction* item = IsCaptures() ? page_.AddCaptureItem(plan_.actions) : page_.AddCommItem(plan_.actions);
  item->text = text;
  return true;
}

bool PageItemList::Remove(int i) {
  if (i < 0 || i >= Count() || IsFollowUp(i)) return false;
  if (IsCaptures()) {
    page_.RemoveCaptureItem(i);
  } else {
    page_.RemoveCommItem(i);
  }
  return true;
}

bool PageItemList::Change(int i, const std::string& text) {
  CAction* item = Item(i);
  if (!item || IsFollowUp(i)) return false;
  item->text = text;
  return true;
}

void PageItemList::AddAll(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Add(text);
}

int PageItemList::TrackMenu(velm::PopupMenuTracker& menus, velm::MenuPoint at, bool showNickNames,
                            velm::PalmCaptureSource* palm) const {
  return IsCaptures() ? page_.TrackCaptureMenu(plan_, menus, at, showNickNames, palm)
                      : page_.TrackCommMenu(plan_, menus, at, showNickNames, page_.IsWeekly(), palm);
}

void PageItemList::ApplyRowCommand(const std::vector<int>& rows, int commandId) {
  if (IsCaptures()) {
    page_.ApplyCaptureCommand(plan_, rows, commandId);
  } else {
    page_.ApplyCommCommand(plan_, rows, commandId);
  }
}

int ScheduledOutline::SectionCount() const { return page_.GetScheduledBlockCount(plan_); }

int ScheduledOutline::ItemCount(int s) const {
  return page_.GetScheduledBlock(plan_, s) ? 1 + page_.GetScheduledActionCount(plan_, s) : 0;
}

std::optional<std::string> ScheduledOutline::Text(int s, int i) const {
  if (i == 0) {
    const CVELMBlock* block = page_.GetScheduledBlock(plan_, s);
    return block ? std::optional(block->outcome) : std::nullopt;
  }
  const CAction* action = page_.GetScheduledAction(plan_, s, i - 1);
  return action ? std::optional(action->text) : std::nullopt;
}

ColorRef ScheduledOutline::Color(int i) { return i == 0 ? kPalettePaleYellow : kPaletteLightBlue; }

bool ScheduledOutline::RunScheduler(int s, velm::BlockSchedulerDialog& dialog) {
  return page_.RunBlockScheduler(plan_, dialog, s);
}

std::vector<const CVELMBlock*> OpenIndexBlocks(const CPlannerPage& page) {
  std::vector<const CVELMBlock*> open;
  for (int i = 0; i < page.GetBlockCount(); ++i) {
    const CVELMBlock* block = page.GetBlock(i);
    if (block && !block->accomplished) open.push_back(block);
  }
  return open;
}

std::string ShownOutcome(const CVELMBlock& block, bool showNickNames) {
  return showNickNames ? block.nickName : block.outcome;
}

velm::MenuItem NickNamesMenuItem(bool showNickNames) {
  return velm::MenuItem::Command(showNickNames ? "View Outcome by Full Text" : "View Outcome by Nick Name",
                                 kNickNamesCommand);
}
