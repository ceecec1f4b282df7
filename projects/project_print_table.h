#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/grid_model.h"

class CVELMProject;

// What the project group prints: its print kinds, the section code that
// marks each printed part, the title over its pages and which parts a
// project's length lets print. A project screen prints by giving its module
// window sections with these codes.
namespace project_print {

// Section codes.
inline constexpr int kMustOutcomeHeader = 64;
inline constexpr int kMustOutcomeGrid = 11;
inline constexpr int kCaptureList = 12;
inline constexpr int kCreateGrid = 13;
inline constexpr int kTimeline = 65;
inline constexpr int kGamePlanHeader = 62;
inline constexpr int kGamePlanGrid = 63;
// Four-week page k (weeks 4k-3 to 4k) of Commit > Weeks: k = 1..7 by
// these codes, later ones by FourWeekCode.
inline constexpr std::array<int, 7> kFourWeekPages{111, 222, 333, 444, 555, 666, 777};
// Week-by-day page w (week w) of Commit > Days: w = 1..20 by these codes,
// later ones by WeekByDayCode.
inline constexpr std::array<int, 20> kWeekByDayPages{1110, 2220, 3330, 4440, 5550, 6660, 7770, 8880, 9990, 1999,
                                                     2999, 3999, 4999, 5999, 6999, 7999, 8999, 9999, 9111, 9222};

// Column ids of the timeline pages: the number, the outcome or action, the
// resources text, then the page's weeks or days.
inline constexpr int kPageNumber = 0;
inline constexpr int kPageOutcome = 1;
inline constexpr int kPageResources = 2;
inline constexpr int kPageFirstUnit = 3;

// The kinds of the screens that print.
std::vector<int> Kinds();
// The section codes a kind prints, in order; none for a kind of another group.
std::vector<int> SectionsOf(int kind);
// The title of a section's pages.
std::string PageTitle(int sectionCode);
// The section code of four-week page k and of week-by-day page w (1-based),
// as far as the longest project reaches.
int FourWeekCode(int page);
int WeekByDayCode(int page);
// 1-based page number of a four-week or week-by-day section; 0 for others.
int FourWeekPage(int sectionCode);
int WeekByDayPage(int sectionCode);
// Whether a section prints for the current project (null: none). The
// Commit pages need a project, and beyond the first only those its weeks
// reach: every week of it, however long.
bool IsPrinted(int sectionCode, const CVELMProject* project);
// The columns a four-week or week-by-day page prints with, by the ids of
// the timeline pages' view model: priority, outcomes and actions, then one
// per week (titled "Mar 02 - Mar 08", empty past the project's end) or one
// per day ("Mar 02").
std::vector<velm::GridColumn> PageColumns(int sectionCode, const CVELMProject& project);

}  // namespace project_print
