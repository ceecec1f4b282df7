#include "projects/project_print_table.h"

#include <algorithm>

#include "platform/date_format.h"
#include "projects/project.h"

namespace project_print {
namespace {

constexpr int kWeeksPerPage = 4;

template <std::size_t N>
int PageOf(const std::array<int, N>& codes, int sectionCode) {
  const auto found = std::find(codes.begin(), codes.end(), sectionCode);
  return found == codes.end() ? 0 : static_cast<int>(found - codes.begin()) + 1;
}

std::vector<int> TimelineWith(const int* first, const int* last) {
  std::vector<int> codes{kTimeline};
  codes.insert(codes.end(), first, last);
  return codes;
}

velm::GridColumn Column(std::string title, velm::ColumnWidth width, velm::CellClick click) {
  velm::GridColumn column;
  column.title = std::move(title);
  column.width = width;
  column.click = click;
  return column;
}

// Calendar days from the start, so a change of the clocks never moves a title.
std::string DayTitle(const CVELMProject& project, int days, const char* format) {
  return velm::FormatLocalTime(velm::AddDays(project.start, days), format);
}

}  // namespace

std::vector<int> Kinds() {
  return {kMustOutcomeKind, kCaptureKind, kCreateKind, kCommitWeeksKind, kCommitDaysKind, kGamePlanKind};
}

std::vector<int> SectionsOf(int kind) {
  switch (kind) {
    case kMustOutcomeKind: return {kMustOutcomeHeader, kMustOutcomeGrid};
    case kCaptureKind: return {kCaptureList};
    case kCreateKind: return {kCreateGrid};
    case kCommitWeeksKind: return TimelineWith(kFourWeekPages.begin(), kFourWeekPages.end());
    case kCommitDaysKind: return TimelineWith(kWeekByDayPages.begin(), kWeekByDayPages.end());
    case kGamePlanKind: return {kGamePlanHeader, kGamePlanGrid};
    default: return {};
  }
}

std::string PageTitle(int sectionCode) {
  switch (sectionCode) {
    case kMustOutcomeHeader:
    case kMustOutcomeGrid:
    case kCaptureList: return "VELM Project Plan";
    case kCreateGrid: return "Master Plan";
    case kGamePlanHeader:
    case kGamePlanGrid: return "Game Plan";
    default: return "Project Timeline";
  }
}

int FourWeekPage(int sectionCode) { return PageOf(kFourWeekPages, sectionCode); }
int WeekByDayPage(int sectionCode) { return PageOf(kWeekByDayPages, sectionCode); }

bool IsPrinted(int sectionCode, const CVELMProject* project) {
  if (const int page = FourWeekPage(sectionCode)) {
    return project && (page == 1 || project->weeks > kWeeksPerPage * (page - 1));
  }
  if (const int page = WeekByDayPage(sectionCode)) return project && (page == 1 || project->weeks > page - 1);
  return true;
}

std::vector<velm::GridColumn> PageColumns(int sectionCode, const CVELMProject& project) {
  using velm::CellClick;
  using velm::ColumnWidth;
  std::vector<velm::GridColumn> columns;
  if (const int page = FourWeekPage(sectionCode)) {
    columns.push_back(Column("Pri", ColumnWidth::Fixed(30), CellClick::Menu));
    columns.push_back(Column("Outcomes / Actions", ColumnWidth::Share(40), CellClick::Select));
    for (int i = 0; i < kWeeksPerPage; ++i) {
      const int week = kWeeksPerPage * (page - 1) + i;
      const std::string title = week < project.weeks ? DayTitle(project, 7 * week, "%b %d - ") +
                                                           DayTitle(project, 7 * week + 6, "%b %d")
                                                     : std::string();
      columns.push_back(Column(title, ColumnWidth::Share(15), CellClick::Select));
    }
  } else if (const int week = WeekByDayPage(sectionCode)) {
    columns.push_back(Column("Pri", ColumnWidth::Share(6), CellClick::Menu));
    columns.push_back(Column("Outcomes / Actions", ColumnWidth::Share(31), CellClick::Select));
    for (int day = 0; day < 7; ++day) {
      columns.push_back(Column(DayTitle(project, 7 * (week - 1) + day, "%b %d"), ColumnWidth::Share(9),
                               CellClick::Select));
    }
  }
  return columns;
}

}  // namespace project_print
