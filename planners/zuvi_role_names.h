#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CAreaOfManagementList;

namespace velm {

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

// Name n of the walk, or null.
const ZuviRoleName* ZuviRoleNameAt(const std::vector<ZuviAreaNames>& areas, int n);

}  // namespace velm
