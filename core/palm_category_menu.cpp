/*
 * Builds the submenu of Palm categories, giving them consecutive commands that
 * IsPalmCategoryCommand recognizes later.
 */
#include "core/palm_category_menu.h"

#include "core/command_ids.h"

namespace velm {

MenuItem PalmCategoryMenu(std::string title, const std::vector<std::string>& categoryNames) {
  std::vector<MenuItem> entries{MenuItem::Command("Unfiled", command::kPalmUnfiled)};
  for (const std::string& name : categoryNames) {
    // The size already counts "Unfiled", so the first name gets kPalmUnfiled + 1. Names past the
    // last reserved command are left out.
    const int command = command::kPalmUnfiled + static_cast<int>(entries.size());
    if (command > command::kLastPalmCategory) break;
    entries.push_back(MenuItem::Command(name, command));
  }
  return MenuItem::Popup(std::move(title), std::move(entries));
}

bool IsPalmCategoryCommand(int command) {
  return command >= command::kPalmUnfiled && command <= command::kLastPalmCategory;
}

}  // namespace velm
