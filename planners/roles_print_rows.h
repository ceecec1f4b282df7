#pragma once

#include <optional>
#include <string>

#include "core/palette_colors.h"

class CWeekPage;
struct CRoleOutcome;
struct CWeekRole;

// The printed form of the week's roles: one section per outcome, its role's
// title beside it, and one empty section for a role without outcomes.
// Columns: role, outcome number, outcome, action number, action, purpose.
class RolesPrintRows {
 public:
  static constexpr int kColumns = 6;

  explicit RolesPrintRows(const CWeekPage& week) : week_(week) {}

  int SectionCount() const;
  int ItemCount(int s, int c) const;
  std::optional<std::string> Text(int s, int c, int i, bool showNickNames) const;
  ColorRef Color(int s, int c, int i) const;

 private:
  struct Located {
    const CWeekRole* role = nullptr;
    const CRoleOutcome* outcome = nullptr;
  };
  Located Locate(int s) const;

  const CWeekPage& week_;
};
