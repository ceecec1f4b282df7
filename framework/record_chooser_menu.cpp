/*
 * Fills the caller's menu in one pass from the records it is given and keeps no state of its own.
 * What an item does is told only by the command id handed over with it.
 */
#include "framework/record_chooser_menu.h"

#include <QMenu>
#include <algorithm>

#include "framework/menu_commands.h"

namespace {
constexpr std::size_t kShownRecords = 10;
}  // namespace

void BuildRecordChooserMenu(QMenu& menu, const std::vector<RecordChooserEntry>& records,
                            const RecordChooserCommands& commands) {
  // Modify and Delete need a record to act on, so they are enabled only when some entry is marked
  // current.
  const bool anyCurrent = std::any_of(records.begin(), records.end(), [](const auto& r) { return r.current; });
  if (records.empty()) {
    AddMenuCommand(menu, commands.noneText, 0, false, false);
  } else {
    const std::size_t shown = std::min(records.size(), kShownRecords);
    for (std::size_t n = 0; n < shown; ++n) {
      AddMenuCommand(menu, records[n].text, records[n].commandId, records[n].current);
    }
    if (records.size() > kShownRecords) {
      // With 12 records and the 11th current, none of the ten listed items is checked, so the
      // full-list item takes the check.
      const bool currentBeyond = std::any_of(records.begin() + kShownRecords, records.end(),
                                             [](const auto& r) { return r.current; });
      menu.addSeparator();
      AddMenuCommand(menu, commands.fullListText, commands.fullListId, currentBeyond);
    }
  }
  menu.addSeparator();
  AddMenuCommand(menu, commands.newText, commands.newId);
  AddMenuCommand(menu, commands.modifyText, commands.modifyId, false, anyCurrent);
  AddMenuCommand(menu, commands.deleteText, commands.deleteId, false, anyCurrent);
}
