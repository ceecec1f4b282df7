#pragma once

#include <string>

#include "core/grid_model.h"
#include "opportunity/assessment.h"

// Step 4's grids: each zone's activities with their weekly hours, and the
// hours the week has left.
namespace velm::opportunity {

// The sum of a zone's hours; in the Fulfillment zone, of the activities
// whose NET flag is `net`.
double ZoneHours(const CAssessment& assessment, int zone, bool net = false);

// A zone's activities, a row for a new one, then "Total Hours:" (and in the
// Fulfillment zone "Total Net Hours:", its NET activities' hours apart).
class ZoneHoursList : public GridModel {
 public:
  enum Column { kActivity, kHours, kNet };
  static std::vector<GridColumn> Columns(int zone);
  // "Escape Zone" and the like.
  static const char* Title(int zone);
  ZoneHoursList(CAssessment& assessment, int zone) : assessment_(assessment), zone_(zone) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Check(const GridCell& cell) const override;
  bool Enabled(const GridCell& cell) const override;
  ColorRef Color(const GridCell& cell) const override;
  GridResult EndEdit(const GridCell& cell, const std::string& text) override;
  GridResult Toggle(const GridCell& cell) override;

 private:
  int Activities() const { return assessment_.GetZoneItemCount(zone_); }
  GridResult EndItemEdit(const GridCell& cell, CZoneItem& item, const std::string& text);

  CAssessment& assessment_;
  int zone_;
};

// "n.nn  Available Hours.": the week's 168 hours less those of every activity
// that is not NET, on red once the week is overbooked.
class AvailableHoursCell : public GridModel {
 public:
  explicit AvailableHoursCell(CAssessment& assessment) : assessment_(assessment) {}
  static std::vector<GridColumn> Columns();

  int ItemCount(int, int, bool) const override { return 1; }
  std::optional<std::string> Text(const GridCell& cell, bool forEdit) const override;
  bool Enabled(const GridCell&) const override { return false; }
  ColorRef Color(const GridCell& cell) const override;
  int MinLines(const GridCell&) const override { return 4; }

 private:
  CAssessment& assessment_;
};

}  // namespace velm::opportunity
