#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "categories/area_of_management_list.h"
#include "projects/project_list.h"

namespace velm {

// What the New Project and Modify Project dialog does, without the dialog:
// the weeks kept within 1..156, the area, category and must-outcome lists
// that follow one another, and OK, which resolves the three names through
// the area list and creates what does not exist yet.
class ProjectForm {
 public:
  // A list of names and whether its box takes input.
  struct Choices {
    bool enabled = false;
    std::vector<std::string> names;
  };
  struct LinkNames {
    std::string area;
    std::string category;
    std::string mustOutcome;
  };

  ProjectForm(CAreaOfManagementList& areas, PlanLinks links, ProjectSettings preset);

  const ProjectSettings& settings() const { return settings_; }

  // Typed weeks: the leading number, 1 for none or 0, 156 above; the text
  // the field must show instead when the number was out of range.
  std::optional<std::string> TypeWeeks(std::string_view text);
  // An arrow of the up-down, as the control reports it (the up arrow -1);
  // false, and no change, when the weeks would leave 1..156.
  bool StepWeeks(int delta);
  void SetStart(Time day) { settings_.start = day; }
  // The date button's caption.
  std::string StartText() const;

  // Every named area: professional, then personal, then company.
  std::vector<std::string> AreaNames() const;
  // The names of the preset links; empty where a link finds nothing.
  LinkNames PresetNames() const;
  // The categories of the area named; an empty name disables the lists below
  // it and forgets the links.
  Choices CategoriesOf(const std::string& areaText);
  // The must outcomes of the category named in the area found last:
  // the unassigned ones, then each key result area's.
  Choices MustOutcomesOf(const std::string& categoryText);

  // OK with the four texts as typed: nullopt when accepted (the settings
  // then hold the links, a new area's kind asked through `askKind`), else
  // the message to show with the dialog left open.
  std::optional<std::string> Accept(const std::string& name, const std::string& areaText,
                                    const std::string& categoryText, const std::string& mustOutcomeText,
                                    AreaKindDialog& askKind);

 private:
  CAreaOfManagementList& areas_;
  PlanLinks links_;
  ProjectSettings settings_;
};

}  // namespace velm
