/*
 * Feeds the grids beside the chart with text, colors and commands. Both lists read the assessment
 * anew on each call, so a change shows at the next redraw. The report list also changes it:
 * RunCommand adds or deletes a report and then asks for a full refresh.
 */
#include "opportunity/zone_summary_rows.h"

#include <algorithm>

#include "core/command_ids.h"

namespace velm::opportunity {

std::optional<std::string> ZoneSummaryList::Text(const GridCell& cell, bool forEdit) const {
  // Only the hours are supplied here; the number and activity columns come from the base list.
  if (cell.column != kHours) return ZonePictureList::Text(cell, forEdit);
  const CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_);
  if (!item) return std::nullopt;
  return HoursText(item->hours);
}

ColorRef ZoneSummaryList::Color(const GridCell& cell) const {
  const CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_);
  // An empty row stays white even in the activity column, as there is no item to take a color
  // from.
  if (cell.column != kActivity || !item) return kPaletteWhite;
  return ActivityColor(zone_, item->net);
}

// The extra row gives the user a cell to open the pop-up on when there are no reports yet.
int MoreTimeReportList::ItemCount(int, int, bool) const { return std::max(1, assessment_.GetReportCount()); }

std::optional<std::string> MoreTimeReportList::Text(const GridCell& cell, bool) const {
  const CMoreTimeReport* report = assessment_.GetReport(cell.i);
  if (!report) return std::nullopt;
  switch (cell.column) {
    case kActivity: return report->activity;
    case kWeek: return HoursText(report->hours);
    // Month and year were stored with the report and are not derived from the weekly hours here.
    case kMonth: return HoursText(report->perMonth);
    case kYear: return HoursText(report->perYear);
    default: return std::nullopt;
  }
}

std::optional<PopupMenu> MoreTimeReportList::ContextMenu(const GridCell& cell) const {
  PopupMenu menu{{MenuItem::Command("More Time Calculator...", command::kMoreTimeCalculator)}};
  // This test must precede the one for a missing report. The lone empty row has none, and without
  // its menu the first report could not be started from here.
  if (assessment_.GetReportCount() == 0) return menu;
  if (!assessment_.GetReport(cell.i)) return std::nullopt;
  menu.items.push_back(MenuItem::Separator());
  menu.items.push_back(MenuItem::Command("Delete Report", command::kDeleteReport));
  return menu;
}

GridResult MoreTimeReportList::RunCommand(const GridCell& cell, int command) {
  if (command == command::kMoreTimeCalculator) {
    const std::optional<MoreTimeFigures> figures = calculator_.RunCalculator(assessment_);
    // The report is created only once there are figures, so a calculator run that returns none
    // leaves no empty report behind.
    if (figures) figures->CopyTo(*assessment_.NewReport());
  } else if (command == command::kDeleteReport && assessment_.GetReport(cell.i)) {
    assessment_.DeleteReport(cell.i);
  } else {
    // Reached by unknown commands and by a delete on a row without a report; nothing has changed,
    // so no redraw is requested.
    return {};
  }
  return GridResult::Redraw(Refresh::All);
}

std::vector<GridColumn> ZoneSummaryList::Columns(const char* title) {
  return LevelledBy({AssessmentColumn(kNumber, "#", ColumnWidth::Fixed(30), CellClick::None),
                     AssessmentColumn(kActivity, title, ColumnWidth::Share(70), CellClick::None),
                     AssessmentColumn(kHours, "Hours", ColumnWidth::Share(20), CellClick::None)},
                    {kActivity});
}

std::vector<GridColumn> MoreTimeReportList::Columns() {
  return LevelledBy({AssessmentColumn(kActivity, "Activities", ColumnWidth::Share(30), CellClick::Menu),
                     AssessmentColumn(kWeek, "Week", ColumnWidth::Share(20), CellClick::Menu),
                     AssessmentColumn(kMonth, "Month", ColumnWidth::Share(23), CellClick::Menu),
                     AssessmentColumn(kYear, "Year", ColumnWidth::Share(20), CellClick::Menu)},
                    {kActivity});
}

}  // namespace velm::opportunity
