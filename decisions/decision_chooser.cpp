/*
 * Supplies the labels and commands of the decision chooser and builds a menu of one decision's
 * outcomes.
 */
#include "decisions/decision_chooser.h"

#include "core/command_ids.h"

namespace velm {

const RecordChooserTexts& DecisionChooserTexts() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const RecordChooserTexts texts{
      {"<No Decisions>", "&More Decisions...", command::kMoreDecisions, "New Decision...", command::kNewDecision,
       "Modify Decision...", command::kModifyDecision, "Delete Decision", command::kDeleteDecision},
      command::kFirstListedDecision,
      "<No Decision>",
      false,
      "Are You Sure You Want to Delete this Decision?"};
  return texts;
}

PopupMenu BuildDecisionOutcomesMenu(const CDecision* decision) {
  PopupMenu menu;
  // A null decision counts as one without outcomes, and the numbering follows position, not the
  // stored rank.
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
