/*
 * Turns the areas of one kind into sections of five text columns for printing. OverviewSections
 * picks the area list, AreaSections picks the layout, and AddArea joins the sections each category
 * yields and puts the area's name on the first. Names of areas and categories are written once, on
 * the first section they cover, and stay blank below it. Nothing is kept between calls: the
 * sections are built from the plan and the project list each time.
 */
#include "categories/zuvi_overview.h"

#include <type_traits>

#include "platform/rtf_to_plain.h"
#include "projects/project_list.h"

namespace velm {
namespace {

// The values index OverviewSection::entries, so they must run from 0 and stay below
// kOverviewColumns. The last three have neutral names because their content changes with the
// layout and the kind of area.
enum Column { kAreaColumn, kCategoryColumn, kThirdColumn, kFourthColumn, kFifthColumn };

constexpr ColorRef kKeyResultShade = 0x02F5C3FF;
constexpr const char* kUnassigned = "(Unassigned)";

using Sections = std::vector<OverviewSection>;

// A section whose named columns hold one entry each.
OverviewSection Section(std::initializer_list<std::pair<Column, std::string>> cells) {
  // Columns not named keep an empty vector, which differs from a column holding one empty string:
  // the latter counts as an entry.
  OverviewSection section;
  for (const auto& [column, text] : cells) section.entries[column].push_back(text);
  return section;
}

std::vector<std::string> ProjectsOf(const CProjectList& projects, std::int32_t areaId, std::int32_t categoryId,
                                    std::int32_t mustOutcomeId) {
  std::vector<std::string> names;
  for (int i = 0; i < projects.GetCount(); ++i) {
    const CVELMProject& project = *projects.GetAt(i);
    // All three ids must agree, since a project's link is the area, category and must outcome
    // together.
    if (project.areaId == areaId && project.categoryId == categoryId && project.mustOutcomeId == mustOutcomeId) {
      names.push_back(project.name);
    }
  }
  return names;
}

// Each must outcome over as many lines as it has projects, at least one.
void AddMustOutcomes(OverviewSection& section, const std::vector<std::unique_ptr<CMustOutcome>>& mustOutcomes,
                     const CProjectList& projects, std::int32_t areaId, std::int32_t categoryId) {
  auto& texts = section.entries[kFourthColumn];
  auto& names = section.entries[kFifthColumn];
  for (const auto& mustOutcome : mustOutcomes) {
    std::vector<std::string> linked = ProjectsOf(projects, areaId, categoryId, mustOutcome->id);
    // An empty name stands in for no projects, which keeps the size below at 1 or more and so the
    // subtraction from going under zero.
    if (linked.empty()) linked.emplace_back();
    texts.push_back(RtfToPlainText(mustOutcome->text));
    // Pads the text column to the length of the project column, so the next must outcome starts
    // level with its own projects. With three projects one text is pushed and two blanks follow;
    // with none, nothing is added.
    texts.resize(texts.size() + linked.size() - 1);
    names.insert(names.end(), linked.begin(), linked.end());
  }
}

// The category's unassigned must outcomes, then each key result area's.
Sections KeyResultSections(const CMasterCategory& category, const CProjectList& projects, std::int32_t areaId) {
  // This section is made even when the category has no unassigned must outcomes, because it is the
  // one that carries the category's name.
  Sections sections{Section({{kCategoryColumn, RtfToPlainText(category.name)}, {kThirdColumn, kUnassigned}})};
  AddMustOutcomes(sections.back(), category.mustOutcomes, projects, areaId, category.id);
  for (const auto& kra : category.kras) {
    sections.push_back(Section({{kThirdColumn, RtfToPlainText(kra->name)}}));
    // The category's id is passed here too: a project's link names no key result area, so the must
    // outcome's id tells them apart.
    AddMustOutcomes(sections.back(), kra->mustOutcomes, projects, areaId, category.id);
  }
  return sections;
}

Sections TextSections(const CImprovementCategory& category) {
  return {Section({{kCategoryColumn, RtfToPlainText(category.name)},
                   {kThirdColumn, RtfToPlainText(category.owner)},
                   {kFourthColumn, RtfToPlainText(category.vision)},
                   {kFifthColumn, RtfToPlainText(category.purpose)}})};
}

// One section per role, or one without a role.
Sections TextSections(const CFulfillmentCategory& category) {
  Sections sections;
  for (const auto& role : category.roles) {
    OverviewSection section = Section({{kFourthColumn, RtfToPlainText(role->name)}});
    for (const auto& item : role->items) section.entries[kFifthColumn].push_back(RtfToPlainText(item->text));
    // A role without items still gets one blank entry beside its name.
    if (role->items.empty()) section.entries[kFifthColumn].emplace_back();
    sections.push_back(std::move(section));
  }
  // Guarantees a first section, which the two front() lines below rely on.
  if (sections.empty()) sections.push_back(Section({{kFourthColumn, {}}, {kFifthColumn, {}}}));
  sections.front().entries[kCategoryColumn] = {RtfToPlainText(category.name)};
  sections.front().entries[kThirdColumn] = {RtfToPlainText(category.description)};
  return sections;
}

// An area's categories' sections, the area's name in the first; an area
// without categories prints alone only where `alone` gives it a section.
template <class Area, class SectionsOf>
void AddArea(Sections& all, const Area& area, SectionsOf&& sectionsOf, const OverviewSection* alone) {
  // The position is kept as an index because the inserts may move the vector's storage, which
  // would spoil a reference or iterator.
  const std::size_t first = all.size();
  for (const auto& category : area.categories) {
    Sections sections = sectionsOf(*category);
    all.insert(all.end(), std::make_move_iterator(sections.begin()), std::make_move_iterator(sections.end()));
  }
  if (all.size() == first) {
    if (alone == nullptr) return;
    all.push_back(*alone);
  }
  all[first].entries[kAreaColumn] = {area.name};
}

template <class Area>
Sections AreaSections(const std::vector<std::unique_ptr<Area>>& areas, const CProjectList& projects,
                      OverviewLayout layout) {
  // Blank entries for an improvement area without categories; AddArea fills in the area's name on
  // its copy.
  const OverviewSection emptyTexts = Section({{kThirdColumn, {}}, {kFourthColumn, {}}, {kFifthColumn, {}}});
  constexpr bool kImprovement = std::is_same_v<Area, CImprovementArea>;
  Sections all;
  for (const auto& area : areas) {
    if (layout == OverviewLayout::KeyResults) {
      AddArea(all, *area, [&](const CMasterCategory& c) { return KeyResultSections(c, projects, area->id); }, nullptr);
    } else {
      AddArea(all, *area, [](const auto& c) { return TextSections(c); }, kImprovement ? &emptyTexts : nullptr);
    }
  }
  return all;
}

GridColumn Column(const char* title, int percent) {
  GridColumn column;
  column.title = title;
  column.width = ColumnWidth::Share(percent);
  // The print share is a fraction of the page where the width is a percentage: 20 becomes 0.2, and
  // five such columns fill the page.
  column.printShare = static_cast<float>(percent) / 100.0F;
  return column;
}

}  // namespace

OverviewLayout OverviewLayoutOf(int printOption) {
  return printOption == 1 ? OverviewLayout::Texts : OverviewLayout::KeyResults;
}

std::vector<GridColumn> OverviewColumns(AreaKind kind, OverviewLayout layout) {
  const bool personal = kind == kPersonalArea;
  const char* master = personal ? "Master COF" : "Master COI";
  if (layout == OverviewLayout::KeyResults) {
    return {Column("AOM", 20), Column(master, 20), Column("KRA", 20), Column("Must Outcome", 20),
            Column("Project", 20)};
  }
  // The roles' items stand in an untitled column beside their role, as wide
  // as the others: a sliver of the page would break them letter by letter.
  if (personal) {
    return {Column("AOM", 20), Column(master, 20), Column("Category Desc", 20), Column("Roles", 20), Column("", 20)};
  }
  return {Column("AOM", 20), Column(master, 20), Column("Owner", 20), Column("Ult. Vision", 20),
          Column("Ult. Purpose", 20)};
}

std::vector<OverviewSection> OverviewSections(const CAreaOfManagementList& areas, const CProjectList& projects,
                                              AreaKind kind, OverviewLayout layout) {
  switch (kind) {
    case kPersonalArea: return AreaSections(areas.personalAreas, projects, layout);
    case kCompanyArea: return AreaSections(areas.companyAreas, projects, layout);
    // Professional areas are reached through the default, so a new kind would land here unless
    // given its own case.
    default: return AreaSections(areas.professionalAreas, projects, layout);
  }
}

ColorRef OverviewCellColor(OverviewLayout layout, int column) {
  return layout == OverviewLayout::KeyResults && column == kThirdColumn ? kKeyResultShade : kPaletteWhite;
}

}  // namespace velm
