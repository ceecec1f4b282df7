#pragma once

#include <string>
#include <vector>

#include "platform/dates.h"

class CAction;
class CActionStore;
class CVELMBlock;
struct Plan;

// What the VELM Block Scheduler shows of a block scheduled onto a day or a
// week, and how its commit buttons commit it.
namespace velm::block_scheduler {

// The block's actions as the scheduler lists them: the open ones, then the
// done ones, each in the block's order; ids that name no action are skipped.
std::vector<CAction*> Rows(const CVELMBlock& block, CActionStore& actions);

// Done rows are grey and cannot be ticked; rows scheduled in the shown day or
// week are light blue.
enum class Shade { Plain, Scheduled, Done };
Shade ShadeOf(const CAction& action, bool weekly, Time date);

// "Actions to Schedule for " with "the week of " in week mode, then the date.
std::string ActionsTitle(bool weekly, Time date);

// The project the block belongs to and that project's category of
// improvement; both empty for a block outside any project.
struct ProjectTexts {
  bool hasProject = false;
  std::string category;
  std::string project;
};
ProjectTexts ProjectTextsOf(const Plan& plan, const CVELMBlock& block);

// The block's texts as the dialog's edits hold them.
struct BlockTexts {
  std::string outcome;
  std::string purpose;
  std::string role;
};
// The texts as the edits show them first: the plain form of each.
BlockTexts ShownTexts(const CVELMBlock& block);

enum class Commit { SelectedActions, AllActions, BlueActions, OutcomeOnly };

// One commit button: the edited texts that differ from the shown ones are
// written back, the open actions that the button names are committed for the
// day or week (Selected Actions also uncommits the unticked ones), and so is
// the block itself. Done actions are never touched.
void CommitBlock(Plan& plan, CVELMBlock& block, bool weekly, Time date, Commit commit, const BlockTexts& edited);

}  // namespace velm::block_scheduler
