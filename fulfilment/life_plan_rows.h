#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "categories/area_of_management_list.h"
#include "categories/zuvi_screens.h"
#include "core/grid_model.h"

class CVELMDoc;

// One list of the Life Plan: the areas of management of one kind in list
// order, each a light-yellow row with its name above one row for each of its
// master categories. Nothing here is edited; a double click makes the area
// the current one of its kind and, on a category, opens the category on the
// kind's ZUVI screen, on the plan's current date.
class LifePlanRows : public velm::GridModel {
 public:
  enum Column { kName };
  // One column, under the list's title.
  static std::vector<velm::GridColumn> Columns(const char* title);

  LifePlanRows(CVELMDoc& doc, AreaKind kind, velm::ZuviScreens& zuvi);

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override;
  ColorRef Color(const velm::GridCell& cell) const override;
  int MinLines(const velm::GridCell& cell) const override;
  velm::GridResult DoubleClick(const velm::GridCell& cell) override;

 private:
  // The area of section s, seen through what both kinds of area share.
  struct Area {
    std::int32_t id = -1;
    const std::string* name = nullptr;
    int categoryCount = 0;
  };
  std::optional<Area> AreaAt(int s) const;
  // Item k >= 1 of section s: its category's id and plain-text name.
  std::optional<std::pair<std::int32_t, std::string>> CategoryAt(int s, int k) const;

  CVELMDoc& doc_;
  CAreaOfManagementList& areas_;
  AreaKind kind_;
  velm::ZuviScreens& zuvi_;
};
