/*
 * Keeps the company, department and team fields of the area dialog consistent while the user types
 * or chooses, and turns them into a named area on OK. ForNew or ForModify sets the starting
 * fields; the Type and Choose calls then refill the departments and open or close the lower
 * fields. Only a form whose area was found has before_ set, which switches on both the offering of
 * the old name at a new level and the carrying over in Accept.
 */
#include "categories/company_area_form.h"

#include <algorithm>

#include "core/text_prefix.h"
#include "resources/string_table.h"

namespace velm {
namespace {

constexpr int kNoName = 16;
constexpr const char* kDuplicate = "An Area of Management already exists with this name. Please select a new name.";
constexpr std::size_t kCaptionNameLength = 50;

std::string ModifyCaption(const std::string& name) {
  if (CharacterCount(name) <= kCaptionNameLength) return "Modify " + name;
  return "Modify " + FirstCharacters(name, kCaptionNameLength) + "...";
}

}  // namespace

std::string DefaultAreaName(std::int32_t number) { return "My Area of Management #" + std::to_string(number); }

std::string TrimmedAreaName(const std::string& typed) { return std::string(TrimmedWhiteSpace(typed)); }

std::string NoAreaNameMessage() { return std::string(strings::Load(kNoName)); }

CompanyAreaForm::CompanyAreaForm(CAreaOfManagementList& areas, bool modify, std::int32_t areaId)
    : areas_(areas), modify_(modify), areaId_(areaId) {
  fields_.companies = areas_.CompanyNames();
}

CompanyAreaForm CompanyAreaForm::ForNew(CAreaOfManagementList& areas, std::int32_t defaultNumber) {
  CompanyAreaForm form(areas, false, -1);
  form.caption_ = "New Area of Management";
  form.startName_ = DefaultAreaName(defaultNumber);
  form.fields_.company = form.startName_;
  form.fields_.departmentEnabled = false;
  form.fields_.teamEnabled = false;
  return form;
}

// The fields show the area's own company and department, so a list entry
// that merely begins with the same text never takes their place.
CompanyAreaForm CompanyAreaForm::ForModify(CAreaOfManagementList& areas, std::int32_t areaId) {
  CompanyAreaForm form(areas, true, areaId);
  const CImprovementArea* area = areas.FindCompany(areaId);
  // For an unknown id before_ stays empty, so a later Accept carries nothing over.
  if (area == nullptr) return form;
  form.before_ = NewAreaDetails{area->name, area->company, area->department, area->team};
  form.startName_ = area->name;
  form.caption_ = ModifyCaption(area->name);
  Fields& fields = form.fields_;
  fields.company = area->company;
  if (area->name == area->company) {
    fields.departmentEnabled = false;
    fields.teamEnabled = false;
    return form;
  }
  // This must come before the department and team are set: it clears both and offers the area's
  // name as the department. A company missing from the list gives an index equal to its size,
  // which ChooseCompany ignores.
  form.ChooseCompany(static_cast<int>(
      std::find(fields.companies.begin(), fields.companies.end(), area->company) - fields.companies.begin()));
  fields.department = area->department;
  fields.teamEnabled = area->name != area->department;
  fields.team = fields.teamEnabled ? area->name : std::string();
  return form;
}

void CompanyAreaForm::FillDepartments(const std::string& company) {
  fields_.departments = areas_.DepartmentsOf(company);
  fields_.department.clear();
  fields_.departmentEnabled = true;
  fields_.team.clear();
  fields_.teamEnabled = false;
}

// A company that has no area yet has no departments to go under: the area
// stays at the company's level, with no team left over that the chooser
// could not offer.
void CompanyAreaForm::TypeCompany(const std::string& text) {
  fields_.company = text;
  const auto& companies = fields_.companies;
  if (!text.empty() && std::find(companies.begin(), companies.end(), text) != companies.end()) {
    FillDepartments(text);
    return;
  }
  fields_.department.clear();
  fields_.departmentEnabled = false;
  fields_.team.clear();
  fields_.teamEnabled = false;
}

void CompanyAreaForm::ChooseCompany(int index) {
  if (index < 0 || index >= static_cast<int>(fields_.companies.size())) return;
  fields_.company = fields_.companies[index];
  FillDepartments(fields_.company);
  // When modifying, the area's old name is offered as a department of the chosen company, unless
  // it is that company's own name.
  if (!before_) return;
  if (startName_ == fields_.company) {
    fields_.departmentEnabled = false;
  } else {
    fields_.department = startName_;
  }
}

void CompanyAreaForm::TypeDepartment(const std::string& text) {
  fields_.department = text;
  // The team field opens only for a department that an area of this company already has, and stays
  // closed when the area found bears the department's name.
  const CImprovementArea* area = text.empty() ? nullptr : areas_.FindCompanyArea(fields_.company, text);
  if (area == nullptr) {
    fields_.team.clear();
    fields_.teamEnabled = false;
    return;
  }
  fields_.teamEnabled = text != area->name;
}

void CompanyAreaForm::ChooseDepartment(int index) {
  if (index < 0 || index >= static_cast<int>(fields_.departments.size())) {
    TypeDepartment(fields_.department);
    return;
  }
  fields_.department = fields_.departments[index];
  fields_.team.clear();
  fields_.teamEnabled = true;
  if (!before_) return;
  if (startName_ == fields_.department) {
    fields_.teamEnabled = false;
  } else {
    fields_.team = startName_;
  }
}

std::variant<NewAreaDetails, std::string> CompanyAreaForm::Accept(bool autoLabel) {
  // The naming works on a copy, so after a refusal the fields still hold what was typed, without
  // trimming or labels.
  NewAreaDetails texts{{}, fields_.company, fields_.department, fields_.team};
  CAreaOfManagementList::NameCompanyArea(texts, autoLabel);
  if (texts.name.empty()) return NoAreaNameMessage();
  // The search must follow the naming, which may change the texts: with labels on and no team, a
  // department "Sales" is compared as "Sales Dept.".
  const CImprovementArea* same = areas_.FindCompanyDuplicate(texts);
  if (same != nullptr && !(modify_ && same->id == areaId_)) return std::string(kDuplicate);
  // This changes areas in the plan, so it waits until both refusals are past.
  if (before_) areas_.CarryOverCompanyChange(*before_, texts);
  return texts;
}

}  // namespace velm
