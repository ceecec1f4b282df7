/*
 * Shows a zone's activities and hours as an editable grid, followed by a row for a new activity
 * and the totals, and the hours still available in a grid of one cell. Edits go straight into the
 * shared assessment and totals are summed from it on each read, so an edit asks for a redraw of
 * everything. The row number alone tells which kind of row a cell is in.
 */
#include "opportunity/more_time_rows.h"

#include "opportunity/assessment_rows.h"
#include "opportunity/weekly_hours.h"

namespace velm::opportunity {

double ZoneHours(const CAssessment& assessment, int zone, bool net) {
  double hours = 0;
  for (int i = 0; i < assessment.GetZoneItemCount(zone); ++i) {
    const CZoneItem& item = *assessment.GetZoneItem(i, zone);
    // NET separates activities only in Fulfillment; elsewhere the flag is ignored and all hours
    // count.
    if (zone != kFulfillment || item.net == net) hours += item.hours;
  }
  return hours;
}

int ZoneHoursList::ItemCount(int, int, bool) const {
  // The new activity's row and "Total Hours:", and "Total Net Hours:".
  return Activities() + (zone_ == kFulfillment ? 3 : 2);
}

std::optional<std::string> ZoneHoursList::Text(const GridCell& cell, bool) const {
  const int n = Activities();
  if (const CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_)) {
    if (cell.column == kActivity) return item->activity;
    if (cell.column == kHours) return HoursText(item->hours);
    return std::nullopt;
  }
  if (cell.i <= n) return std::nullopt;
  // Row n + 2 exists in Fulfillment alone, so the other zones show no NET total.
  const bool netTotal = cell.i == n + 2;
  if (cell.column == kActivity) return netTotal ? "Total Net Hours:" : "Total Hours:";
  if (cell.column == kHours) return HoursText(ZoneHours(assessment_, zone_, netTotal));
  return std::nullopt;
}

bool ZoneHoursList::Check(const GridCell& cell) const {
  const CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_);
  return cell.column == kNet && item && item->net;
}

bool ZoneHoursList::Enabled(const GridCell& cell) const { return cell.i <= Activities(); }

ColorRef ZoneHoursList::Color(const GridCell& cell) const {
  // The new activity's row takes the zone's colour; the total rows stay white.
  if (cell.column != kActivity || cell.i > Activities()) return kPaletteWhite;
  const CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_);
  return ActivityColor(zone_, item && item->net);
}

GridResult ZoneHoursList::EndEdit(const GridCell& cell, const std::string& text) {
  if (CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_)) return EndItemEdit(cell, *item, text);
  if (cell.i != Activities()) return {};
  GridResult result = GridResult::Redraw(Refresh::All);
  if (text.empty()) return result;
  if (cell.column == kActivity) {
    assessment_.NewZoneItem(zone_)->activity = text;
  } else {
    // An item is created only by its activity text, so hours typed into the new row are refused,
    // not kept.
    result.message = "Please enter an Activity first.";
  }
  return result;
}

GridResult ZoneHoursList::EndItemEdit(const GridCell& cell, CZoneItem& item, const std::string& text) {
  GridResult result = GridResult::Redraw(Refresh::All);
  if (cell.column == kActivity && text.empty()) {
    // Clearing the text deletes the activity together with its hours; item must not be used after
    // this.
    assessment_.DeleteZoneItem(cell.i, zone_);
  } else if (cell.column == kActivity) {
    item.activity = text;
  } else if (cell.column == kHours) {
    const std::optional<double> hours = ReadWeeklyHours(text);
    if (hours) {
      item.hours = *hours;
    } else {
      // The stored hours stay as they were.
      result.message = kHoursOutOfRange;
    }
  }
  return result;
}

GridResult ZoneHoursList::Toggle(const GridCell& cell) {
  CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_);
  if (!item || cell.column != kNet) return {};
  // Flipping the flag moves the activity's hours from one Fulfillment total to the other.
  item->net = !item->net;
  return GridResult::Redraw(Refresh::All);
}

std::optional<std::string> AvailableHoursCell::Text(const GridCell&, bool) const {
  return FormatNumbers("%.2f  Available Hours.", assessment_.AvailableHours());
}

ColorRef AvailableHoursCell::Color(const GridCell&) const {
  // Exactly zero hours left keeps the cell white; below zero it turns red.
  return assessment_.AvailableHours() >= 0 ? kPaletteWhite : 0x000000FF;
}

const char* ZoneHoursList::Title(int zone) {
  // The zone number indexes this directly, so the order must follow the zone constants and the
  // zone must be below kZoneCount.
  static constexpr const char* kTitles[kZoneCount] = {"Escape Zone", "Mad Zone", "Frustrated Zone", "Fulfillment Zone"};
  return kTitles[zone];
}

// A row stands as high as its activity's text.
std::vector<GridColumn> ZoneHoursList::Columns(int zone) {
  // Only Fulfillment gets the NET column. In both sets the print shares add up to the full page
  // width.
  if (zone != kFulfillment) {
    return LevelledBy({AssessmentColumn(kActivity, Title(zone), ColumnWidth::Share(75), CellClick::RichEdit, 0.75f),
                       AssessmentColumn(kHours, "Hours", ColumnWidth::Share(8), CellClick::Edit, 0.25f)},
                      {kActivity});
  }
  return LevelledBy({AssessmentColumn(kActivity, Title(zone), ColumnWidth::Share(65), CellClick::RichEdit, 0.6f),
                     AssessmentColumn(kHours, "Hours", ColumnWidth::Share(20), CellClick::Edit, 0.2f),
                     AssessmentColumn(kNet, "NET", ColumnWidth::Share(8), CellClick::Toggle, 0.2f, CellKind::CheckBox)},
                    {kActivity});
}

std::vector<GridColumn> AvailableHoursCell::Columns() {
  return {AssessmentColumn(0, "More Time", ColumnWidth::Share(99), CellClick::None)};
}

}  // namespace velm::opportunity
