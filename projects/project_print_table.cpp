/*
 * Maps the printed parts of the project group to section codes and back, and derives from a code
 * the page title, whether the page prints and its columns. A print kind yields the codes for the
 * longest project allowed for, and IsPrinted tells which of them the current project reaches.
 * Early timeline pages take their codes from the header's tables, later ones an offset plus the
 * page number. FourWeekPage and WeekByDayPage undo this and return 0 for a foreign code, which
 * IsPrinted and PageColumns use to tell the sorts of page apart.
 */
#include "projects/project_print_table.h"

#include <algorithm>

#include "core/screen_ids.h"
#include "platform/date_format.h"
#include "projects/project.h"

namespace project_print {
namespace {

constexpr int kWeeksPerPage = 4;
constexpr int kMostWeeks = 156;
// Rounds up, so that a last, partly filled page counts: (156 + 3) / 4 = 39.
constexpr int kMostFourWeekPages = (kMostWeeks + kWeeksPerPage - 1) / kWeeksPerPage;
// Codes of the pages past the first 7 four-week and 20 week-by-day pages.
constexpr int kLaterFourWeekPages = 10000;
// The two offsets lie far enough apart that no code fits both sorts: 10039 is the last four-week
// code, 20021 the first later week-by-day one.
constexpr int kLaterWeekByDayPages = 20000;

// Looks in the table first, then tries the offset: 444 is entry 3 of the four-week table and gives
// page 4, while 10008 gives page 8. A page of N or less reached by the offset is refused, so 10003
// gives 0 and a page has a single code.
template <std::size_t N>
int PageOf(const std::array<int, N>& codes, int later, int most, int sectionCode) {
  const auto found = std::find(codes.begin(), codes.end(), sectionCode);
  if (found != codes.end()) return static_cast<int>(found - codes.begin()) + 1;
  const int page = sectionCode - later;
  return page > static_cast<int>(N) && page <= most ? page : 0;
}

// Pages count from 1 and page - 1 indexes the table, so 0 or less must not be passed. Four-week
// page 7 gives 777, page 8 gives 10008.
template <std::size_t N>
int CodeOf(const std::array<int, N>& codes, int later, int page) {
  return page <= static_cast<int>(N) ? codes[page - 1] : later + page;
}

std::vector<int> TimelineWith(int (*code)(int), int pages) {
  std::vector<int> codes{kTimeline};
  for (int page = 1; page <= pages; ++page) codes.push_back(code(page));
  return codes;
}

velm::GridColumn Column(int id, std::string title, velm::ColumnWidth width, velm::CellClick click,
                        float printShare) {
  velm::GridColumn column;
  column.id = id;
  column.title = std::move(title);
  column.width = width;
  column.click = click;
  column.printShare = printShare;
  return column;
}

// Calendar days from the start, so a change of the clocks never moves a title.
std::string DayTitle(const CVELMProject& project, int days, const char* format) {
  return velm::FormatLocalTime(velm::AddDays(project.start, days), format);
}

}  // namespace

std::vector<int> Kinds() {
  return {print_kind::kProjectMustOutcome, print_kind::kProjectCapture, print_kind::kProjectCreate,
          print_kind::kProjectCommitWeeks, print_kind::kProjectCommitDays, print_kind::kProjectGamePlan};
}

std::vector<int> SectionsOf(int kind) {
  switch (kind) {
    case print_kind::kProjectMustOutcome: return {kMustOutcomeHeader, kMustOutcomeGrid};
    case print_kind::kProjectCapture: return {kCaptureList};
    case print_kind::kProjectCreate: return {kCreateGrid};
    case print_kind::kProjectCommitWeeks: return TimelineWith(&FourWeekCode, kMostFourWeekPages);
    case print_kind::kProjectCommitDays: return TimelineWith(&WeekByDayCode, kMostWeeks);
    case print_kind::kProjectGamePlan: return {kGamePlanHeader, kGamePlanGrid};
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

int FourWeekCode(int page) { return CodeOf(kFourWeekPages, kLaterFourWeekPages, page); }
int WeekByDayCode(int page) { return CodeOf(kWeekByDayPages, kLaterWeekByDayPages, page); }

int FourWeekPage(int sectionCode) {
  return PageOf(kFourWeekPages, kLaterFourWeekPages, kMostFourWeekPages, sectionCode);
}
int WeekByDayPage(int sectionCode) { return PageOf(kWeekByDayPages, kLaterWeekByDayPages, kMostWeeks, sectionCode); }

bool IsPrinted(int sectionCode, const CVELMProject* project) {
  if (const int page = FourWeekPage(sectionCode)) {
    // Page 3 comes after 8 weeks and so needs a ninth. Page 1 is let through separately, so even a
    // project of 0 weeks prints it.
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
    // The ids skip kPageResources, as these pages have no resources column. The print shares add
    // up to 1: 0.06 + 0.3 + 4 * 0.16.
    columns.push_back(Column(kPageNumber, "Pri", ColumnWidth::Fixed(30), CellClick::Menu, 0.06f));
    columns.push_back(Column(kPageOutcome, "Outcomes / Actions", ColumnWidth::Share(40), CellClick::Select, 0.3f));
    for (int i = 0; i < kWeeksPerPage; ++i) {
      // Weeks count from 0 here: on page 2 the first is week 4, whose title runs from day 28 to
      // day 34.
      const int week = kWeeksPerPage * (page - 1) + i;
      const std::string title = week < project.weeks ? DayTitle(project, 7 * week, "%b %d - ") +
                                                           DayTitle(project, 7 * week + 6, "%b %d")
                                                     : std::string();
      columns.push_back(Column(kPageFirstUnit + i, title, ColumnWidth::Share(15), CellClick::Select, 0.16f));
    }
  } else if (const int week = WeekByDayPage(sectionCode)) {
    columns.push_back(Column(kPageNumber, "Pri", ColumnWidth::Share(6), CellClick::Menu, 0.06f));
    columns.push_back(Column(kPageOutcome, "Outcomes / Actions", ColumnWidth::Share(31), CellClick::Select, 0.31f));
    for (int day = 0; day < 7; ++day) {
      columns.push_back(Column(kPageFirstUnit + day, DayTitle(project, 7 * (week - 1) + day, "%b %d"),
                               ColumnWidth::Share(9), CellClick::Select, 0.09f));
    }
  }
  return columns;
}

}  // namespace project_print
