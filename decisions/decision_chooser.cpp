#include "decisions/decision_chooser.h"

#include "core/command_ids.h"
#include "core/record_chooser_menu.h"
#include "core/screen_ids.h"

namespace velm {
namespace {

constexpr int kListedDecisions = 10;

std::int32_t IdAt(const CDecisionList& decisions, int position, std::int32_t otherwise) {
  const CDecision* decision = decisions.GetAt(position);
  return decision ? decision->id : otherwise;
}

}  // namespace

std::int32_t CurrentDecisionOn(const CDecisionList& decisions, int group, std::int32_t current) {
  return CurrentRecordOn(decisions, group, group::kDecisionMaker, current);
}

std::string DecisionChooserCaption(const CDecisionList& decisions, std::int32_t current) {
  return ChooserCaption(decisions.GetNameById(current), "<No Decision>");
}

PopupMenu BuildDecisionChooserMenu(const CDecisionList& decisions, std::int32_t current) {
  std::vector<RecordChooserEntry> records;
  for (int i = 0; i < decisions.GetCount(); ++i) {
    const CDecision* decision = decisions.GetAt(i);
    records.push_back({decision->name, command::kFirstListedDecision + i, decision->id == current});
  }
  RecordChooserCommands commands;
  commands.noneText = "<No Decisions>";
  commands.fullListText = "&More Decisions...";
  commands.fullListId = command::kMoreDecisions;
  commands.newText = "New Decision...";
  commands.newId = command::kNewDecision;
  commands.modifyText = "Modify Decision...";
  commands.modifyId = command::kModifyDecision;
  commands.deleteText = "Delete Decision";
  commands.deleteId = command::kDeleteDecision;
  return BuildRecordChooserMenu(records, commands);
}

std::int32_t RunDecisionChooserCommand(CDecisionList& decisions, std::int32_t current, int commandId,
                                       DecisionChooserDialogs& dialogs, Ui& ui) {
  CDecision* shown = decisions.FindById(current);
  switch (commandId) {
    case command::kMoreDecisions: {
      const std::optional<int> chosen = dialogs.SelectDecision(decisions);
      return chosen ? IdAt(decisions, *chosen, current) : current;
    }
    case command::kNewDecision: {
      const CDecision* made = decisions.NewDecision(&dialogs);
      return made ? made->id : current;
    }
    case command::kModifyDecision:
      if (shown) {
        if (const std::optional<std::string> name = dialogs.AskModifiedName(shown->name)) shown->name = *name;
      }
      return current;
    case command::kDeleteDecision:
      if (!shown || ui.Message("Are You Sure You Want to Delete this Decision?", {}, MessageButtons::YesNo) !=
                        Answer::Yes) {
        return current;
      }
      decisions.DeleteDecision(current);
      return IdAt(decisions, 0, -1);
    default:
      if (commandId >= command::kFirstListedDecision && commandId < command::kFirstListedDecision + kListedDecisions) {
        return IdAt(decisions, commandId - command::kFirstListedDecision, current);
      }
      return current;
  }
}

PopupMenu BuildDecisionOutcomesMenu(const CDecision* decision) {
  PopupMenu menu;
  const int outcomes = decision ? decision->GetOutcomeCount() : 0;
  if (outcomes == 0) {
    menu.items.push_back(MenuItem::Command("<No Outcomes>", 0));
    return menu;
  }
  for (int i = 0; i < outcomes; ++i) {
    menu.items.push_back(MenuItem::Command(std::to_string(i + 1) + ".) " + decision->GetOutcome(i)->nickName,
                                           command::kFirstListedDecision));
  }
  return menu;
}

}  // namespace velm
