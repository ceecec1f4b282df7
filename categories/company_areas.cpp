// The company areas' own operations: the texts the company dialog offers,
// their naming, the duplicate check and the carrying over of a renamed
// company or department to the areas under it.
#include <algorithm>
#include <string_view>

#include "categories/area_of_management_list.h"
#include "core/text_prefix.h"

namespace {

constexpr std::string_view kCompanyLabel = " Co.";
constexpr std::string_view kDepartmentLabel = " Dept.";
constexpr std::string_view kTeamLabel = " Team";

// Where an area stands under its company: the level its name matches.
enum class Level { Company, Department, Team };

Level LevelBefore(const NewAreaDetails& texts) {
  if (texts.name == texts.team) return Level::Team;
  if (texts.name == texts.department) return Level::Department;
  return Level::Company;
}

Level LevelAfter(const NewAreaDetails& texts) {
  if (texts.name == texts.company) return Level::Company;
  if (texts.name == texts.department) return Level::Department;
  return Level::Team;
}

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::string WithoutLabel(const std::string& text, std::string_view label) {
  return EndsWith(text, label) ? text.substr(0, text.size() - label.size()) : text;
}

void Label(std::string& text, std::string_view label, bool autoLabel) {
  if (autoLabel && !EndsWith(text, label)) text += label;
}

void AddDistinct(std::vector<std::string>& texts, const std::string& text) {
  if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

// The chooser offers an area only under the text its name matches: an area
// whose texts moved away from its name takes its deepest text as name.
void KeepOffered(CImprovementArea& area) {
  if (area.name == area.company || area.name == area.department || area.name == area.team) return;
  for (const std::string* text : {&area.team, &area.department, &area.company}) {
    if (!text->empty()) {
      area.name = *text;
      return;
    }
  }
}

}  // namespace

std::vector<std::string> CAreaOfManagementList::CompanyNames() const {
  std::vector<std::string> names;
  for (const auto& area : companyAreas) AddDistinct(names, area->company);
  return names;
}

std::vector<std::string> CAreaOfManagementList::DepartmentsOf(const std::string& company) const {
  std::vector<std::string> departments;
  for (const auto& area : companyAreas) {
    if (area->company == company) AddDistinct(departments, area->department);
  }
  return departments;
}

CImprovementArea* CAreaOfManagementList::FindCompanyArea(const std::string& company,
                                                        const std::string& department) const {
  const auto found = std::find_if(companyAreas.begin(), companyAreas.end(), [&](const auto& area) {
    return area->company == company && area->department == department;
  });
  return found != companyAreas.end() ? found->get() : nullptr;
}

CImprovementArea* CAreaOfManagementList::FindCompanyDuplicate(const NewAreaDetails& texts) const {
  const auto found = std::find_if(companyAreas.begin(), companyAreas.end(), [&](const auto& area) {
    return area->company == texts.company && area->department == texts.department && area->team == texts.team;
  });
  return found != companyAreas.end() ? found->get() : nullptr;
}

// The texts are trimmed before the name is taken from them, so the name
// always equals the text it was taken from and the chooser finds the area.
void CAreaOfManagementList::NameCompanyArea(NewAreaDetails& texts, bool autoLabel) {
  for (std::string* text : {&texts.company, &texts.department, &texts.team}) {
    *text = std::string(velm::TrimmedWhiteSpace(*text));
  }
  if (!texts.team.empty()) {
    Label(texts.team, kTeamLabel, autoLabel);
    texts.name = texts.team;
  } else if (!texts.department.empty()) {
    Label(texts.department, kDepartmentLabel, autoLabel);
    texts.name = texts.department;
  } else if (!texts.company.empty()) {
    Label(texts.company, kCompanyLabel, autoLabel);
    texts.name = texts.company;
  } else {
    texts.name.clear();
  }
}

void CAreaOfManagementList::CarryOverCompanyChange(const NewAreaDetails& before, const NewAreaDetails& after) {
  const Level from = LevelBefore(before);
  if (from == Level::Team) return;
  const Level to = LevelAfter(after);
  for (const auto& area : companyAreas) {
    if (area->company != before.company) continue;
    if (from == Level::Department) {
      if (area->department != before.department) continue;
      area->company = after.company;
      if (to == Level::Company) {
        // The department's teams become departments of the company.
        area->department = WithoutLabel(area->team, kTeamLabel);
        area->team.clear();
      } else {
        area->department = after.department;
      }
    } else {
      area->company = after.company;
      if (to != Level::Company) {
        // The company's departments become teams of the new department.
        if (!area->department.empty()) area->team = WithoutLabel(area->department, kDepartmentLabel);
        area->department = after.department;
      }
    }
    KeepOffered(*area);
  }
}
