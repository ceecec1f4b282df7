#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/popup_menu.h"

class CAreaOfManagementList;

// What a week role can be named after: each master category of the plan's
// areas (professional, then company, then personal) offers its name, its
// role text or roles, and the two together. Naming a role also keys its
// role-specific outcome list to the category.
struct ZuviRoleName {
  std::string menuText;
  std::string title;
  std::int32_t keyA = -1;
  std::int32_t keyB = -1;
};

// The names in menu order, each category's last one after a separator.
struct ZuviCategoryNames {
  std::string menuTitle;
  std::vector<ZuviRoleName> names;
};

struct ZuviAreaNames {
  std::string menuTitle;
  const char* heading;
  std::vector<ZuviCategoryNames> categories;
};

// Every area with categories, in menu order.
std::vector<ZuviAreaNames> CollectZuviRoleNames(const CAreaOfManagementList& areas);

// The areas' popups; name n of the walk takes the command `command(n)`.
template <class CommandOf>
std::vector<velm::MenuItem> ZuviAreaPopups(const std::vector<ZuviAreaNames>& areas, CommandOf command) {
  using velm::MenuItem;
  std::vector<MenuItem> popups;
  int n = 0;
  for (const ZuviAreaNames& area : areas) {
    std::vector<MenuItem> categories{MenuItem::Command(area.heading, 0), MenuItem::Separator()};
    for (const ZuviCategoryNames& category : area.categories) {
      std::vector<MenuItem> names;
      for (std::size_t k = 0; k < category.names.size(); ++k) {
        if (k + 1 == category.names.size()) names.push_back(MenuItem::Separator());
        names.push_back(MenuItem::Command(category.names[k].menuText, command(n++)));
      }
      categories.push_back(MenuItem::Popup(category.menuTitle, std::move(names)));
    }
    popups.push_back(MenuItem::Popup(area.menuTitle, std::move(categories)));
  }
  return popups;
}

// Name n of the walk, or null.
const ZuviRoleName* ZuviRoleNameAt(const std::vector<ZuviAreaNames>& areas, int n);
