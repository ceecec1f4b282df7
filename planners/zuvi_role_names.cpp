/*
 * Collects the names a week role can take from the areas of management, as a tree of areas,
 * categories and names. CollectZuviRoleNames builds the tree and ZuviRoleNameAt finds a name in it
 * by its running number. The number counts names in tree order, so it is only valid for a tree
 * with the same contents and order.
 */
#include "planners/zuvi_role_names.h"

#include "categories/area_of_management_list.h"
#include "core/text_prefix.h"
#include "platform/rtf_to_plain.h"

namespace velm {

namespace {

constexpr std::size_t kMenuTextLength = 40;

std::string MenuText(const std::string& text) { return PlainPrefix(text, kMenuTextLength); }

// The 40-character limit covers the name alone; the suffix comes on top of it.
std::string AreaTitle(const std::string& name, const char* suffix) {
  return FirstCharacters(name, kMenuTextLength) + suffix;
}

// Gives three names: the category, its owner text, and both as "name; owner". The single titles
// keep the stored text, while the joined one is put together from plain text.
ZuviCategoryNames ImprovementNames(const CImprovementCategory& category, AreaKind kind) {
  const auto name = [&](const std::string& menuText, const std::string& title) {
    return ZuviRoleName{menuText, title, kind, category.id};
  };
  return {MenuText(category.name),
          {name(MenuText(category.name), category.name), name(MenuText(category.owner), category.owner),
           name("ZUVI Master Category Name and Role",
                RtfToPlainText(category.name) + "; " + RtfToPlainText(category.owner))}};
}

// A category with n roles gives n + 2 names. With the roles R1 and R2 the last title reads "name;
// R1; R2".
ZuviCategoryNames FulfillmentNames(const CFulfillmentCategory& category) {
  ZuviCategoryNames names{MenuText(category.name), {}};
  const auto name = [&](const std::string& menuText, const std::string& title) {
    return ZuviRoleName{menuText, title, kPersonalArea, category.id};
  };
  names.names.push_back(name(MenuText(category.name), category.name));
  std::string all = RtfToPlainText(category.name);
  for (const auto& role : category.roles) {
    names.names.push_back(name(MenuText(role->name), role->name));
    all += "; " + RtfToPlainText(role->name);
  }
  names.names.push_back(name("ZUVI Master Category Name and All Roles", all));
  return names;
}

template <class Area>
void AddImprovementAreas(std::vector<ZuviAreaNames>& out, const std::vector<std::unique_ptr<Area>>& areas,
                         AreaKind kind, const char* suffix) {
  for (const auto& area : areas) {
    // An area without categories gets no entry, and so takes up no numbers in ZuviRoleNameAt.
    if (area->GetCount() == 0) continue;
    ZuviAreaNames names{AreaTitle(area->name, suffix), "ZUVI Master Categories of Improvement", {}};
    for (const auto& category : area->categories) names.categories.push_back(ImprovementNames(*category, kind));
    out.push_back(std::move(names));
  }
}

}  // namespace

std::vector<ZuviAreaNames> CollectZuviRoleNames(const CAreaOfManagementList& areas) {
  std::vector<ZuviAreaNames> out;
  AddImprovementAreas(out, areas.professionalAreas, kProfessionalArea, " (ZUVI Professional AOM)");
  AddImprovementAreas(out, areas.companyAreas, kCompanyArea, " (ZUVI Company AOM)");
  for (const auto& area : areas.personalAreas) {
    if (area->GetCount() == 0) continue;
    ZuviAreaNames names{AreaTitle(area->name, " (ZUVI Personal AOM)"), "ZUVI Master Categories of Fulfillment", {}};
    for (const auto& category : area->categories) names.categories.push_back(FulfillmentNames(*category));
    out.push_back(std::move(names));
  }
  return out;
}

const ZuviRoleName* ZuviRoleNameAt(const std::vector<ZuviAreaNames>& areas, int n) {
  if (n < 0) return nullptr;
  for (const ZuviAreaNames& area : areas) {
    for (const ZuviCategoryNames& category : area.categories) {
      // Each category passed takes its size off n. If the first has three names, n = 4 becomes 1
      // and picks the second name of the next category.
      if (n < static_cast<int>(category.names.size())) return &category.names[n];
      n -= static_cast<int>(category.names.size());
    }
  }
  return nullptr;
}

}  // namespace velm
