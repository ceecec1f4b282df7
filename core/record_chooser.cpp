/*
 * Turns a list of records into a caption and a menu, and runs the command picked from that menu.
 * The current record is known by its id, with -1 for none, while listed entries carry their
 * position as an offset from firstListedId, so the list must keep its order between building the
 * menu and running a command. The list is told of a new current record only when the command
 * changed something.
 */
#include "core/record_chooser.h"

namespace velm {
namespace {

// Must match the number of records ListedRecordItems shows: with firstListedId 100, ids 100 to 109
// stand for positions 0 to 9.
constexpr int kListedRecords = 10;

std::optional<int> PositionOf(const ChooserList& list, std::int32_t id) {
  if (id == -1) return std::nullopt;
  for (int i = 0; i < list.Count(); ++i) {
    if (list.IdAt(i) == id) return i;
  }
  return std::nullopt;
}

}  // namespace

std::string ChooserCaption(const ChooserList& list, std::int32_t current, const RecordChooserTexts& texts) {
  const std::optional<int> position = PositionOf(list, current);
  const std::string name = position ? list.NameAt(*position) : std::string();
  return name.empty() ? texts.noneCaption : name;
}

PopupMenu BuildChooserMenu(const ChooserList& list, std::int32_t current, const RecordChooserTexts& texts) {
  std::vector<RecordChooserEntry> records;
  for (int i = 0; i < list.Count(); ++i) {
    // Records beyond the tenth are passed too, since their number and current flag decide whether
    // the full list entry appears and is checked.
    records.push_back({list.NameAt(i), texts.firstListedId + i, list.IdAt(i) == current});
  }
  const RecordChooserCommands& commands = texts.commands;
  const bool hasCurrent = PositionOf(list, current).has_value();
  const MenuItem newItem = MenuItem::Command(commands.newText, commands.newId);
  PopupMenu menu{ListedRecordItems(records, commands)};
  std::vector<MenuItem>& items = menu.items;
  items.push_back(MenuItem::Separator());
  if (!texts.newLast) items.push_back(newItem);
  items.push_back(MenuItem::Command(commands.modifyText, commands.modifyId, false, hasCurrent));
  items.push_back(MenuItem::Command(commands.deleteText, commands.deleteId, false, hasCurrent));
  if (texts.newLast) {
    items.push_back(MenuItem::Separator());
    items.push_back(newItem);
  }
  return menu;
}

namespace {

ChooserOutcome Command(ChooserList& list, std::int32_t current, int commandId, const RecordChooserTexts& texts) {
  const RecordChooserCommands& commands = texts.commands;
  const bool hasCurrent = PositionOf(list, current).has_value();
  if (commandId == commands.fullListId) {
    if (const std::optional<std::int32_t> chosen = list.ChooseFromAll()) return {*chosen, RecordChange::Chosen};
  } else if (commandId == commands.newId) {
    if (const std::optional<std::int32_t> made = list.MakeNew()) return {*made, RecordChange::Made};
  } else if (commandId == commands.modifyId) {
    if (hasCurrent && list.Modify(current)) return {current, RecordChange::Modified};
  } else if (commandId == commands.deleteId) {
    // After a deletion the first remaining record becomes current, or -1 when the list is now
    // empty.
    if (hasCurrent && list.Delete(current)) return {list.IdAt(0), RecordChange::Deleted};
  } else if (commandId >= texts.firstListedId && commandId < texts.firstListedId + kListedRecords) {
    const std::int32_t listed = list.IdAt(commandId - texts.firstListedId);
    if (listed != -1) return {listed, RecordChange::Chosen};
  }
  // A cancelled, refused or unknown command ends here, keeping the current id and reporting no
  // change.
  return {current, std::nullopt};
}

}  // namespace

ChooserOutcome RunChooserCommand(ChooserList& list, std::int32_t current, int commandId,
                                 const RecordChooserTexts& texts) {
  const ChooserOutcome outcome = Command(list, current, commandId, texts);
  if (outcome.change) list.MakeCurrent(outcome.current);
  return outcome;
}

}  // namespace velm
