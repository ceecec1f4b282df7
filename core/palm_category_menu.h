#pragma once

#include <string>
#include <vector>

#include "core/popup_menu.h"

namespace velm {

// Every submenu that picks a Palm Desktop category: "Unfiled" first, then
// the file's categories in file order, on consecutive commands.
MenuItem PalmCategoryMenu(std::string title, const std::vector<std::string>& categoryNames);
bool IsPalmCategoryCommand(int command);

}  // namespace velm
