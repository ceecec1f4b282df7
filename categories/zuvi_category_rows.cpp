#include "categories/zuvi_category_rows.h"

#include "core/velm_doc.h"
#include "palm/memo_export.h"
#include "palm/memo_pad.h"
#include "palm/memo_texts.h"
#include "palm/palm_commands.h"
#include "palm/palm_messages.h"

namespace {

constexpr const char* kExportToPalm = "Export Area of Management to Palm III(TM) Organizer Category";

bool IsPalmCommand(int command) {
  return command >= velm::palm::kUnfiledCommand && command <= velm::palm::kLastCategoryCommand;
}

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
  const auto* first = area()->GetAt(0);
  selection_.categoryId = first ? first->id : -1;
}

template <class Area>
int ZuviCategoryRows<Area>::Renumber(int i, int number) {
  area()->TrackCategoryNumberMenu(i);
  return area()->ApplyCategoryNumber(number);
}

template <class Area>
std::optional<velm::PopupMenu> ZuviCategoryRows<Area>::ContextMenu(const velm::GridCell&) const {
  if (!palm_.available || !Shown()) return std::nullopt;
  std::vector<velm::MenuItem> categories{velm::MenuItem::Command("Unfiled", velm::palm::kUnfiledCommand)};
  const auto read = velm::palm::ReadPalmMemoCategories(palm_.memoPad);
  for (std::size_t n = 0; n < read.size(); ++n) {
    categories.push_back(velm::MenuItem::Command(read[n].name, velm::palm::kUnfiledCommand + 1 + static_cast<int>(n)));
  }
  return velm::PopupMenu{{velm::MenuItem::Popup(kExportToPalm, std::move(categories))}};
}

template <class Area>
velm::GridResult ZuviCategoryRows<Area>::RunCommand(const velm::GridCell& cell, int command) {
  if (IsPalmCommand(command)) return ExportToPalm(command);
  return NumberedRows::RunCommand(cell, command);
}

template <class Area>
velm::GridResult ZuviCategoryRows<Area>::ExportToPalm(int command) const {
  if (!palm_.available || !Shown()) return {};
  const auto category =
      velm::palm::MemoCategoryForCommand(command, velm::palm::ReadPalmMemoCategories(palm_.memoPad));
  std::vector<std::string> names;
  for (int i = 0; i < Count(); ++i) names.push_back(EntryText(i));
  const std::string text = velm::palm::AreaMemoText(area()->name, names);
  if (!category || !velm::palm::ExportMemoToPalm(palm_.memoPad, text, *category, ui_)) return {};
  return velm::GridResult{.message = velm::palm::kAreaExportComplete};
}

template class ZuviCategoryRows<CFulfillmentArea>;
template class ZuviCategoryRows<CImprovementArea>;
