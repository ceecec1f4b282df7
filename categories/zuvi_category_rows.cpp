/*
 * Edits the chosen area's categories and writes their names out as one Palm memo. The area is
 * looked up afresh from the shared selection on each call, and the edits use it without a test, so
 * they need Shown() to hold first.
 */
#include "categories/zuvi_category_rows.h"

#include "core/palm_category_menu.h"
#include "core/velm_doc.h"
#include "palm/memo_export.h"
#include "palm/memo_pad.h"
#include "palm/memo_texts.h"
#include "palm/palm_messages.h"

namespace {

constexpr const char* kExportToPalm = "Export Area of Management to Palm III(TM) Organizer Category";

}  // namespace

template <class Area>
Area* ZuviCategoryRows<Area>::area() const {
  return FindSelectedArea<Area>(doc_.GetAreaList(), selection_);
}

template <class Area>
void ZuviCategoryRows<Area>::Append(const std::string& text) {
  auto& category = area()->NewCategory(doc_.GetAreaList().NextFreeCategoryId());
  category.name = text;
  selection_.categoryId = category.id;
}

template <class Area>
void ZuviCategoryRows<Area>::Delete(int i) {
  PlanLinks links = doc_.GetAreaLinks();
  doc_.GetAreaList().DeleteCategory(links, selection_.areaId, i);
  // GetAt(0) is tested because the last category may just have gone; the choice is then -1, none.
  const auto* first = area()->GetAt(0);
  selection_.categoryId = first ? first->id : -1;
}

template <class Area>
int ZuviCategoryRows<Area>::Renumber(int i, int number) {
  // ApplyCategoryNumber is given no row, so the menu call comes first to tell the area which
  // category is meant; the menu itself is dropped.
  area()->TrackCategoryNumberMenu(i);
  return area()->ApplyCategoryNumber(number);
}

template <class Area>
std::optional<velm::PopupMenu> ZuviCategoryRows<Area>::ContextMenu(const velm::GridCell&) const {
  if (!palm_.available || !Shown()) return std::nullopt;
  return velm::PopupMenu{{velm::PalmCategoryMenu(kExportToPalm, velm::palm::ReadPalmMemoCategoryNames(palm_.memoPad))}};
}

template <class Area>
velm::GridResult ZuviCategoryRows<Area>::RunCommand(const velm::GridCell& cell, int command) {
  // Palm commands are picked out first, so that NumberedRows never gets them.
  if (velm::IsPalmCategoryCommand(command)) return ExportToPalm(command);
  return NumberedRows::RunCommand(cell, command);
}

template <class Area>
velm::GridResult ZuviCategoryRows<Area>::ExportToPalm(int command) const {
  if (!palm_.available || !Shown()) return {};
  std::vector<std::string> names;
  for (int i = 0; i < Count(); ++i) names.push_back(EntryText(i));
  const std::string text = velm::palm::AreaMemoText(area()->name, names);
  // A false result ends without the completion message.
  if (!velm::palm::ExportMemoForCommand(palm_.memoPad, command, text, ui_)) return {};
  return velm::GridResult{.message = velm::palm::kAreaExportComplete};
}

// The bodies are visible only here, so another area type needs its own line here.
template class ZuviCategoryRows<CFulfillmentArea>;
template class ZuviCategoryRows<CImprovementArea>;
