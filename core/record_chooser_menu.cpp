/*
 * Builds the record entries of a chooser menu: a greyed line for an empty list, otherwise up to
 * ten records and, if there are more, a separator and the full list entry.
 */
#include "core/record_chooser_menu.h"

#include <algorithm>

namespace velm {
namespace {
constexpr std::size_t kShownRecords = 10;
}  // namespace

std::vector<MenuItem> ListedRecordItems(const std::vector<RecordChooserEntry>& records,
                                        const RecordChooserCommands& commands) {
  std::vector<MenuItem> items;
  if (records.empty()) {
    items.push_back(MenuItem::Command(commands.noneText, 0, false, false));
    return items;
  }
  const std::size_t shown = std::min(records.size(), kShownRecords);
  for (std::size_t n = 0; n < shown; ++n) {
    items.push_back(MenuItem::Command(records[n].text, records[n].commandId, records[n].current));
  }
  if (records.size() > kShownRecords) {
    // With 12 records and the eleventh current, no listed entry is checked, so the full list entry
    // takes the check mark.
    const bool currentBeyond =
        std::any_of(records.begin() + kShownRecords, records.end(), [](const auto& r) { return r.current; });
    items.push_back(MenuItem::Separator());
    items.push_back(MenuItem::Command(commands.fullListText, commands.fullListId, currentBeyond));
  }
  return items;
}

}  // namespace velm
