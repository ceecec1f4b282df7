// The Game Plan grid's right-click menus and their commands.
#include "core/command_ids.h"
#include "projects/game_plan_cells.h"
#include "projects/game_plan_grid.h"

namespace gp = velm::game_plan;
using Kind = velm::GamePlanRow::Kind;
using velm::GamePlanRow;
using velm::GridResult;
using velm::MenuItem;

namespace {

using CopyTo = CVELMProject::CopyTo;

// Each row serves twice: SectionMenu takes its text and weeks to build an entry, and RunCopy finds
// it again by command and hands its flags to the project. Wording and effect of a copy are
// therefore changed together, here.
struct SectionCopy {
  int command;
  const char* text;
  bool allSections;
  bool withNotes;
  CopyTo weeks;
};

// The order here is the order in the menu. Each of the two groups must begin with its plain
// next-week row, because SectionMenu sets a separator before those two commands.
constexpr SectionCopy kCopies[] = {
    {command::kCopySectionToNextWeek, "Copy this Section w/Actions to Next Week", false, false, CopyTo::NextWeek},
    {command::kCopySectionToAllWeeks, "Copy this Section w/Actions to All Weeks", false, false, CopyTo::AllOtherWeeks},
    {command::kCopySectionWithNotesToNextWeek, "Copy this Section w/Actions and Notes to Next Week", false, true,
     CopyTo::NextWeek},
    {command::kCopySectionWithNotesToAllWeeks, "Copy this Section w/Actions and Notes to All Weeks", false, true,
     CopyTo::AllOtherWeeks},
    {command::kCopyAllSectionsToNextWeek, "Copy All Sections w/Actions to Next Week", true, false, CopyTo::NextWeek},
    {command::kCopyAllSectionsToAllWeeks, "Copy All Sections w/Actions to All Weeks", true, false,
     CopyTo::AllOtherWeeks},
    {command::kCopyAllSectionsWithNotesToNextWeek, "Copy All Sections w/Actions and Notes to Next Week", true, true,
     CopyTo::NextWeek},
    {command::kCopyAllSectionsWithNotesToAllWeeks, "Copy All Sections w/Actions and Notes to All Weeks", true, true,
     CopyTo::AllOtherWeeks},
};

// A switch's two entries share its command; the one that would set the
// present value is greyed.
void AddWeekSwitch(std::vector<MenuItem>& items, int command, const std::string& what, bool fullWeek) {
  items.push_back(MenuItem::Separator());
  // RunCommand only flips the flag, whichever entry was chosen, so the greying is what keeps the
  // words true. On a full week "Show Work Week" alone can be picked, and the flip then gives the
  // work week.
  items.push_back(MenuItem::Command("Show Work Week for " + what, command, false, fullWeek));
  items.push_back(MenuItem::Command("Show Full Week for " + what, command, false, !fullWeek));
}

}  // namespace

velm::PopupMenu GamePlanGrid::SectionMenu(const CGamePlanSection& section) const {
  std::vector<MenuItem> items{MenuItem::Command("Delete Section", command::kDeleteGamePlanSection)};
  AddWeekSwitch(items, command::kSectionWeekSwitch, "this Section", section.fullWeek);
  AddWeekSwitch(items, command::kAllSectionsWeekSwitch, "All Sections", Plan()->fullWeek);
  const bool lastWeek = Project()->IsLastGamePlan();
  for (const SectionCopy& copy : kCopies) {
    if (copy.command == command::kCopySectionToNextWeek || copy.command == command::kCopyAllSectionsToNextWeek) {
      items.push_back(MenuItem::Separator());
    }
    // A copy to next week needs a week after this one, so in the last week those four entries are
    // greyed. The "All Weeks" entries stay on, as they do not depend on a following week.
    items.push_back(MenuItem::Command(copy.text, copy.command, false, copy.weeks == CopyTo::AllOtherWeeks || !lastWeek));
  }
  return {items};
}

velm::PopupMenu GamePlanGrid::LineMenu(const CGamePlanSection& section, const CGamePlanLine& line) const {
  std::vector<MenuItem> items{MenuItem::Command("Delete Action", command::kDeleteGamePlanAction)};
  AddWeekSwitch(items, command::kActionWeekSwitch, "this Action", line.fullWeek);
  AddWeekSwitch(items, command::kSectionWeekSwitch, "this Section", section.fullWeek);
  // Plan() is used without a test, so a caller must pass a section of the week that is shown.
  AddWeekSwitch(items, command::kAllSectionsWeekSwitch, "All Sections", Plan()->fullWeek);
  return {items};
}

// Menus open on the outline column alone; a cell elsewhere counts as having no row and gets none.
std::optional<velm::PopupMenu> GamePlanGrid::ContextMenu(const velm::GridCell& cell) const {
  const std::optional<GamePlanRow> row = cell.column == gp::kOutline ? RowOf(cell) : std::nullopt;
  if (!row) return std::nullopt;
  const CGamePlanSection* section = SectionOf(*row);
  if (row->kind == Kind::Section && section) return SectionMenu(*section);
  // A line that is found is taken to imply its section was found too, so the section is
  // dereferenced here without a test of its own.
  if (const CGamePlanLine* line = LineOf(*row)) return LineMenu(*section, *line);
  return std::nullopt;
}

// Copies leave the shown week as it is: nothing to show afresh.
void GamePlanGrid::RunCopy(const GamePlanRow& row, int command) {
  for (const SectionCopy& copy : kCopies) {
    if (copy.command != command) continue;
    // No section number stands for all sections. On a line row, row.section is the section that
    // holds the line.
    const std::optional<int> section = copy.allSections ? std::nullopt : std::optional<int>(row.section);
    Project()->CopyGamePlanSections(section, copy.withNotes, copy.weeks);
  }
}

// Applies the same column rule as ContextMenu, then carries out the command on the section or line
// of the row. An empty result means the shown week did not change and nothing is redrawn.
GridResult GamePlanGrid::RunCommand(const velm::GridCell& cell, int command) {
  const std::optional<GamePlanRow> row = cell.column == gp::kOutline ? RowOf(cell) : std::nullopt;
  // The kind has to be tested as well as the section, because a new-line row also carries a
  // section number but must take no command.
  CGamePlanSection* section = row && (row->kind == Kind::Section || row->kind == Kind::Line) ? SectionOf(*row)
                                                                                             : nullptr;
  if (!section) return {};
  // Null on a section row, which is why the two action commands below test it first.
  CGamePlanLine* line = LineOf(*row);
  switch (command) {
    case command::kDeleteGamePlanAction:
      if (!line) return {};
      section->RemoveLine(row->line);
      break;
    // Rows are removed by index, and the section and line pointers may be stale afterwards;
    // nothing past the switch may use them.
    case command::kDeleteGamePlanSection: Plan()->RemoveSection(row->section); break;
    case command::kActionWeekSwitch:
      if (!line) return {};
      // Goes through SetFullWeek rather than the field, so that the line's totals are measured
      // again with or without the weekend.
      line->SetFullWeek(!line->fullWeek);
      break;
    case command::kSectionWeekSwitch: section->SetFullWeek(!section->fullWeek); break;
    case command::kAllSectionsWeekSwitch: Plan()->SetFullWeek(!Plan()->fullWeek); break;
    // Everything else is tried as a copy; a command that is not in kCopies matches no row there
    // and does nothing.
    default: RunCopy(*row, command); return {};
  }
  return GridResult::Redraw(velm::Refresh::All);
}
