#pragma once

#include <optional>
#include <string>

#include "core/palette_colors.h"
#include "planners/role_outcomes.h"

class CWeekPage;
struct CWeekRole;
struct Plan;

// What the Roles Capture grid shows and does over a week's roles: a section
// per role, each title beside its outcomes, one row each; on screen one more
// row for a new outcome and one more section for a new role. Clearing a
// text keeps the role or outcome; linked outcomes keep their blocks in step.
class RolesWithOutcomes {
 public:
  static constexpr int kRoleColumn = 0;
  static constexpr int kOutcomeColumn = 1;
  enum class Change { None, Cell, All };

  RolesWithOutcomes(Plan& plan, CWeekPage& week) : plan_(plan), week_(week) {}

  int SectionCount(bool printing) const;
  CWeekRole* Role(int s) const;
  int ItemCount(int s, int c, bool printing) const;
  // The shown text, also for editing, less the "(C) " mark then.
  std::optional<std::string> Text(int s, int c, int i, const RolesDisplay& display, bool forEdit) const;
  ColorRef Color(int s, int c, int i) const;
  bool Enabled(int s, int c, int i) const;
  Change EndEdit(int s, int c, int i, const std::string& text, bool showNickNames);

 private:
  Plan& plan_;
  CWeekPage& week_;
};
