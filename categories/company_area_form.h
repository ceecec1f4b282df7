#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "categories/area_of_management_list.h"

namespace velm {

// "My Area of Management #n", the name a new area is offered.
std::string DefaultAreaName(std::int32_t number);

// A name typed in an area dialog, without the white space around it; OK
// refuses an empty one with the message below and leaves the dialog open.
std::string TrimmedAreaName(const std::string& typed);
std::string NoAreaNameMessage();

// What the company area dialog does, without the dialog: the company and
// department lists filled from the plan's company areas, which fields take
// input as the user types or chooses, and OK, which names the area, refuses
// a duplicate and, for Modify, carries the change over to the areas under it.
class CompanyAreaForm {
 public:
  struct Fields {
    std::string company;
    std::string department;
    std::string team;
    std::vector<std::string> companies;
    std::vector<std::string> departments;
    bool departmentEnabled = true;
    bool teamEnabled = true;
  };

  // A new area: the default name in the company field, the others closed.
  static CompanyAreaForm ForNew(CAreaOfManagementList& areas, std::int32_t defaultNumber);
  // Modify: the area's texts; empty fields when no company area has the id.
  static CompanyAreaForm ForModify(CAreaOfManagementList& areas, std::int32_t areaId);

  // Empty when the template's caption stays.
  const std::string& caption() const { return caption_; }
  const Fields& fields() const { return fields_; }

  void TypeCompany(const std::string& text);
  void ChooseCompany(int index);
  void TypeDepartment(const std::string& text);
  void ChooseDepartment(int index);
  void TypeTeam(const std::string& text) { fields_.team = text; }

  // OK: the area's name and texts, or the message to show with the dialog
  // left open. A modified company or department is carried over first.
  std::variant<NewAreaDetails, std::string> Accept(bool autoLabel);

 private:
  CompanyAreaForm(CAreaOfManagementList& areas, bool modify, std::int32_t areaId);
  void FillDepartments(const std::string& company);

  CAreaOfManagementList& areas_;
  bool modify_;
  std::int32_t areaId_;
  // The area's name when modifying, the default name for a new area.
  std::string startName_;
  std::optional<NewAreaDetails> before_;
  std::string caption_;
  Fields fields_;
};

}  // namespace velm
