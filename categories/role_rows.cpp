/*
 * Carries the numbered-list edits over to a category's roles and a role's items, keeping the
 * shared selection in step. category() and role() look up their object on each call and may give
 * null; the edits rely on NumberedRows having tested Shown() first.
 */
#include "categories/role_rows.h"

#include <algorithm>

#include "core/velm_doc.h"

CFulfillmentCategory* RoleRows::category() const {
  return FindSelectedCategory<CFulfillmentArea>(doc_.GetAreaList(), selection_);
}

void RoleRows::Append(const std::string& text) {
  category()->NewRole().name = text;
  selection_.roleIndex = Count() - 1;
}

void RoleRows::Delete(int i) {
  category()->DeleteRole(i);
  selection_.roleIndex = -1;
}

int RoleRows::Renumber(int i, int number) {
  const auto& roles = category()->roles;
  // Remembered by pointer because indexes shift: with the role at index 1 chosen, moving the one
  // at index 2 to number 1 puts the chosen role at index 2.
  const CFulfillmentRole* chosen = category()->GetRole(selection_.roleIndex);
  category()->TrackRoleNumberMenu(i);
  const int moved = category()->ApplyRoleNumber(number);
  const auto found = std::find_if(roles.begin(), roles.end(), [&](const auto& role) { return role.get() == chosen; });
  selection_.roleIndex = chosen ? static_cast<int>(found - roles.begin()) : -1;
  return moved;
}

CFulfillmentRole* RoleItemRows::role() const {
  const CFulfillmentCategory* category = FindSelectedCategory<CFulfillmentArea>(doc_.GetAreaList(), selection_);
  return category ? category->GetRole(selection_.roleIndex) : nullptr;
}

int RoleItemRows::Renumber(int i, int number) {
  // ApplyRoleItemNumber is given no index, so the item has to be noted here first.
  role()->TrackRoleItemNumberMenu(i);
  return role()->ApplyRoleItemNumber(number);
}
