/*
 * Answers what can be printed for a screen, mostly by looking it up in the screen table.
 */
#include "shell/print_kinds.h"

#include "core/screen_ids.h"
#include "shell/screen_table.h"

int PrintScreenKind(int group, int screen) {
  const ScreenEntry* entry = FindScreen(group, screen);
  return entry ? entry->printKind : 0;
}

int PrintSectionKind(int group) { return SectionPrintingOf(group).kind; }

// Home never prints. A screen missing from the table counts as printable, although PrintScreenKind
// gives 0 for it.
bool CanPrintScreen(int group, int screen) {
  if (group == group::kHome) return false;
  const ScreenEntry* entry = FindScreen(group, screen);
  return !entry || entry->printScreen;
}

bool CanPrintSection(int group, int screen) {
  if (group == group::kHome) return false;
  const ScreenEntry* entry = FindScreen(group, screen);
  return !entry || entry->printSection;
}

int ZuviPrintOptionsMode(int group, int screen) {
  if (group != group::kZuvi) return 0;
  switch (screen) {
    // Professional and company screens share one mode.
    case screen::kZuviProfessional:
    case screen::kZuviCompany: return print_kind::kZuviProfessional;
    case screen::kZuviPersonal: return print_kind::kZuviPersonal;
    default: return 0;
  }
}
