#pragma once

#include <string>

class CWeekPage;
struct CRoleOutcome;
struct CWeekRole;
struct Plan;

// What both Roles screens do to a week's role outcomes. A linked outcome
// stands for a block of the week: every edit made here reaches the block.
namespace velm {

// Role s, or a new one for a text typed into the empty section; `added`
// is set then. Null for an empty text there.
CWeekRole* RoleToEdit(CWeekPage& week, int s, const std::string& text, bool& added);
// The same for outcome k of a role and the row for a new outcome.
CRoleOutcome* OutcomeToEdit(CWeekRole& role, int k, const std::string& text, bool& added);

// The nick name or the outcome text, marked when linked and indicators are on.
std::string ShownRoleOutcome(const CRoleOutcome& outcome, bool showNickNames, bool indicators);

// A text typed over the shown one: it becomes the nick name (and the
// outcome text while that is empty) or the outcome text (and the nick name,
// its first 50 plain characters, while that is empty).
void TypeRoleOutcome(Plan& plan, CRoleOutcome& outcome, const std::string& text, bool showNickNames);
// An outcome picked from a list: its text, and a new nick name unless the
// old one is kept.
void PickRoleOutcome(Plan& plan, CRoleOutcome& outcome, const std::string& text, bool renewNickName);
void SetRolePurpose(Plan& plan, CRoleOutcome& outcome, const std::string& text);

// Outcome k of role r goes, its block leaving the week's plan (the record
// stays in the block list); a role left untitled and empty goes too.
void DeleteRoleOutcome(Plan& plan, CWeekPage& week, int r, int k);

}  // namespace velm
