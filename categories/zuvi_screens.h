#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "categories/area_of_management_list.h"

namespace velm {

// What other sections ask of the program-wide ZUVI screens before they go to
// one: the area the area chooser shows for a kind, and the category the
// kind's screen selects.
class ZuviScreens {
 public:
  virtual ~ZuviScreens() = default;
  virtual void SetCurrentArea(AreaKind kind, std::int32_t areaId) = 0;
  virtual void SelectCategory(AreaKind kind, std::int32_t areaId, std::int32_t categoryId) = 0;
};

// The ZUVI screens' choice as asked, kept for the screens to take when
// they are shown: by kind, the area and the category of that area. An area
// asked is taken once, so the area chooser's own choice counts after it.
class ZuviChoice : public ZuviScreens {
 public:
  struct Choice {
    std::int32_t areaId = -1;
    std::int32_t categoryAreaId = -1;
    std::int32_t categoryId = -1;
    bool areaTaken = true;
    bool categoryTaken = true;
  };

  void SetCurrentArea(AreaKind kind, std::int32_t areaId) override {
    choices_[Index(kind)].areaId = areaId;
    choices_[Index(kind)].areaTaken = false;
  }
  // The area asked for the kind since the last take; nullopt for none.
  std::optional<std::int32_t> TakeArea(AreaKind kind) {
    Choice& choice = choices_[Index(kind)];
    if (choice.areaTaken) return std::nullopt;
    choice.areaTaken = true;
    return choice.areaId;
  }
  void SelectCategory(AreaKind kind, std::int32_t areaId, std::int32_t categoryId) override {
    choices_[Index(kind)].categoryAreaId = areaId;
    choices_[Index(kind)].categoryId = categoryId;
    choices_[Index(kind)].categoryTaken = false;
  }
  // The category asked for the kind since the last take, with its area.
  std::optional<Choice> TakeCategory(AreaKind kind) {
    Choice& choice = choices_[Index(kind)];
    if (choice.categoryTaken) return std::nullopt;
    choice.categoryTaken = true;
    return choice;
  }
  const Choice& Of(AreaKind kind) const { return choices_[Index(kind)]; }

 private:
  static std::size_t Index(AreaKind kind) { return kind == kProfessionalArea ? 0 : kind == kPersonalArea ? 1 : 2; }

  std::array<Choice, 3> choices_;
};

}  // namespace velm
