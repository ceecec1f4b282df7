// The week page's operations that carry work on: capture commands with the
// week's roles, and what goes to the next week.
#include <string_view>

#include "core/capture_commands.h"
#include "core/linked_outcome.h"
#include "core/plan.h"
#include "core/text_prefix.h"
#include "core/week_page.h"

namespace {

// On its own line after the text of whatever has gone to the next week.
constexpr std::string_view kSentMarker = "\n (Sent to Next Week)";

// Appends the marker at every call, so the callers check sentToNextWeek first and mark an outcome
// once.
void MarkSent(CRoleOutcome& outcome) {
  outcome.text += kSentMarker;
  outcome.nickName += kSentMarker;
  outcome.sentToNextWeek = true;
}

// Leaves out the number, the linked block id and the sent flag, which belong to the outcome in its
// own week. It must run before MarkSent, or the marker would be copied with the text.
void CopyOutcomeFields(const CRoleOutcome& from, CRoleOutcome& to) {
  to.reservedInt2 = from.reservedInt2;
  to.reservedInt3 = from.reservedInt3;
  to.done = from.done;
  to.must = from.must;
  to.linked = from.linked;
  to.text = from.text;
  to.nickName = from.nickName;
  to.purpose = from.purpose;
}

// A linked outcome's done actions stay behind, as its block's do.
void CopyOutcomeActions(const CRoleOutcome& from, CRoleOutcome& to) {
  for (const auto& action : from.actions) {
    if (from.linked && action->done) continue;
    CRoleAction& copy = to.AddAction();
    copy.reservedInt1 = action->reservedInt1;
    copy.reservedInt2 = action->reservedInt2;
    copy.reservedInt3 = action->reservedInt3;
    copy.text = action->text;
    copy.date = action->date;
    copy.must = action->must;
    copy.number = action->number;
  }
}

// The block's plan goes on in a new block: its texts and flags and its open
// actions, not its number, schedule or sent flag.
void CopyBlockForNextWeek(Plan& plan, CVELMBlock& from, CVELMBlock& to) {
  to.cleared = from.cleared;
  to.hasDate = from.hasDate;
  to.keyResult = from.keyResult;
  to.accomplished = from.accomplished;
  to.must = from.must;
  to.byWhen = from.byWhen;
  to.defaultDuration = from.defaultDuration;
  to.leverage = from.leverage;
  to.outcome = from.outcome;
  to.nickName = from.nickName;
  to.numberedNickLabel = from.numberedNickLabel;
  to.numberedFullLabel = from.numberedFullLabel;
  to.purpose = from.purpose;
  to.resources = from.resources;
  to.role = from.role;
  to.projectId = from.projectId;
  // Marked after the copying above, so the new block's texts stay free of the marker.
  from.sentToNextWeek = true;
  from.outcome += kSentMarker;
  from.nickName += kSentMarker;
  from.numberedFullLabel += kSentMarker;
  for (int k = 0; k < from.GetActionCount(); ++k) {
    const CAction* action = from.GetAction(plan.actions, k);
    // Missing actions are passed over, and done ones stay with the old block.
    if (!action || action->done) continue;
    CAction& copy = *to.AddNewAction(plan.actions);
    copy.hasDate = action->hasDate;
    copy.must = action->must;
    copy.text = action->text;
    copy.byWhen = action->byWhen;
    copy.defaultDuration = action->defaultDuration;
    copy.leverage = action->leverage;
    copy.resources = action->resources;
    copy.number = action->number;
  }
}

}  // namespace

void CWeekPage::ApplyCaptureCommand(Plan& plan, const std::vector<int>& selection, int commandId) {
  RunRoleCaptureCommand(plan, captureItems_, selection, commandId, true);
}

void CWeekPage::ApplyCommCommand(Plan& plan, const std::vector<int>& selection, int commandId) {
  RunRoleCaptureCommand(plan, CommListIds(), selection, commandId, false);
}

// The rows in selection index the list as it was when the command began; shown is taken by value,
// so changes to the page's own list during the loop do not shift them. An item counts as handled
// only when its branch did its work, and the handled items are removed together at the end.
void CWeekPage::RunRoleCaptureCommand(Plan& plan, velm::IdList shown, const std::vector<int>& selection,
                                      int commandId, bool captureList) {
  const velm::Time date = GetDate();
  const int n = GetOrderCount();
  // Counts m down over the unlinked outcomes in role order. With n = 4 order entries, entry 5
  // gives m = 1, the second unlinked outcome; past the last one the result is null.
  const auto unlinkedOutcome = [this](int m) -> CRoleOutcome* {
    for (const auto& role : roles_) {
      for (const auto& outcome : role->outcomes) {
        if (!outcome->linked && m-- == 0) return outcome.get();
      }
    }
    return nullptr;
  };
  for (const int row : selection) {
    if (row < 0 || row >= static_cast<int>(shown.size())) continue;
    CAction* item = plan.actions.FindById(shown[row]);
    if (!item) continue;
    if (commandId == command::kMoveCaptures) {
      // Only captures can be moved this way; an item of the other list stays unhandled.
      if (!captureList) continue;
      velm::DoCaptureCommand(plan, item, &blockOrder_, commandId, true, &date, -1);
    } else if (commandId == command::kNewOutcomes) {
      velm::DoCaptureCommand(plan, item, &blockOrder_, commandId, true, &date, -1);
      // The last order entry is read as the new block's, so this must directly follow the command
      // that adds it.
      CRoleOutcome& outcome = LinkedOutcome::AddRoleFor(*this, blockOrder_.back());
      outcome.text = item->text;
      outcome.nickName = velm::DefaultNickName(item->text);
    } else if (const int entry = velm::NewActionEntry(commandId); entry >= 0 && entry < n) {
      // An item that names no block stays in its list.
      const CVELMBlock* block = GetOrderBlock(plan.blocks, entry);
      if (!block) continue;
      // From either list an action joins a block scheduled here for the whole week.
      velm::DoCaptureCommand(plan, item, &blockOrder_, commandId, true, &date, -1);
      // The outcome is found by its block id, even when it is no longer linked.
      if (CRoleOutcome* outcome = FindRoleOutcomeByBlockId(block->id)) outcome->AddAction().text = item->text;
    } else if (entry >= n) {
      CRoleOutcome* outcome = unlinkedOutcome(entry - n);
      if (!outcome) continue;
      outcome->AddAction().text = item->text;
    } else {
      continue;
    }
    item->handled = true;
  }
  RemoveHandledItems(plan.actions, !captureList);
  RebuildIndex(plan);
}

// Creates the page when it is missing. Pages are held by pointer, so inserting one leaves
// references to this week valid.
CWeekPage& CWeekPage::GetNextWeek(Plan& plan) const { return plan.weeks.FindOrCreateWeek(velm::AddDays(GetDate(), 7)); }

// Called on the receiving week, while source belongs to the sending one and is changed too: an
// outcome that is copied is marked as sent, so a second call skips it.
CWeekRole& CWeekPage::AddCopyOfRole(Plan& plan, CWeekRole* source) {
  CWeekRole& role = AddRole();
  if (!source) return role;
  role.title = source->title;
  for (const auto& sent : source->outcomes) {
    if (sent->sentToNextWeek || (sent->linked && sent->done)) continue;
    CVELMBlock* copiedBlock = nullptr;
    if (CVELMBlock* block = sent->linked ? plan.blocks.FindBlock(sent->linkedBlockId) : nullptr) {
      // The block is copied first because the outcome's copy needs its new id.
      copiedBlock = AddNewBlock(plan);
      CopyBlockForNextWeek(plan, *block, *copiedBlock);
    }
    CRoleOutcome& copy = role.AddOutcome();
    copy.linkedBlockId = copiedBlock ? copiedBlock->id : -1;
    CopyOutcomeFields(*sent, copy);
    MarkSent(*sent);
    CopyOutcomeActions(*sent, copy);
  }
  RebuildIndex(plan);
  return role;
}

void CWeekPage::CopyRolesToNextWeek(Plan& plan) {
  CWeekPage& next = GetNextWeek(plan);
  for (int i = 0; i < GetRoleCount(); ++i) next.AddCopyOfRole(plan, roles_[i].get());
}

void CWeekPage::MoveUncompletedToNextWeek(Plan& plan) {
  CWeekPage& next = GetNextWeek(plan);
  RebuildIndex(plan);
  // i advances only past a block that stays. When block 1 of 0 to 2 is removed, the former block 2
  // stands at 1 and is looked at next.
  for (int i = 0; i < GetBlockCount();) {
    CVELMBlock& block = *GetBlock(i);
    if (IsScheduledBlock(i) || block.accomplished || block.sentToNextWeek) {
      ++i;
      continue;
    }
    block.pFlag = false;
    // Goes backwards, so that a removal does not shift the positions still to be visited.
    for (int k = block.GetActionCount() - 1; k >= 0; --k) {
      const CAction* action = block.GetAction(plan.actions, k);
      if (action && action->done) block.RemoveAction(plan.actions, k);
    }
    for (int k = 0; k < block.GetActionCount(); ++k) {
      if (CAction* action = block.GetAction(plan.actions, k)) action->pFlag = false;
    }
    RemoveBlock(plan, i);
    // The block itself moves and keeps its id, unlike in AddCopyOfRole, which makes a new block.
    next.AppendOrderEntry(block.id);
    CRoleOutcome* outcome = FindRoleOutcomeByBlockId(block.id);
    if (!outcome || outcome->done || outcome->sentToNextWeek) continue;
    // Without a source this adds an empty role, so an outcome that goes on gets an untitled role
    // of its own.
    CRoleOutcome& copy = next.AddCopyOfRole(plan, nullptr).AddOutcome();
    if (outcome->linked) copy.linkedBlockId = block.id;
    CopyOutcomeFields(*outcome, copy);
    MarkSent(*outcome);
    CopyOutcomeActions(*outcome, copy);
  }
}

// Clears only the flag; the block id stays, so FindRoleOutcomeByBlockId still finds the outcome.
void CWeekPage::BeforeBlockLeaves(const CVELMBlock& block) {
  if (CRoleOutcome* outcome = FindRoleOutcomeByBlockId(block.id)) outcome->linked = false;
}
