/*
 * Keeps a block and its role outcome alike by writing an edit made on one side to the other.
 * OfBlock and OfOutcome find the pair from either end and give nullopt when the counterpart is not
 * found. The edited side is expected to hold its change already, since the methods here write to
 * the opposite one. The pair holds references, so it must not outlive the block, the outcome or
 * the action store.
 */
#include "core/linked_outcome.h"

#include "core/action.h"
#include "core/plan.h"
#include "core/week_page.h"

namespace {

// Copies a field from the edited side to the other.
template <class T>
void Copy(LinkedOutcome::Edited side, T& blockField, T& outcomeField) {
  if (side == LinkedOutcome::Edited::Block) {
    outcomeField = blockField;
  } else {
    blockField = outcomeField;
  }
}

}  // namespace

CRoleOutcome& LinkedOutcome::AddRoleFor(CWeekPage& week, std::int32_t blockId) {
  CRoleOutcome& outcome = week.AddRole().AddOutcome();
  outcome.linkedBlockId = blockId;
  // OfOutcome looks the id up only when this flag is set, so id and flag belong together.
  outcome.linked = true;
  return outcome;
}

std::optional<LinkedOutcome> LinkedOutcome::OfBlock(const CWeekPage& week, CVELMBlock& block, CActionStore& actions) {
  CRoleOutcome* outcome = week.FindRoleOutcomeByBlockId(block.id);
  if (!outcome) return std::nullopt;
  return LinkedOutcome(block, *outcome, actions);
}

std::optional<LinkedOutcome> LinkedOutcome::OfOutcome(CRoleOutcome& outcome, Plan& plan) {
  CVELMBlock* block = outcome.linked ? plan.blocks.FindBlock(outcome.linkedBlockId) : nullptr;
  if (!block) return std::nullopt;
  return LinkedOutcome(*block, outcome, plan.actions);
}

void LinkedOutcome::CopyTexts(Edited side) {
  Copy(side, block_.outcome, outcome_.text);
  Copy(side, block_.nickName, outcome_.nickName);
}

void LinkedOutcome::CopyPurpose(Edited side) { Copy(side, block_.purpose, outcome_.purpose); }

void LinkedOutcome::CopyDone(Edited side) { Copy(side, block_.accomplished, outcome_.done); }

void LinkedOutcome::AddAction(Edited side) {
  if (side == Edited::Block) {
    outcome_.AddAction();
  } else {
    block_.AddNewAction(actions_);
  }
}

void LinkedOutcome::RemoveActionAt(Edited side, int position) {
  if (side == Edited::Block) {
    outcome_.RemoveActionAt(position);
  } else {
    block_.RemoveAction(actions_, position);
  }
}

// Pairing is by position alone, so AddAction and RemoveActionAt must have followed each earlier
// change for the two actions to correspond. A position that either side lacks copies nothing.
void LinkedOutcome::CopyAction(Edited side, int position) {
  CAction* action = block_.GetAction(actions_, position);
  CRoleAction* roleAction = outcome_.GetActionAt(position);
  if (!action || !roleAction) return;
  Copy(side, action->text, roleAction->text);
  Copy(side, action->done, roleAction->done);
}

void LinkedOutcome::ApplyActionNumber(Edited side, int position, int commandId) {
  if (side == Edited::Block) {
    outcome_.ApplyNumber(position, commandId);
  } else {
    block_.ApplyActionNumber(actions_, position, commandId);
  }
}
