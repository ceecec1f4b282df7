#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/popup_menu.h"

class COutcomeListStore;
class CPurposeList;

namespace velm {

class GridServices;

// An outcome or purpose list as the planners' pop-ups offer it: its first
// texts by their commands, "More ..." for a picker over the rest, a greyed
// line when the list is empty, and the list's editor.
struct ListMenu {
  int first;
  int more;
  int edit;
  // How many texts are listed at most.
  int listed;
  const char* moreText;
  const char* noneText;
  const char* editText;
};

// Every outcome, the outcomes of a role's ZUVI category, the purposes.
ListMenu OutcomeListMenu(int listed);
ListMenu RoleOutcomeListMenu();
ListMenu PurposeListMenu();

std::vector<MenuItem> ListMenuEntries(const std::vector<std::string>& texts, const ListMenu& list);
// The outcomes a key pair sees (negative keys: every outcome), the purposes.
std::vector<std::string> OutcomeListTexts(const COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB);
std::vector<std::string> PurposeListTexts(const CPurposeList& purposes);

// What a command of a list's entries asks for.
struct ListChoice {
  enum class Kind { None, Listed, More, Edit };
  Kind kind = Kind::None;
  // The listed text's position in the list.
  int index = -1;
};
ListChoice ChoiceOf(const ListMenu& list, int commandId);

// The text a list command picks: the listed one or the picker's choice; the
// editor runs for its command and picks nothing.
std::optional<std::string> PickOutcome(const ListChoice& choice, COutcomeListStore& store, std::int32_t keyA,
                                       std::int32_t keyB, GridServices& services);
std::optional<std::string> PickPurpose(const ListChoice& choice, CPurposeList& purposes, GridServices& services);

}  // namespace velm
