#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/popup_menu.h"
#include "decisions/decision_list.h"
#include "platform/ui.h"

class CDecision;

namespace velm {

// The decision chooser's dialogs: the name dialog, new and modify, and
// "Select a Decision", which gives the chosen position (nullopt on Cancel).
class DecisionChooserDialogs : public DecisionNamePrompt {
 public:
  virtual std::optional<std::string> AskModifiedName(const std::string& name) = 0;
  virtual std::optional<int> SelectDecision(const CDecisionList& decisions) = 0;
};

// The current decision as an address leaves it: within the decision maker
// the one shown stays while it exists, else the list's first (or none);
// elsewhere none, so coming back shows the first.
std::int32_t CurrentDecisionOn(const CDecisionList& decisions, int group, std::int32_t current);

// The decision's name, "<No Decision>" for none or an empty name.
std::string DecisionChooserCaption(const CDecisionList& decisions, std::int32_t current);

// The first ten decisions, the current one checked, "&More Decisions..."
// beyond ten, then New, Modify and Delete (greyed while none is current).
PopupMenu BuildDecisionChooserMenu(const CDecisionList& decisions, std::int32_t current);

// A command of that menu; gives the decision current after it.
std::int32_t RunDecisionChooserCommand(CDecisionList& decisions, std::int32_t current, int commandId,
                                       DecisionChooserDialogs& dialogs, Ui& ui);

// The outcomes button's list: "1.) " and the nick name of each outcome, by
// position; "<No Outcomes>" without any. Its entries do nothing.
PopupMenu BuildDecisionOutcomesMenu(const CDecision* decision);

}  // namespace velm
