#pragma once

#include <string>
#include <string_view>

class CWeekPage;
struct CRoleOutcome;
struct Plan;

// What both Roles screens do to a week's role outcomes. A linked outcome
// stands for a block of the week: every edit made here reaches the block.

// Shown before a linked outcome while the grid's indicators are on.
inline constexpr std::string_view kLinkedOutcomeMark = "(C) ";

// The nick name or the outcome text, marked when linked and indicators are on.
std::string ShownRoleOutcome(const CRoleOutcome& outcome, bool showNickNames, bool indicators);

// A text typed over the shown one: it becomes the nick name (and the
// outcome text while that is empty) or the outcome text (and the nick name,
// its first 50 plain characters, while that is empty).
void TypeRoleOutcome(Plan& plan, CRoleOutcome& outcome, const std::string& text, bool showNickNames);
void SetRolePurpose(Plan& plan, CRoleOutcome& outcome, const std::string& text);

// Outcome k of role r goes, its block leaving the week's plan (the record
// stays in the block list); a role left untitled and empty goes too.
void DeleteRoleOutcome(Plan& plan, CWeekPage& week, int r, int k);
