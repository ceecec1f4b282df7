#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "core/grid_model.h"
#include "opportunity/assessment.h"

// The grids of the Windows of Opportunity screens over the current
// assessment, and the fixed texts beside them.
namespace velm::opportunity {

inline constexpr int kMostCheckedDesires = 3;

// Numbers as the C library formats them ("%.2f" hours, "%.1f" shares).
template <class... Numbers>
std::string FormatNumbers(const char* format, Numbers... numbers) {
  std::array<char, 256> buffer{};
  std::snprintf(buffer.data(), buffer.size(), format, numbers...);
  return buffer.data();
}
inline std::string HoursText(double hours) { return FormatNumbers("%.2f", hours); }

// A column of the group's grids, `printShare` of the printed page's width;
// a fixed text column shows a number of two digits whole.
GridColumn AssessmentColumn(int id, const char* title, ColumnWidth width, CellClick click, float printShare = 0,
                            CellKind kind = CellKind::Text);
// The columns' rows as tall as the tallest of the cells the ids name.
std::vector<GridColumn> LevelledBy(std::vector<GridColumn> columns, const std::vector<int>& ids);

// One fixed text in one cell, shown with or without an assessment.
class FixedText : public GridModel {
 public:
  FixedText(std::string text, int minLines) : text_(std::move(text)), minLines_(minLines) {}
  static std::vector<GridColumn> Columns(const char* title);
  // A chart drawn over the one cell, which is not printed.
  static std::vector<GridColumn> ChartColumns(const char* title);

  int ItemCount(int, int, bool) const override { return 1; }
  std::optional<std::string> Text(const GridCell&, bool) const override { return text_; }
  bool Enabled(const GridCell&) const override { return false; }
  int MinLines(const GridCell&) const override { return minLines_; }

 private:
  std::string text_;
  int minLines_;
};

// Question 1: the desires, and an empty row for a new one.
class DesireList : public GridModel {
 public:
  enum Column { kName };
  static std::vector<GridColumn> Columns();
  explicit DesireList(CAssessment& assessment) : assessment_(assessment) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  int MinLines(const GridCell&) const override { return 2; }
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;

 private:
  CAssessment& assessment_;
};

// Question 2: the desires with their check boxes, at most three checked.
class DesireChoice : public GridModel {
 public:
  enum Column { kCheck, kName };
  static std::vector<GridColumn> Columns();
  explicit DesireChoice(CAssessment& assessment) : assessment_(assessment) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Check(const GridCell& cell) const override;
  bool Enabled(const GridCell& cell) const override { return cell.column == kCheck; }
  int MinLines(const GridCell&) const override { return 2; }
  GridResult Toggle(const GridCell& cell) override;

 private:
  CAssessment& assessment_;
};

// Question 3: the checked desires with their hours, then their total.
class DesireHours : public GridModel {
 public:
  enum Column { kNumber, kName, kHours };
  static std::vector<GridColumn> Columns();
  explicit DesireHours(CAssessment& assessment) : assessment_(assessment) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell& cell) const override;
  int MinLines(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;

 private:
  int CheckedCount() const;
  CAssessment& assessment_;
};

// What sets one zone apart from the others on its screen and on the chart.
struct ZoneLook {
  const char* title;
  const char* enjoymentTitle;
  const char* valueTitle;
  int enjoymentLowest;
  int enjoymentHighest;
  int valueLowest;
  int valueHighest;
  ColorRef color;
};
const ZoneLook& LookOf(int zone);
// The dark green of a Fulfillment activity done in No Extra Time.
inline constexpr ColorRef kNetColor = 0x00008000;
// An activity's colour: its zone's, dark green when NET.
ColorRef ActivityColor(int zone, bool net);
// "Please enter a number between lowest and highest."
std::string RangeMessage(int lowest, int highest);

// A zone's activities, and an empty row for a new one.
class ZoneActivities : public GridModel {
 public:
  enum Column { kActivity, kHours, kEnjoyment, kValue, kBeliefs };
  static std::vector<GridColumn> Columns(int zone);
  ZoneActivities(CAssessment& assessment, int zone) : assessment_(assessment), zone_(zone) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;

 private:
  GridResult EndItemEdit(CZoneItem& item, int column, const std::string& text);
  CAssessment& assessment_;
  int zone_;
};

// The Big Picture's list of a zone: each activity under its number on the chart.
class ZonePictureList : public GridModel {
 public:
  enum Column { kNumber, kActivity, kHours };
  // Listed beside the chart, never printed.
  static std::vector<GridColumn> Columns(const char* title);
  ZonePictureList(CAssessment& assessment, int zone) : assessment_(assessment), zone_(zone) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }
  ColorRef Color(const GridCell& cell) const override;

 protected:
  CAssessment& assessment_;
  int zone_;
};

}  // namespace velm::opportunity
