/*
 * Builds the pop-up for a must outcome and carries out its two create commands. Both ask the user
 * through a dialog first, mark the must outcome after the new project or block exists, and return
 * the screen to go to, or nothing when none was made. The assign entries use computed command ids,
 * which AssignCommand and AssignEntry translate to and from list positions.
 */
#include "categories/must_outcome_commands.h"

#include "core/block_placement.h"
#include "core/command_run.h"
#include "core/command_ids.h"
#include "core/plan.h"
#include "core/text_prefix.h"
#include "platform/rtf_to_plain.h"

using velm::MenuItem;

namespace must_outcome {
namespace {

constexpr std::size_t kAssignNameCharacters = 50;
constexpr std::size_t kNickNameCharacters = 50;

// The area files and the indicators switch keep their ids; so do the
// captured items' conversions, which the same screens offer.
const velm::CommandRun& AssignCommands() {
  // Built on the first call and then shared, so AssignCommand and AssignEntry translate through
  // the same id ranges.
  static const velm::CommandRun run(command::kFirstAssignMustOutcome,
                                    {{command::kExportArea, command::kImportArea},
                                     {command::kIndicators, command::kIndicators},
                                     {3800, 4300}});
  return run;
}

std::string AssignEntryText(const CKeyResultArea& kra) {
  // Converted before cutting, so the limit counts visible characters and not RTF markup; a name of
  // 60 letters shows 50 and the dots.
  const std::string name = velm::RtfToPlainText(kra.name);
  const std::string shown = velm::FirstCharacters(name, kAssignNameCharacters);
  return shown.size() < name.size() ? shown + "..." : shown;
}

ScreenAddress CreateScreenOf(velm::BlockTarget target, velm::Time date) {
  switch (target) {
    case velm::BlockTarget::Daily: return {group::kDaily, screen::kDailyCreate, date};
    case velm::BlockTarget::Weekly: return {group::kWeekly, screen::kWeeklyCreate, date};
    case velm::BlockTarget::Project: break;
  }
  // Reached for the project target, and placed after the switch so that every path returns a
  // value.
  return {group::kProject, screen::kProjectCreate, date};
}

}  // namespace

int AssignCommand(int index) { return AssignCommands().Command(index); }

int AssignEntry(int command) { return AssignCommands().Entry(command); }

velm::PopupMenu BuildMenu(const CMasterCategory& category, const CKeyResultArea* kra, const CMustOutcome& mustOutcome,
                          int shownTab, bool indicators) {
  velm::PopupMenu menu;
  auto& items = menu.items;
  if (kra || !mustOutcome.projectMade) items.push_back(MenuItem::Command("Create Project...", command::kCreateProject));
  if (kra || !mustOutcome.blockMade) items.push_back(MenuItem::Command("Create VELM Block...", command::kCreateVelmBlock));
  items.push_back(MenuItem::Command("Create KRA", command::kCreateKRA));
  items.push_back(MenuItem::Separator());
  const char* tabs[] = {"Move to 30 Day Tab", "Move to 90 Day Tab", "Move to 6 Month Tab", "Move to 1 Year Tab"};
  for (int tab = k30Day; tab <= k1Year; ++tab) {
    // The four tab commands need consecutive ids in tab order. With shownTab k90Day (2), the entry
    // for tab 2 has command kMoveTo30DayTab + 1 and a false last argument; the other three get
    // true.
    items.push_back(MenuItem::Command(tabs[tab - 1], command::kMoveTo30DayTab + tab - 1, false, tab != shownTab));
  }
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command("Send to Accomplishments", command::kSendToAccomplishments));
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command(indicators ? "Hide Indicators" : "Show Indicators", command::kIndicators));
  items.push_back(MenuItem::Separator());
  std::vector<MenuItem> targets;
  for (int i = 0; i < category.GetKRACount(); ++i) {
    // The command carries the position i alone, so it has to be looked up later in the same order
    // of key result areas.
    targets.push_back(MenuItem::Command(AssignEntryText(*category.GetKRAAt(i)), AssignCommand(i)));
  }
  MenuItem assign = MenuItem::Popup("Assign Must Outcome to", std::move(targets));
  // Without key result areas the entry stays in the menu but is disabled.
  assign.enabled = !assign.submenu.empty();
  items.push_back(std::move(assign));
  return menu;
}

std::optional<ScreenAddress> CreateProject(CProjectList& projects, velm::ProjectDialog& dialog,
                                           velm::ProjectView* view, const HorizonPlace& place,
                                           CMustOutcome& mustOutcome) {
  if (!projects.NewProject(dialog, view, velm::RtfToPlainText(mustOutcome.text), place.areaId, place.categoryId,
                           mustOutcome.id, place.kraId)) {
    return std::nullopt;
  }
  mustOutcome.projectMade = true;
  // This reads the current project's id, so it relies on NewProject having made the new project
  // current.
  mustOutcome.projectId = projects.GetCurrentId();
  return ScreenAddress{group::kProject, screen::kProjectMustOutcome, velm::GetToday()};
}

std::optional<ScreenAddress> CreateBlock(Plan& plan, velm::MoveBlockDialog& dialog, velm::ProjectView* view,
                                         CMustOutcome& mustOutcome, velm::Time today) {
  velm::MoveBlockChoice preset;
  preset.date = velm::WeekKey(today);
  preset.target = velm::BlockTarget::Weekly;
  preset.createMode = true;
  const std::optional<velm::MoveBlockChoice> choice = dialog.AskWhereTo(preset);
  if (!choice) return std::nullopt;
  const bool toProject = choice->target == velm::BlockTarget::Project;
  // Tested before NewBlock, so that an unknown project leaves no unplaced block behind.
  if (toProject && !plan.projects.FindById(choice->projectId)) return std::nullopt;
  CVELMBlock* block = plan.blocks.NewBlock();
  if (!block) return std::nullopt;
  block->outcome = mustOutcome.text;
  // Fulfilment texts are converted from RTF before the cut and improvement texts are cut as they
  // are; the block's outcome takes the text unconverted in both families.
  const std::string nickSource =
      mustOutcome.family() == CategoryFamily::Fulfillment ? velm::RtfToPlainText(mustOutcome.text) : mustOutcome.text;
  block->nickName = velm::FirstCharacters(nickSource, kNickNameCharacters);
  // A project's block made from a must outcome counts among its must outcomes.
  block->must = toProject;
  for (int i = 0; i < mustOutcome.GetActionCount(); ++i) {
    block->InsertAction(plan.actions.FindById(mustOutcome.GetActionId(i)));
  }
  ProjectBlockPlacement projects(plan.projects, plan.blocks);
  velm::PlaceBlock(plan, *block, *choice, &projects);
  mustOutcome.blockMade = true;
  // The address returned below carries no project id, so the choice is passed on by making that
  // project current.
  if (toProject) plan.projects.SetCurrentProject(choice->projectId, view);
  return CreateScreenOf(choice->target, choice->date);
}

}  // namespace must_outcome
