/*
 * Builds the popup menu of master categories and turns a command chosen from it back into a
 * selection. ListedAreas flattens the three groups of areas into one ordered list; the menu
 * numbers its entries by walking that list, and ChooseMasterCategory walks it again to find the
 * number. Both must therefore see the same order and leave out the same areas. The list is built
 * afresh for every call and points into the area list, so it must not be kept across a change to
 * the areas.
 */
#include "fulfilment/master_category_menu.h"

#include <vector>

#include "categories/area_of_management_list.h"
#include "core/command_ids.h"
#include "core/command_run.h"
#include "core/text_prefix.h"
#include "core/velm_doc.h"
#include "platform/rtf_to_plain.h"

namespace velm {
namespace {

constexpr std::size_t kMenuTextLength = 40;

// An area of the menu with its categories in their order.
struct ListedArea {
  std::int32_t id;
  const std::string* name;
  std::vector<const CMasterCategory*> categories;
};

template <class Area>
void AddAreas(std::vector<ListedArea>& listed, const std::vector<std::unique_ptr<Area>>& areas) {
  for (const auto& area : areas) {
    // An empty area would only give an empty sub-menu. It has no entries to number, so leaving it
    // out shifts no command.
    if (area->GetCount() == 0) continue;
    ListedArea entry{area->id, &area->name, {}};
    for (const auto& category : area->categories) entry.categories.push_back(category.get());
    listed.push_back(std::move(entry));
  }
}

std::vector<ListedArea> ListedAreas(const CAreaOfManagementList& areas) {
  std::vector<ListedArea> listed;
  AddAreas(listed, areas.professionalAreas);
  AddAreas(listed, areas.companyAreas);
  AddAreas(listed, areas.personalAreas);
  return listed;
}

const CommandRun& CategoryCommands() {
  static const CommandRun run(command::kFirstMasterCategory, {});
  return run;
}

}  // namespace

std::string MasterCategoryCaption(CVELMDoc& doc) {
  const CLifePlanSelection& selection = doc.GetFulfillmentContext().GetSelection();
  if (selection.Exists(&doc)) return selection.CurrentName(&doc);
  return doc.GetAreaList().GetTotalCount() == 0 ? "<No ZUVI Master Categories>" : "<Select ZUVI Master Category>";
}

PopupMenu MasterCategoryMenu(const CAreaOfManagementList& areas) {
  PopupMenu menu;
  // Runs on from area to area: with three categories in the first area, the second area starts at
  // entry 3.
  int entry = 0;
  for (const ListedArea& area : ListedAreas(areas)) {
    std::vector<MenuItem> categories;
    for (const CMasterCategory* category : area.categories) {
      categories.push_back(MenuItem::Command(PlainPrefix(category->name, kMenuTextLength),
                                             CategoryCommands().Command(entry++)));
    }
    menu.items.push_back(MenuItem::Popup(PlainPrefix(*area.name, kMenuTextLength), std::move(categories)));
  }
  return menu;
}

bool ChooseMasterCategory(CVELMDoc& doc, int command) {
  int entry = CategoryCommands().Entry(command);
  if (entry < 0) return false;
  for (const ListedArea& area : ListedAreas(doc.GetAreaList())) {
    const int count = static_cast<int>(area.categories.size());
    // Entry 4 with areas of three and two categories: 4 is not below 3, so it becomes 1 and picks
    // the second category of the second area.
    if (entry < count) {
      const CMasterCategory& category = *area.categories[entry];
      // The selection gets the whole name in plain text; only the menu's wording is cut.
      doc.GetFulfillmentContext().GetSelection().Select(area.id, category.id, RtfToPlainText(category.name));
      return true;
    }
    entry -= count;
  }
  // The number lies past the last category, as when categories were removed after the menu was
  // built.
  return false;
}

}  // namespace velm
