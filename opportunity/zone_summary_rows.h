#pragma once

#include "opportunity/assessment_rows.h"
#include "opportunity/more_time_calculator.h"

// Step 5's lists beside the hours chart.
namespace velm::opportunity {

// A zone's activities under their numbers on the chart, with their hours;
// the Fulfillment zone's NET activities on dark green as on their bar.
class ZoneSummaryList : public ZonePictureList {
 public:
  using ZonePictureList::ZonePictureList;
  static std::vector<GridColumn> Columns(const char* title);

  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  ColorRef Color(const GridCell& cell) const override;
};

// The calculator's reports; the pop-up runs the calculator, whose figures
// make a new report, and deletes a report.
class MoreTimeReportList : public GridModel {
 public:
  enum Column { kActivity, kWeek, kMonth, kYear };
  static std::vector<GridColumn> Columns();
  MoreTimeReportList(CAssessment& assessment, MoreTimeCalculatorDialog& calculator)
      : assessment_(assessment), calculator_(calculator) {}

  // One empty row while there is no report.
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }
  std::optional<PopupMenu> ContextMenu(const GridCell& cell) const override;
  GridResult RunCommand(const GridCell& cell, int command) override;

 private:
  CAssessment& assessment_;
  MoreTimeCalculatorDialog& calculator_;
};

}  // namespace velm::opportunity
