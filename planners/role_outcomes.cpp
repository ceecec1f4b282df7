/*
 * Edits the outcomes of a week's roles and passes the changes on to their linked blocks.
 * RoleToEdit and OutcomeToEdit supply the row to write to, making it when a text was typed into an
 * empty one. The setters write the outcome first and then ask for its link, which copies from the
 * outcome's side; without a link the edit ends there.
 */
#include "planners/role_outcomes.h"

#include <string_view>

#include "core/linked_outcome.h"
#include "core/plan.h"
#include "core/text_prefix.h"

namespace velm {
namespace {
constexpr auto kFromOutcome = LinkedOutcome::Edited::Outcome;
// Shown before a linked outcome while the grid's indicators are on.
constexpr std::string_view kLinkedOutcomeMark = "(C) ";

void CopyTextsToBlock(Plan& plan, CRoleOutcome& outcome) {
  if (auto link = LinkedOutcome::OfOutcome(outcome, plan)) link->CopyTexts(kFromOutcome);
}
}  // namespace

// added is set here but never cleared, so the caller must start it at false; one flag can then
// serve this call and OutcomeToEdit.
CWeekRole* RoleToEdit(CWeekPage& week, int s, const std::string& text, bool& added) {
  if (CWeekRole* role = week.GetRoleAt(s)) return role;
  if (text.empty()) return nullptr;
  added = true;
  return &week.AddRole();
}

CRoleOutcome* OutcomeToEdit(CWeekRole& role, int k, const std::string& text, bool& added) {
  if (CRoleOutcome* outcome = role.GetOutcomeAt(k)) return outcome;
  if (text.empty()) return nullptr;
  added = true;
  return &role.AddOutcome();
}

std::string ShownRoleOutcome(const CRoleOutcome& outcome, bool showNickNames, bool indicators) {
  const std::string& text = showNickNames ? outcome.nickName : outcome.text;
  return indicators && outcome.linked ? std::string(kLinkedOutcomeMark) + text : text;
}

void TypeRoleOutcome(Plan& plan, CRoleOutcome& outcome, const std::string& text, bool showNickNames) {
  if (showNickNames) {
    outcome.nickName = text;
    // The outcome text takes the typed nick name in full, while the other branch derives the nick
    // name through DefaultNickName.
    if (outcome.text.empty()) outcome.text = text;
  } else {
    outcome.text = text;
    if (outcome.nickName.empty()) outcome.nickName = DefaultNickName(text);
  }
  CopyTextsToBlock(plan, outcome);
}

void PickRoleOutcome(Plan& plan, CRoleOutcome& outcome, const std::string& text, bool renewNickName) {
  outcome.text = text;
  if (renewNickName) outcome.nickName = DefaultNickName(text);
  CopyTextsToBlock(plan, outcome);
}

void SetRolePurpose(Plan& plan, CRoleOutcome& outcome, const std::string& text) {
  outcome.purpose = text;
  if (auto link = LinkedOutcome::OfOutcome(outcome, plan)) link->CopyPurpose(kFromOutcome);
}

void DeleteRoleOutcome(Plan& plan, CWeekPage& week, int r, int k) {
  CWeekRole* role = week.GetRoleAt(r);
  const CRoleOutcome* outcome = role ? role->GetOutcomeAt(k) : nullptr;
  if (!outcome) return;
  if (outcome->linked) {
    // The block id has to be read before RemoveOutcomeAt, whose returned owner is dropped at once
    // and takes the outcome with it.
    week.RemoveOrderEntry(outcome->linkedBlockId);
    week.RebuildIndex(plan);
  }
  role->RemoveOutcomeAt(k);
  if (role->title.empty() && role->outcomes.empty()) week.RemoveRoleAt(r);
}

}  // namespace velm
