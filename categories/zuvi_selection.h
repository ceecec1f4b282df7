#pragma once

#include <cstdint>

#include "categories/area_of_management_list.h"

// What a ZUVI screen has chosen, by id, so that a record deleted meanwhile
// is simply not found, and nothing is held when the plan is replaced.
struct ZuviSelection {
  AreaKind kind = kProfessionalArea;
  std::int32_t areaId = -1;
  std::int32_t categoryId = -1;
  // The personal category's role, by its place in the category's list.
  int roleIndex = -1;
  std::int32_t mustOutcomeId = -1;
  std::int32_t projectId = -1;

  void Clear() { *this = ZuviSelection{kind}; }
};

// The area the selection names, among the areas of the screen's kind.
template <class Area>
Area* FindSelectedArea(const CAreaOfManagementList& areas, const ZuviSelection& selection);

template <>
inline CFulfillmentArea* FindSelectedArea(const CAreaOfManagementList& areas, const ZuviSelection& selection) {
  return areas.FindPersonal(selection.areaId);
}

template <>
inline CImprovementArea* FindSelectedArea(const CAreaOfManagementList& areas, const ZuviSelection& selection) {
  return selection.kind == kCompanyArea ? areas.FindCompany(selection.areaId)
                                        : areas.FindProfessional(selection.areaId);
}

template <class Area>
auto* FindSelectedCategory(const CAreaOfManagementList& areas, const ZuviSelection& selection) {
  Area* area = FindSelectedArea<Area>(areas, selection);
  return area ? area->FindById(selection.categoryId) : nullptr;
}

// An area's categories take the numbers of their places.
template <class Area>
void NumberCategoriesByPlace(Area* area) {
  if (!area) return;
  for (int i = 0; i < area->GetCount(); ++i) area->GetAt(i)->number = i + 1;
}

template <class Area>
std::int32_t SelectedAreaCategoryIdAt(const CAreaOfManagementList& areas, const ZuviSelection& selection, int row) {
  const Area* area = FindSelectedArea<Area>(areas, selection);
  const auto* category = area ? area->GetAt(row) : nullptr;
  return category ? category->id : -1;
}
