/*
 * Lays the chosen category out for paper in two read-only grid models. The vision page has a
 * heading column and a content column of different lengths; the content rows are all parts strung
 * together, and PartSizes is the shared basis for counting them, finding a heading's rows and
 * fetching a row's text. The quarterly page needs no such mapping, as each column reads one goal
 * list directly.
 */
#include "fulfilment/fulfilment_print.h"

#include <algorithm>
#include <numeric>

#include "core/velm_doc.h"

namespace {

const char* const kHeadings[VisionForSuccessPrint::kHeadingCount] = {
    "Ultimate Vision", "Ultimate Purpose", "Role(s)", "3 To Thrive", "Resources", "1 - Year"};

// These values follow the order of kHeadings and of the list PartSizes returns; the three must be
// changed together.
enum Part { kVision, kPurpose, kRoles, kThrive, kResources, kOneYear };

std::optional<std::string> Copy(const std::string* text) {
  if (!text) return std::nullopt;
  return *text;
}

// The clamp keeps the index inside the array: column -1 reads Q1 and column 7 reads Q4.
GoalList Quarter(int column) {
  constexpr GoalList kQuarters[] = {GoalList::Q1, GoalList::Q2, GoalList::Q3, GoalList::Q4};
  return kQuarters[std::clamp(column, 0, 3)];
}

}  // namespace

CLifePlanSelection& VisionForSuccessPrint::selection() const { return doc_.GetFulfillmentContext().GetSelection(); }

// The minimum of one also gives a professional or company category, whose role count is 0, the row
// on which its single role text prints.
std::vector<int> VisionForSuccessPrint::PartSizes() const {
  const auto atLeastOne = [](int count) { return std::max(count, 1); };
  return {1,
          1,
          atLeastOne(selection().GetRoleCount(&doc_)),
          1,
          atLeastOne(selection().GetGoalCount(&doc_, GoalList::Resources)),
          atLeastOne(selection().GetGoalCount(&doc_, GoalList::OneYear))};
}

// Two roles, no resources and three 1-Year goals give sizes 1, 1, 2, 1, 1, 3, so nine content rows
// stand beside six headings.
int VisionForSuccessPrint::ItemCount(int, int column, bool) const {
  if (column == kHeading) return kHeadingCount;
  const std::vector<int> sizes = PartSizes();
  return std::accumulate(sizes.begin(), sizes.end(), 0);
}

// The first row is the sum of the parts before. With sizes 1, 1, 2, 1, 1, 3, heading 2 faces rows
// 2 and 3, returned as {2, 4}, and heading 5 gets {6, 9}.
std::pair<int, int> VisionForSuccessPrint::ContentRowsOf(int heading) const {
  const std::vector<int> sizes = PartSizes();
  const int part = std::clamp(heading, 0, kHeadingCount - 1);
  const int first = std::accumulate(sizes.begin(), sizes.begin() + part, 0);
  return {first, first + sizes[part]};
}

std::optional<std::string> VisionForSuccessPrint::Text(const velm::GridCell& cell, bool) const {
  if (cell.column == kHeading) {
    if (cell.i < 0 || cell.i >= kHeadingCount) return std::nullopt;
    return kHeadings[cell.i];
  }
  int row = cell.i;
  // Takes each part's size off the row until the rest falls inside a part. With sizes 1, 1, 2, 1,
  // 1, 3, row 3 becomes 2, then 1, which is the second role. A row past the last part gives no
  // text.
  for (int part = 0; const int size : PartSizes()) {
    if (row < size) return ContentText(part, row);
    row -= size;
    ++part;
  }
  return std::nullopt;
}

// The row matters for roles and goals alone; the three single texts have one row each. A list part
// with no entry gives nullopt, the filler row that PartSizes added.
std::optional<std::string> VisionForSuccessPrint::ContentText(int part, int row) const {
  CLifePlanSelection& chosen = selection();
  switch (part) {
    case kVision: return chosen.GetText(&doc_, CategoryText::UltimateVision);
    case kPurpose: return chosen.GetText(&doc_, CategoryText::UltimatePurpose);
    case kRoles: return Copy(chosen.GetRoleText(&doc_, row));
    case kThrive: return chosen.GetText(&doc_, CategoryText::ThreeToThrive);
    case kResources: return Copy(chosen.GetGoalText(&doc_, GoalList::Resources, row));
    default: return Copy(chosen.GetGoalText(&doc_, GoalList::OneYear, row));
  }
}

// Each quarter has its own count, so the columns can differ in length.
int QuarterlyGoalsPrint::ItemCount(int, int column, bool) const {
  return doc_.GetFulfillmentContext().GetSelection().GetGoalCount(&doc_, Quarter(column));
}

std::optional<std::string> QuarterlyGoalsPrint::Text(const velm::GridCell& cell, bool) const {
  return Copy(doc_.GetFulfillmentContext().GetSelection().GetGoalText(&doc_, Quarter(cell.column), cell.i));
}

namespace {

// A printed column, `share` of the page's width, as wide on screen.
velm::GridColumn PrintedColumn(int id, const char* title, float share) {
  velm::GridColumn column;
  column.id = id;
  column.title = title;
  // Share takes whole per cents, so 0.25 becomes 25; both shares used here convert exactly, and
  // the cast drops nothing.
  column.width = velm::ColumnWidth::Share(static_cast<int>(share * 100));
  column.printShare = share;
  return column;
}

}  // namespace

std::vector<velm::GridColumn> VisionForSuccessPrint::Columns() {
  return {PrintedColumn(kHeading, "", 0.25f), PrintedColumn(kContent, "My Vision For Success", 0.75f)};
}

std::vector<velm::GridColumn> QuarterlyGoalsPrint::Columns() {
  return {PrintedColumn(0, "Q1 Goals", 0.25f), PrintedColumn(1, "Q2 Goals", 0.25f), PrintedColumn(2, "Q3 Goals", 0.25f),
          PrintedColumn(3, "Q4 Goals", 0.25f)};
}
