#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/grid_model.h"

class CLifePlanSelection;
class CVELMDoc;

// Page 801 on paper: six headings, each beside what the chosen master
// category holds under it: the vision, the purpose, its roles (or its one
// role text), "3 To Thrive", its resources and its 1-Year goals. Every part
// takes at least one row, empty when the category has nothing there or
// none is chosen.
class VisionForSuccessPrint : public velm::GridModel {
 public:
  enum Column { kHeading, kContent };
  static constexpr int kHeadingCount = 6;
  static std::vector<velm::GridColumn> Columns();

  explicit VisionForSuccessPrint(CVELMDoc& doc) : doc_(doc) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  // The content rows a heading faces: first and one past the last.
  std::pair<int, int> ContentRowsOf(int heading) const;

 private:
  CLifePlanSelection& selection() const;
  // The rows of each part, in heading order.
  std::vector<int> PartSizes() const;
  std::optional<std::string> ContentText(int part, int row) const;

  CVELMDoc& doc_;
};

// Page 802 on paper: the chosen category's four quarter lists side by side,
// one column each, without the empty rows of the screen.
class QuarterlyGoalsPrint : public velm::GridModel {
 public:
  // Columns 0 to 3: quarters 1 to 4.
  static std::vector<velm::GridColumn> Columns();
  explicit QuarterlyGoalsPrint(CVELMDoc& doc) : doc_(doc) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;

 private:
  CVELMDoc& doc_;
};
