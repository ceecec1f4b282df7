/*
 * Holds the rules shared by the decision step grids: telling rank commands from other menu
 * commands, and filling in whichever of an item's two texts is empty. A rank passes through
 * RankPopup into the menu and comes back through ChosenRank.
 */
#include "decisions/decision_step_rules.h"

#include "core/command_ids.h"
#include "core/text_prefix.h"
#include "core/velm_doc.h"
#include "decisions/decision.h"

namespace velm::decision_steps {
namespace {
constexpr int kFirstRankCommand = 0x100000;
constexpr std::size_t kNickNameLength = 50;
}  // namespace

PopupMenu RankPopup(PopupMenu ranks) {
  for (MenuItem& item : ranks.items) item.command += kFirstRankCommand;
  return ranks;
}

// The base itself is refused because ranks start at one: 0x100003 gives rank 3.
std::optional<int> ChosenRank(int command) {
  if (command <= kFirstRankCommand) return std::nullopt;
  return command - kFirstRankCommand;
}

GridResult ApplyOptionRank(CDecision& decision, int position, int rank) {
  if (rank > decision.GetOptionCount(true)) return GridResult::Nothing();
  // Called for the position it records, which ApplyOptionRank needs; the menu it returns is
  // dropped.
  decision.TrackOptionRankMenu(position);
  decision.ApplyOptionRank(rank);
  return GridResult::Redraw(Refresh::All);
}

MenuItem ViewByItem(std::string_view what, bool nickNames) {
  return MenuItem::Command("View " + std::string(what) + (nickNames ? " by Full Text" : " by Nick Name"),
                           command::kDecisionNickNames);
}

// The text not being typed is filled only while empty, so an existing one is never overwritten.
void SetTypedText(std::string& fullText, std::string& nickName, const std::string& typed, bool nickNames,
                  bool plainNickName) {
  if (nickNames) {
    nickName = typed;
    if (fullText.empty()) fullText = typed;
    return;
  }
  fullText = typed;
  if (nickName.empty()) nickName = plainNickName ? DefaultNickName(typed) : FirstCharacters(typed, kNickNameLength);
}

// If both texts are empty, both stay empty.
OutcomeTexts CompletedOptionTexts(const OutcomeTexts& edited) {
  OutcomeTexts texts = edited;
  if (texts.nickName.empty()) texts.nickName = FirstCharacters(edited.fullText, kNickNameLength);
  if (texts.fullText.empty()) texts.fullText = FirstCharacters(edited.nickName, kNickNameLength);
  return texts;
}

bool DecisionStepModel::NickNames() const { return doc_.showNickNames != 0; }

GridResult DecisionStepModel::ToggleNickNames() {
  doc_.ToggleNickNames();
  return GridResult::Redraw(Refresh::All);
}

}  // namespace velm::decision_steps
