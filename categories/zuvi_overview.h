#pragma once

#include <array>
#include <string>
#include <vector>

#include "categories/area_of_management_list.h"
#include "core/grid_model.h"

class CProjectList;

namespace velm {

// The printed overview of every area of one kind, in five columns: the
// key-result layout (categories with their key result areas, must outcomes
// and projects) or the text layout (the categories' own texts).
enum class OverviewLayout { KeyResults, Texts };

// The document's print option 1 is the text layout, anything else the
// key-result layout.
OverviewLayout OverviewLayoutOf(int printOption);

inline constexpr int kOverviewColumns = 5;

// A section of the overview: each column's entries, one printed line or
// more each.
struct OverviewSection {
  std::array<std::vector<std::string>, kOverviewColumns> entries;
};

// The five columns, with their shares of the page, of the overview of a
// kind: personal areas have fulfilment categories, the others improvement.
std::vector<GridColumn> OverviewColumns(AreaKind kind, OverviewLayout layout);

// The areas of a kind in list order, each category giving its sections.
std::vector<OverviewSection> OverviewSections(const CAreaOfManagementList& areas, const CProjectList& projects,
                                              AreaKind kind, OverviewLayout layout);

// The key-result layout shades its key result area column.
ColorRef OverviewCellColor(OverviewLayout layout, int column);

}  // namespace velm
