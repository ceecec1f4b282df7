/*
 * Holds the state and rules of the project dialog apart from its window. Typed weeks, arrow steps
 * and the chosen day go straight into the settings, while the area, category and must outcome are
 * worked out from their names. Each list depends on the link found by the one above, so
 * CategoriesOf has to run before MustOutcomesOf. Accept starts again from the final texts and
 * creates missing records, after which settings() is ready to hand back.
 */
#include "projects/project_form.h"

#include <algorithm>
#include <cctype>

#include "core/text_prefix.h"
#include "platform/date_format.h"
#include "resources/string_table.h"

namespace velm {
namespace {

constexpr int kEmptyProjectName = 3;
constexpr int kIncompleteZuvi = 17;

// The leading decimal number of a text, 0 for none; large enough stays large.
int LeadingNumber(std::string_view text) {
  int number = 0;
  for (const char digit : text) {
    if (!std::isdigit(static_cast<unsigned char>(digit))) break;
    // Capping at one above the limit on each digit prevents overflow and still shows the number
    // was too large: "9999" goes 9, 99, 157, 157.
    number = std::min(number * 10 + (digit - '0'), kMaxProjectWeeks + 1);
  }
  return number;
}

std::string Trimmed(const std::string& text) { return std::string(TrimmedWhiteSpace(text)); }

}  // namespace

ProjectForm::ProjectForm(CAreaOfManagementList& areas, PlanLinks links, ProjectSettings preset)
    : areas_(areas), links_(links), settings_(std::move(preset)) {}

// "200" is read as 157, stored as 156 and answered with "156"; an empty text is read as 0 and
// answered with "1"; "12 weeks" gives 12 and needs no correction.
std::optional<std::string> ProjectForm::TypeWeeks(std::string_view text) {
  const int typed = LeadingNumber(text);
  settings_.weeks = std::clamp(typed, 1, kMaxProjectWeeks);
  if (typed == settings_.weeks) return std::nullopt;
  return std::to_string(settings_.weeks);
}

bool ProjectForm::StepWeeks(int delta) {
  // Subtracted because the up arrow reports -1: from 4 weeks it gives 4 - (-1) = 5.
  const int weeks = settings_.weeks - delta;
  if (weeks < 1 || weeks > kMaxProjectWeeks) return false;
  settings_.weeks = weeks;
  return true;
}

std::string ProjectForm::StartText() const { return FormatLocalTime(settings_.start, "%m/%d/%y"); }

std::vector<std::string> ProjectForm::AreaNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < areas_.GetTotalCount(); ++i) {
    // Unnamed areas are skipped, so a position in this result is not an area index.
    if (std::string name = areas_.GetNameByIndex(i); !name.empty()) names.push_back(std::move(name));
  }
  return names;
}

ProjectForm::LinkNames ProjectForm::PresetNames() const {
  return {areas_.GetAreaName(settings_.areaId), areas_.GetCategoryNameById(settings_.areaId, settings_.categoryId),
          areas_.GetMustOutcomeNameById(settings_.areaId, settings_.categoryId, settings_.mustOutcomeId,
                                        settings_.keyResultAreaId)};
}

// A name that finds no area keeps the area found before; OK resolves the
// names again anyway.
ProjectForm::Choices ProjectForm::CategoriesOf(const std::string& areaText) {
  if (areaText.empty()) {
    // The lower links mean nothing without their area, so they are dropped together with it.
    settings_.areaId = settings_.categoryId = settings_.mustOutcomeId = -1;
    return {};
  }
  // The box is enabled even if no category is found, so that a new name can be typed.
  Choices choices{true, {}};
  if (const std::int32_t areaId = areas_.FindOrCreateByName(areaText); areaId != -1) {
    for (int i = 0; i < areas_.GetCategoryCount(areaId); ++i) {
      if (std::string name = areas_.GetCategoryName(areaId, i); !name.empty()) choices.names.push_back(std::move(name));
    }
    settings_.areaId = areaId;
  }
  return choices;
}

ProjectForm::Choices ProjectForm::MustOutcomesOf(const std::string& categoryText) {
  if (categoryText.empty()) {
    settings_.categoryId = settings_.mustOutcomeId = -1;
    return {};
  }
  Choices choices{true, {}};
  // Searches within the area found by CategoriesOf. The last argument is false here and true in
  // Accept, since filling a list must not add a category for a half-typed name.
  if (const std::int32_t categoryId = areas_.FindOrAddCategory(settings_.areaId, categoryText, false);
      categoryId != -1) {
    for (int i = 0; i < areas_.GetMustOutcomeCount(settings_.areaId, categoryId); ++i) {
      choices.names.push_back(areas_.GetMustOutcomeName(settings_.areaId, categoryId, i));
    }
    settings_.categoryId = categoryId;
  }
  return choices;
}

std::optional<std::string> ProjectForm::Accept(const std::string& name, const std::string& areaText,
                                               const std::string& categoryText,
                                               const std::string& mustOutcomeText, AreaKindDialog& askKind) {
  settings_.name = Trimmed(name);
  if (settings_.name.empty()) return std::string(strings::Load(kEmptyProjectName));
  const std::string area = Trimmed(areaText);
  const std::string category = Trimmed(categoryText);
  const std::string mustOutcome = Trimmed(mustOutcomeText);
  // The three names go together: all empty is accepted and leaves the links as they stand, while
  // one or two filled in gets the message.
  const bool anyNamed = !area.empty() || !category.empty() || !mustOutcome.empty();
  if (!anyNamed) return std::nullopt;
  if (area.empty() || category.empty() || mustOutcome.empty()) return std::string(strings::Load(kIncompleteZuvi));
  // The order matters, as each lookup takes the ids found before it. The key result area is looked
  // up first because the must outcome is then found or added under it.
  settings_.areaId = areas_.FindOrCreateByName(area, &askKind);
  settings_.categoryId = areas_.FindOrAddCategory(settings_.areaId, category, true);
  settings_.keyResultAreaId = areas_.FindKRAOfMustOutcome(settings_.areaId, settings_.categoryId, mustOutcome);
  settings_.mustOutcomeId = areas_.FindOrAddMustOutcome(links_, settings_.areaId, settings_.categoryId,
                                                        settings_.keyResultAreaId, mustOutcome, true);
  return std::nullopt;
}

}  // namespace velm
