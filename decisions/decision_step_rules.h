#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/grid_model.h"
#include "core/planner_dialogs.h"
#include "core/popup_menu.h"

class CDecision;
class CVELMDoc;

// What the decision steps' grids share: outcomes and options shown by nick
// name or full text, the text typed into their cells, the rank pop-ups and
// the at most ten outcomes of a decision.
namespace velm::decision_steps {

inline constexpr int kMostOutcomes = 10;

// A rank pop-up's entries are the ranks; their commands are moved past every
// other command of the steps' menus, so any rank can be chosen, however
// many items a list holds.
PopupMenu RankPopup(PopupMenu ranks);
std::optional<int> ChosenRank(int command);
// The option at `position` (among all) takes the chosen rank.
GridResult ApplyOptionRank(CDecision& decision, int position, int rank);

// "View Outcome by Full Text" while nick names are shown, else "... by Nick Name".
MenuItem ViewByItem(std::string_view what, bool nickNames);

template <class Item>
const std::string& ShownText(const Item& item, bool nickNames) {
  return nickNames ? item.nickName : item.fullText;
}

// Text typed into an outcome's or option's cell: with nick names shown it is
// the nick name, and the full text while that is empty; else the full text,
// and the nick name, while empty, its first fifty characters (of its plain
// form when `plainNickName`).
void SetTypedText(std::string& fullText, std::string& nickName, const std::string& typed, bool nickNames,
                  bool plainNickName);

// The Option dialog's texts: an empty one takes the first fifty characters
// of the other.
OutcomeTexts CompletedOptionTexts(const OutcomeTexts& edited);

// A grid over the current decision of the plan.
class DecisionStepModel : public GridModel {
 protected:
  DecisionStepModel(CVELMDoc& doc, CDecision& decision) : doc_(doc), decision_(&decision) {}
  bool NickNames() const;
  // Command 3013: the plan shows the other text.
  GridResult ToggleNickNames();

  CVELMDoc& doc_;
  CDecision* decision_;
};

}  // namespace velm::decision_steps
