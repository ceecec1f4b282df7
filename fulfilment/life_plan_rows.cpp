/*
 * Shows the areas of one kind as grid sections, where item 0 is the area's name and items from 1
 * are its categories. AreaAt and CategoryAt reduce the different area types to plain values
 * through VisitAreaAt, and the display methods build on those. DoubleClick is the one method that
 * changes state, in the area list and in the ZUVI screens.
 */
#include "fulfilment/life_plan_rows.h"

#include "core/velm_doc.h"

namespace {

// A template, since the area getters need not return the same pointer type. All branches must
// yield one type for auto to work, which is why the lambdas passed in spell out their return type.
template <class Visit>
auto VisitAreaAt(const CAreaOfManagementList& areas, AreaKind kind, int s, Visit&& visit) {
  switch (kind) {
    case kPersonalArea: return visit(areas.GetPersonalAt(s));
    case kProfessionalArea: return visit(areas.GetProfessionalAt(s));
    default: return visit(areas.GetCompanyAt(s));
  }
}

}  // namespace

LifePlanRows::LifePlanRows(CVELMDoc& doc, AreaKind kind, velm::ZuviScreens& zuvi)
    : doc_(doc), areas_(doc.GetAreaList()), kind_(kind), zuvi_(zuvi) {}

// The name in the result points into the area itself, so use it before the area list changes.
std::optional<LifePlanRows::Area> LifePlanRows::AreaAt(int s) const {
  return VisitAreaAt(areas_, kind_, s, [](const auto* area) -> std::optional<Area> {
    if (!area) return std::nullopt;
    return Area{area->id, &area->name, area->GetCount()};
  });
}

std::optional<std::pair<std::int32_t, std::string>> LifePlanRows::CategoryAt(int s, int k) const {
  return VisitAreaAt(areas_, kind_, s, [k](const auto* area) -> std::optional<std::pair<std::int32_t, std::string>> {
    // Item 0 is the area row, so item 1 is category 0.
    const auto* category = area ? area->GetAt(k - 1) : nullptr;
    if (!category) return std::nullopt;
    // A name stored as rich text shows as its plain text.
    return std::pair{category->id, area->GetCategoryName(k - 1)};
  });
}

int LifePlanRows::SectionCount(bool) const {
  switch (kind_) {
    case kPersonalArea: return areas_.GetPersonalCount();
    case kProfessionalArea: return areas_.GetProfessionalCount();
    default: return areas_.GetCompanyCount();
  }
}

// An area with four categories takes five rows, one without categories keeps its name row, and a
// missing area takes none.
int LifePlanRows::ItemCount(int s, int, bool) const {
  const std::optional<Area> area = AreaAt(s);
  return area ? 1 + area->categoryCount : 0;
}

std::optional<std::string> LifePlanRows::Text(const velm::GridCell& cell, bool) const {
  if (cell.i == 0) {
    const std::optional<Area> area = AreaAt(cell.s);
    if (!area) return std::nullopt;
    return *area->name;
  }
  const auto category = CategoryAt(cell.s, cell.i);
  if (!category) return std::nullopt;
  return category->second;
}

// Area rows are headings: they take no click and show no selection.
bool LifePlanRows::Enabled(const velm::GridCell& cell) const { return cell.i != 0; }

ColorRef LifePlanRows::Color(const velm::GridCell& cell) const {
  return cell.i == 0 ? kPalettePaleYellow : kPaletteWhite;
}

int LifePlanRows::MinLines(const velm::GridCell& cell) const { return cell.i == 0 ? 2 : 1; }

// The area becomes current in both places before the category is looked up, so that holds even
// when the cell has no category. In that case no category is selected and the screen does not
// change.
velm::GridResult LifePlanRows::DoubleClick(const velm::GridCell& cell) {
  const std::optional<Area> area = AreaAt(cell.s);
  if (!area) return {};
  areas_.SetCurrentId(area->id, kind_);
  zuvi_.SetCurrentArea(kind_, area->id);
  const auto category = CategoryAt(cell.s, cell.i);
  if (!category) return {};
  zuvi_.SelectCategory(kind_, area->id, category->first);
  // The area kind doubles as the screen number within the ZUVI group, so AreaKind's values and
  // those screens must stay in step.
  return velm::GridResult::GoTo({group::kZuvi, kind_, doc_.dailyDate});
}

std::vector<velm::GridColumn> LifePlanRows::Columns(const char* title) {
  return {velm::GridColumn::Of(kName, title, velm::ColumnWidth::Share(99), velm::CellClick::Select, 0.99f)};
}
