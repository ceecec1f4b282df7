/*
 * Builds the pop-up entries for outcome and purpose lists and turns a chosen command back into a
 * text. A ListMenu fixes the command ids and labels; ListMenuEntries lays the texts out under it,
 * ChoiceOf decodes the command, and PickOutcome or PickPurpose fetches the text. Positions link
 * these steps, so decoding needs the same ListMenu, and picking the same list and keys, that the
 * entries were built from.
 */
#include "planners/list_menus.h"

#include <algorithm>

#include "core/command_ids.h"
#include "core/grid_services.h"
#include "core/outcome_list.h"
#include "core/purpose_list.h"
#include "core/text_prefix.h"

namespace velm {
namespace {

constexpr std::size_t kListTextLength = 40;
constexpr int kListedRoleTexts = 20;

}  // namespace

ListMenu OutcomeListMenu(int listed) {
  return {command::kFirstListedOutcome, command::kMoreOutcomes, command::kOutcomeList,        listed,
          "More Outcomes...",           "<No Outcomes>",        "Create/Edit Outcome List..."};
}

ListMenu RoleOutcomeListMenu() {
  return {command::kFirstRoleOutcome,
          command::kMoreRoleOutcomes,
          command::kRoleOutcomeList,
          kListedRoleTexts,
          "More Role Specific Outcomes...",
          "<No Role Specific Outcomes>",
          "Create/Edit Outcome Role Specific List..."};
}

ListMenu PurposeListMenu() {
  return {command::kFirstListedPurpose, command::kMorePurposes, command::kPurposeList,        kListedRoleTexts,
          "More Purposes...",           "<No Purposes>",        "Create/Edit Purpose List..."};
}

std::vector<MenuItem> ListMenuEntries(const std::vector<std::string>& texts, const ListMenu& list) {
  std::vector<MenuItem> items;
  const int count = static_cast<int>(texts.size());
  // The greyed line carries command 0 and is disabled, so an empty list still shows a line; the
  // editor entry follows it as usual.
  if (count == 0) items.push_back(MenuItem::Command(list.noneText, 0, false, false));
  for (int j = 0; j < std::min(count, list.listed); ++j) {
    // Ids run on from list.first in list order. Only the label is shortened; a pick reads the
    // stored text by its position.
    items.push_back(MenuItem::Command(ShortenedPlain(texts[j], kListTextLength), list.first + j));
  }
  // Offered only when texts are left over: 12 texts with 10 listed give ten lines and this entry,
  // while 10 texts do without it.
  if (count > list.listed) {
    items.push_back(MenuItem::Separator());
    items.push_back(MenuItem::Command(list.moreText, list.more));
  }
  items.push_back(MenuItem::Separator());
  items.push_back(MenuItem::Command(list.editText, list.edit));
  return items;
}

std::vector<std::string> OutcomeListTexts(const COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) {
  std::vector<std::string> texts;
  for (int j = 0; j < store.GetCount(keyA, keyB); ++j) texts.push_back(store.GetText(j, keyA, keyB));
  return texts;
}

std::vector<std::string> PurposeListTexts(const CPurposeList& purposes) {
  std::vector<std::string> texts;
  for (int j = 0; j < purposes.GetCount(); ++j) texts.push_back(purposes.GetPurpose(j));
  return texts;
}

ListChoice ChoiceOf(const ListMenu& list, int commandId) {
  using Kind = ListChoice::Kind;
  // The range covers list.listed ids whether or not the list filled them: with 10 listed, first +
  // 9 gives index 9 and first + 10 falls outside.
  if (commandId >= list.first && commandId < list.first + list.listed) return {Kind::Listed, commandId - list.first};
  if (commandId == list.more) return {Kind::More};
  if (commandId == list.edit) return {Kind::Edit};
  return {};
}

namespace {

// The position a list command picks: the listed one or the picker's choice;
// the editor runs for its command and picks nothing.
template <class Select, class Edit>
std::optional<int> Pick(const ListChoice& choice, Select select, Edit edit) {
  switch (choice.kind) {
    case ListChoice::Kind::Listed:
      return choice.index;
    case ListChoice::Kind::More:
      return select();
    case ListChoice::Kind::Edit:
      edit();
      break;
    case ListChoice::Kind::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PickOutcome(const ListChoice& choice, COutcomeListStore& store, std::int32_t keyA,
                                       std::int32_t keyB, GridServices& services) {
  // Both dialogs are passed as callbacks so that Pick opens just the one the command asks for.
  const auto index = Pick(
      choice, [&] { return services.SelectOutcome().SelectOutcome(store, keyA, keyB); },
      [&] { services.OutcomeList().EditOutcomeList(store, keyA, keyB); });
  if (!index) return std::nullopt;
  return store.GetText(*index, keyA, keyB);
}

std::optional<std::string> PickPurpose(const ListChoice& choice, CPurposeList& purposes, GridServices& services) {
  const auto index = Pick(
      choice, [&] { return services.SelectPurpose().SelectPurpose(purposes); },
      [&] { services.PurposeList().EditPurposeList(purposes); });
  // No position, as after the editor, means no text, which a caller can tell apart from an empty
  // purpose.
  if (!index) return std::nullopt;
  return purposes.GetPurpose(*index);
}

}  // namespace velm
