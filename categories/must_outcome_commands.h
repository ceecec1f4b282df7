#pragma once

#include <cstdint>
#include <optional>

#include "categories/horizon_tab.h"
#include "categories/master_category.h"
#include "core/planner_dialogs.h"
#include "core/popup_menu.h"
#include "core/screen_ids.h"
#include "projects/project_list.h"

struct Plan;

// The pop-up of a must outcome in the horizon pane and what its commands do.
namespace must_outcome {

// "Assign Must Outcome to" entry i, however many key result areas there are.
int AssignCommand(int index);
// The key result area's place a command stands for, or -1.
int AssignEntry(int command);

// `kra` holds the must outcome, null for an unassigned one. Once a project
// or block was made from an unassigned must outcome it is not offered again.
velm::PopupMenu BuildMenu(const CMasterCategory& category, const CKeyResultArea* kra, const CMustOutcome& mustOutcome,
                          int shownTab, bool indicators);

// "Create Project...": the project dialog preset with the must outcome's
// text and links. On OK the must outcome is marked and the new project's
// Must Outcome screen is where to go; nothing on Cancel.
std::optional<ScreenAddress> CreateProject(CProjectList& projects, velm::ProjectDialog& dialog,
                                           velm::ProjectView* view, const HorizonPlace& place,
                                           CMustOutcome& mustOutcome);

// "Create VELM Block...": a block with the must outcome's text and actions on
// the day, week or project the dialog chose; the Create screen that shows it
// is where to go. The must outcome is marked only when a block was made.
std::optional<ScreenAddress> CreateBlock(Plan& plan, velm::MoveBlockDialog& dialog, velm::ProjectView* view,
                                         CMustOutcome& mustOutcome, velm::Time today);

}  // namespace must_outcome
