/*
 * Presents an assessment's desires and zone activities as grid rows: their columns, texts and
 * colors, and what an edit or a toggle does to the data. The three desire grids are steps over one
 * list: DesireList adds and names desires, DesireChoice checks some, and DesireHours gives hours
 * to the checked ones. Rows are looked up in the assessment on each call, so nothing here caches
 * them. Edits are checked before they are stored, and the returned GridResult says how much to
 * redraw or carries the message for a refused value.
 */
#include "opportunity/assessment_rows.h"

#include "core/typed_score.h"
#include "opportunity/weekly_hours.h"
#include "resources/string_table.h"

namespace velm::opportunity {
namespace {

constexpr int kTooManyCheckedMessage = 61448;

int CheckedDesires(const CAssessment& assessment) {
  int checked = 0;
  for (int i = 0; i < assessment.GetDesireCount(); ++i) checked += assessment.GetDesire(i, false)->checked ? 1 : 0;
  return checked;
}

}  // namespace

GridColumn AssessmentColumn(int id, const char* title, ColumnWidth width, CellClick click, float printShare,
                            CellKind kind) {
  GridColumn column = GridColumn::Of(id, title, width, click, printShare);
  column.kind = kind;
  // Fixed text columns hold row numbers here, and two digits are allowed for unless the caller
  // sets more.
  if (width.rule == ColumnWidth::Rule::Fixed && kind == CellKind::Text) column.widest = "10";
  return column;
}

std::vector<GridColumn> LevelledBy(std::vector<GridColumn> columns, const std::vector<int>& ids) {
  // Every column gets the same ids, so the cells of one row do not differ in which columns set its
  // height.
  for (GridColumn& column : columns) column.heightOf = ids;
  return columns;
}

std::vector<GridColumn> FixedText::Columns(const char* title) {
  return {AssessmentColumn(0, title, ColumnWidth::Share(99), CellClick::Select)};
}

std::vector<GridColumn> FixedText::ChartColumns(const char* title) {
  GridColumn chart = AssessmentColumn(0, title, ColumnWidth::Share(99), CellClick::Custom, 0, CellKind::OwnerDrawn);
  // The chart is drawn by its owner and is for the screen only.
  chart.printed = false;
  return {chart};
}

std::vector<GridColumn> DesireList::Columns() {
  return {AssessmentColumn(kName, "1. If you had an extra 10-12 hours per week what would you do with it?",
                           ColumnWidth::Share(70), CellClick::RichEdit, 1.0f)};
}

std::vector<GridColumn> DesireChoice::Columns() {
  return LevelledBy({AssessmentColumn(kCheck, "", ColumnWidth::Fixed(20), CellClick::Toggle, 0.1f, CellKind::CheckBox),
                     AssessmentColumn(kName, "2. Which 2-3 are most important for you to experience?",
                                      ColumnWidth::Share(99), CellClick::Select, 0.9f)},
                    {kName});
}

std::vector<GridColumn> DesireHours::Columns() {
  return LevelledBy({AssessmentColumn(kNumber, "", ColumnWidth::Fixed(20), CellClick::Select, 0.1f),
                     AssessmentColumn(kName, "3. How many hours a week would you spend on each of these?",
                                      ColumnWidth::Share(80), CellClick::Select, 0.7f),
                     AssessmentColumn(kHours, "Hours", ColumnWidth::Share(20), CellClick::Edit, 0.2f)},
                    {kName});
}

std::vector<GridColumn> ZoneActivities::Columns(int zone) {
  const ZoneLook& look = LookOf(zone);
  return LevelledBy({AssessmentColumn(kActivity, "1. Activity", ColumnWidth::Share(43), CellClick::RichEdit, 0.22f),
                     AssessmentColumn(kHours, "2. Time(hrs/week)", ColumnWidth::Share(10), CellClick::Edit, 0.22f),
                     AssessmentColumn(kEnjoyment, look.enjoymentTitle, ColumnWidth::Share(10), CellClick::Edit, 0.23f),
                     AssessmentColumn(kValue, look.valueTitle, ColumnWidth::Share(10), CellClick::Edit, 0.17f),
                     AssessmentColumn(kBeliefs, "5. Beliefs", ColumnWidth::Share(43), CellClick::RichEdit, 0.16f)},
                    {kActivity, kBeliefs});
}

std::vector<GridColumn> ZonePictureList::Columns(const char* title) {
  std::vector<GridColumn> columns =
      LevelledBy({AssessmentColumn(kNumber, "#", ColumnWidth::Fixed(30), CellClick::None),
                  AssessmentColumn(kActivity, title, ColumnWidth::Share(40), CellClick::None)},
                 {kActivity});
  for (GridColumn& column : columns) column.printed = false;
  // Replaces the two-digit default, since nothing here limits a zone's activities and a row number
  // may pass 99.
  columns.front().widest = "100";
  return columns;
}

int DesireList::ItemCount(int, int, bool printing) const {
  // On screen one row follows the last desire. It has no record, so Text gives nothing for it, and
  // typing there makes EndEdit create a desire. Print leaves it out.
  return assessment_.GetDesireCount() + (printing ? 0 : 1);
}

std::optional<std::string> DesireList::Text(const GridCell& cell, bool) const {
  const CDesire* desire = assessment_.GetDesire(cell.i, false);
  if (!desire) return std::nullopt;
  return desire->name;
}

GridResult DesireList::EndEdit(const GridCell& cell, const std::string& text) {
  CDesire* desire = assessment_.GetDesire(cell.i, false);
  // Four cases follow. Clearing a desire's text deletes it, new text renames it, text in the extra
  // row adds a desire, and an empty extra row changes nothing. Only renaming keeps the row count,
  // so it alone redraws just the cell.
  if (desire && text.empty()) {
    assessment_.DeleteDesire(cell.i);
  } else if (desire) {
    desire->name = text;
    return GridResult::Redraw(Refresh::Cell);
  } else if (!text.empty()) {
    assessment_.NewDesire()->name = text;
  } else {
    return {};
  }
  return GridResult::Redraw(Refresh::All);
}

int DesireChoice::ItemCount(int, int, bool) const { return assessment_.GetDesireCount(); }

std::optional<std::string> DesireChoice::Text(const GridCell& cell, bool) const {
  const CDesire* desire = assessment_.GetDesire(cell.i, false);
  if (!desire || cell.column != kName) return std::nullopt;
  return desire->name;
}

bool DesireChoice::Check(const GridCell& cell) const {
  const CDesire* desire = assessment_.GetDesire(cell.i, false);
  return desire && desire->checked;
}

GridResult DesireChoice::Toggle(const GridCell& cell) {
  CDesire* desire = assessment_.GetDesire(cell.i, false);
  if (!desire) return {};
  // Only checking is limited; a checked desire can be cleared even at the limit. The test comes
  // before the change, so a refusal leaves the flag as it was.
  if (!desire->checked && CheckedDesires(assessment_) >= kMostCheckedDesires) {
    return GridResult::Refused(std::string(strings::Load(kTooManyCheckedMessage)));
  }
  desire->checked = !desire->checked;
  return GridResult::Redraw(Refresh::Cell);
}

int DesireHours::CheckedCount() const { return CheckedDesires(assessment_); }

int DesireHours::ItemCount(int, int, bool) const {
  const int checked = CheckedCount();
  // The extra row is the total: three checked desires give four rows. With none checked there is
  // no total row either.
  return checked > 0 ? checked + 1 : 0;
}

std::optional<std::string> DesireHours::Text(const GridCell& cell, bool) const {
  // The row counts checked desires, not list positions. If the first of three desires is
  // unchecked, row 0 shows the second, numbered 1, row 1 the third, and row 2 finds no desire and
  // becomes the total.
  const CDesire* desire = assessment_.GetDesire(cell.i, true);
  if (!desire) {
    if (cell.column == kName) return "Total Hours per Week:";
    if (cell.column == kHours) return HoursText(assessment_.CheckedDesireHours());
    return std::nullopt;
  }
  switch (cell.column) {
    case kNumber: return std::to_string(cell.i + 1);
    case kName: return desire->name;
    case kHours: return HoursText(desire->hours);
    default: return std::nullopt;
  }
}

bool DesireHours::Enabled(const GridCell& cell) const {
  // The total row is computed, so its hours cannot be edited.
  return cell.column == kHours && cell.i < CheckedCount();
}

int DesireHours::MinLines(const GridCell& cell) const { return cell.i < CheckedCount() ? 2 : 1; }

GridResult DesireHours::EndEdit(const GridCell& cell, const std::string& text) {
  CDesire* desire = cell.column == kHours ? assessment_.GetDesire(cell.i, true) : nullptr;
  if (!desire) return {};
  const std::optional<double> hours = ReadWeeklyHours(text);
  if (!hours) return {Refresh::All, false, kHoursOutOfRange};
  // The desire's old hours are left out of the sum, or they would count twice. If the others take
  // 160, a new 8 makes exactly 168 and is accepted, while 8.5 is refused.
  if (*hours + assessment_.CheckedDesireHours(desire) > kHoursPerWeek) {
    return {Refresh::All, false, kTotalHoursExceed168};
  }
  desire->hours = *hours;
  // The total row changes along with the edited cell, so redrawing the cell alone would leave an
  // outdated sum.
  return GridResult::Redraw(Refresh::All);
}

const ZoneLook& LookOf(int zone) {
  // The rows stand in the order of the Zone numbers, which index the table directly, so the zone
  // passed in must be 0 to 3. The four numbers after the titles are the lowest and highest
  // enjoyment, then the lowest and highest value. The titles spell out the same ranges, so change
  // both together.
  static constexpr std::array<ZoneLook, kZoneCount> kLooks{{
      {"The Escape Zone", "3. Enjoyment(0-10)", "4. Value(-10-0)", 0, 10, -10, 0, 0x00F0CAA6},
      {"The Mad Zone", "3. Enjoyment(-10-0)", "4. Value(-10-0)", -10, 0, -10, 0, 0x02F5C3FF},
      {"The Frustrated Zone", "3. Enjoyment(-10-0)", "4. Value(0-10)", -10, 0, 0, 10, 0x0000FFFF},
      {"The Fulfillment Zone", "3. Enjoyment(0-10)", "4. Value(0-10)", 0, 10, 0, 10, 0x0000FF00},
  }};
  return kLooks[static_cast<std::size_t>(zone)];
}

// Net activities get their own color only in the fulfillment zone; in the other zones they keep
// the zone's color.
ColorRef ActivityColor(int zone, bool net) { return net && zone == kFulfillment ? kNetColor : LookOf(zone).color; }

std::string RangeMessage(int lowest, int highest) {
  return "Please enter a number between " + std::to_string(lowest) + " and " + std::to_string(highest) + ".";
}

int ZoneActivities::ItemCount(int, int, bool printing) const {
  // As with the desires, the screen has one extra row for typing a new activity, and print does
  // not.
  return assessment_.GetZoneItemCount(zone_) + (printing ? 0 : 1);
}

std::optional<std::string> ZoneActivities::Text(const GridCell& cell, bool) const {
  const CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_);
  if (!item) return std::nullopt;
  switch (cell.column) {
    case kActivity: return item->activity;
    case kHours: return HoursText(item->hours);
    case kEnjoyment: return std::to_string(item->enjoyment);
    case kValue: return std::to_string(item->value);
    case kBeliefs: return item->beliefs;
    default: return std::nullopt;
  }
}

ColorRef ZoneActivities::Color(const GridCell& cell) const {
  return cell.column == kActivity ? LookOf(zone_).color : kPaletteWhite;
}

GridResult ZoneActivities::EndEdit(const GridCell& cell, const std::string& text) {
  if (CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_)) {
    if (cell.column == kActivity && text.empty()) {
      // The item is destroyed here, so the method returns without touching it again. Only an
      // emptied activity deletes; an empty text in another column goes to EndItemEdit.
      assessment_.DeleteZoneItem(cell.i, zone_);
      return GridResult::Redraw(Refresh::All);
    }
    return EndItemEdit(*item, cell.column, text);
  }
  if (text.empty()) return {};
  // An item can only begin with its activity, so hours or scores typed in the extra row create
  // nothing and bring this message.
  if (cell.column != kActivity) return {Refresh::Cell, false, "Please enter an Activity first."};
  assessment_.NewZoneItem(zone_)->activity = text;
  return GridResult::Redraw(Refresh::All);
}

GridResult ZoneActivities::EndItemEdit(CZoneItem& item, int column, const std::string& text) {
  const ZoneLook& look = LookOf(zone_);
  switch (column) {
    case kActivity: item.activity = text; break;
    case kBeliefs: item.beliefs = text; break;
    case kHours: {
      const std::optional<double> hours = ReadWeeklyHours(text);
      if (!hours) return {Refresh::Cell, false, kHoursOutOfRange};
      // Only the single figure is checked, not the week's sum as in DesireHours. Zones may
      // therefore be overbooked, and AvailableHours then falls below 0.
      item.hours = *hours;
      break;
    }
    case kEnjoyment:
    case kValue: {
      // Both scores share this case and differ only in range and target field. In the Mad Zone
      // enjoyment runs from -10 to 0, so a 5 is refused with "Please enter a number between -10
      // and 0." and the old score stays.
      const bool enjoyment = column == kEnjoyment;
      const int lowest = enjoyment ? look.enjoymentLowest : look.valueLowest;
      const int highest = enjoyment ? look.enjoymentHighest : look.valueHighest;
      const std::optional<int> score = ReadScore(text, lowest, highest);
      if (!score) return {Refresh::Cell, false, RangeMessage(lowest, highest)};
      (enjoyment ? item.enjoyment : item.value) = *score;
      break;
    }
    default: return {};
  }
  return GridResult::Redraw(Refresh::Cell);
}

// There is no extra row, as the columns of this list take no clicks and nothing is typed here.
int ZonePictureList::ItemCount(int, int, bool) const { return assessment_.GetZoneItemCount(zone_); }

std::optional<std::string> ZonePictureList::Text(const GridCell& cell, bool) const {
  const CZoneItem* item = assessment_.GetZoneItem(cell.i, zone_);
  if (!item) return std::nullopt;
  // The number is the row's position counted from 1, not the item's id, so it closes up after a
  // deletion.
  return cell.column == kNumber ? std::to_string(cell.i + 1) : item->activity;
}

ColorRef ZonePictureList::Color(const GridCell& cell) const {
  return cell.column == kActivity ? LookOf(zone_).color : kPaletteWhite;
}

}  // namespace velm::opportunity
