/*
 * Holds one constant row for each screen and answers lookups over those rows by group, by group
 * and screen number, or by Go command. The rows are copied once into a shared vector, which the
 * three lookups scan from the front, so row order decides both the order of a group's screens and
 * which row wins a tie. A second, smaller table gives the print kinds that make up a group's
 * section; it is written by hand and is not derived from the rows, so a new screen that belongs in
 * a section has to be entered in both.
 */
#include "shell/screen_table.h"

#include <algorithm>

#include "categories/screens/fulfillment_screen.h"
#include "categories/screens/improvement_screen.h"
#include "categories/screens/key_results_monthly_screen.h"
#include "categories/screens/key_results_tracking_screen.h"
#include "categories/screens/leverage_master_screen.h"
#include "categories/screens/master_commit_screen.h"
#include "core/command_ids.h"
#include "core/screen_ids.h"
#include "decisions/screens/decision_review_screens.h"
#include "decisions/screens/decision_step_screens.h"
#include "fulfilment/screens/life_plan_screen.h"
#include "fulfilment/screens/quarterly_goals_screen.h"
#include "fulfilment/screens/statement_pair_screen.h"
#include "fulfilment/screens/top_goals_screen.h"
#include "fulfilment/screens/vision_for_success_screen.h"
#include "journal/screens/a_to_z_screen.h"
#include "journal/screens/communication_log_screen.h"
#include "journal/screens/journal_contents_page.h"
#include "journal/screens/journal_entry_page.h"
#include "planners/screens/daily_capture_screen.h"
#include "planners/screens/daily_create_screen.h"
#include "planners/screens/daily_schedule_screen.h"
#include "planners/screens/monthly_screen.h"
#include "planners/screens/weekly_capture_screen.h"
#include "planners/screens/weekly_celebrate_screen.h"
#include "planners/screens/weekly_commit_screen.h"
#include "planners/screens/weekly_create_screen.h"
#include "planners/screens/weekly_roles_actions_screen.h"
#include "planners/screens/weekly_roles_screen.h"
#include "planners/screens/weekly_schedule_screen.h"
#include "projects/screens/commit_screens.h"
#include "projects/screens/game_plan_screen.h"
#include "projects/screens/must_outcome_screen.h"
#include "projects/screens/project_capture_screen.h"
#include "opportunity/screens/assessment_screens.h"
#include "opportunity/screens/big_picture_screen.h"
#include "opportunity/screens/more_time_screen.h"
#include "opportunity/screens/zone_summary_screen.h"
#include "projects/screens/project_celebrate_screen.h"
#include "projects/screens/project_create_screen.h"
#include "projects/screens/project_schedule_screen.h"

namespace {

using Date = ScreenEntry::Date;

// Stands for true in the two neighbouring bool columns of kScreens. Both columns have the same
// type, so swapping them in a row still compiles. No row has kNoPrint followed by kPrints: Game
// Plan, for instance, has kPrints then kNoPrint. The flags are set apart from the print kind and
// can't be worked out from it: the second weekly schedule has kPrints twice with
// print_kind::kNone, while Key Results Tracking has kNoPrint twice with a kind of its own.
constexpr bool kPrints = true;
// Stands for false in the same two columns. Rows that end after the object name, such as the ZUVI
// chooser, still spell out both flags and leave only the date and the window factory to
// ScreenEntry's defaults.
constexpr bool kNoPrint = false;

// clang-format off
const ScreenEntry kScreens[] = {
    {group::kDaily, screen::kDailyCapture, command::kGoDailyCapture, print_kind::kDailyCapture, kPrints, kPrints, "Daily Capture", "dailyCaptureScreen", Date::Daily, &MakeScreen<CDailyCaptureScreen>},
    {group::kDaily, screen::kDailyCreate, command::kGoDailyCreate, print_kind::kDailyCreate, kPrints, kPrints, "Daily Master Plan", "dailyCreateScreen", Date::Daily, &MakeScreen<CDailyCreateScreen>},
    {group::kDaily, screen::kDailyCalendar, command::kGoDailySchedule, print_kind::kDailyCalendar, kPrints, kPrints, "Daily Calendar", "dailyScheduleScreen", Date::Daily, &MakeScreen<CDailyScheduleScreen>},

    {group::kWeekly, screen::kWeeklyCapture, command::kGoWeeklyCapture, print_kind::kWeeklyCapture, kPrints, kPrints, "Weekly Capture", "weeklyCaptureScreen", Date::Weekly, &MakeScreen<CWeeklyCaptureScreen>},
    {group::kWeekly, screen::kWeeklyRolesWithActions, command::kGoWeeklyRolesWithActions, print_kind::kWeeklyRolesWithActions, kPrints, kPrints, "Roles Capture with Actions", "weeklyRolesActionsScreen", Date::Weekly, &MakeScreen<CWeeklyRolesActionsScreen>},
    {group::kWeekly, screen::kWeeklyRoles, command::kGoWeeklyRoles, print_kind::kWeeklyRoles, kPrints, kPrints, "Roles Capture", "weeklyRolesScreen", Date::Weekly, &MakeScreen<CWeeklyRolesScreen>},
    {group::kWeekly, screen::kWeeklySecondSchedule, 0, print_kind::kNone, kPrints, kPrints, "Weekly Schedule", "weeklySecondScheduleScreen", Date::Weekly, &MakeScreen<CWeeklyScheduleScreen>},
    {group::kWeekly, screen::kWeeklyCreate, command::kGoWeeklyCreate, print_kind::kWeeklyCreate, kPrints, kPrints, "Weekly Master Plan", "weeklyCreateScreen", Date::Weekly, &MakeScreen<CWeeklyCreateScreen>},
    {group::kWeekly, screen::kWeeklyCommit, command::kGoWeeklyCommit, print_kind::kWeeklyCommit, kPrints, kPrints, "Weekly Commit", "weeklyCommitScreen", Date::Weekly, &MakeScreen<CWeeklyCommitScreen>},
    {group::kWeekly, screen::kWeeklySchedule, command::kGoWeeklySchedule, print_kind::kWeeklySchedule, kPrints, kPrints, "Weekly Schedule", "weeklyScheduleScreen", Date::Weekly, &MakeScreen<CWeeklyScheduleScreen>},
    {group::kWeekly, screen::kWeeklyCelebrate, command::kGoWeeklyCelebrate, print_kind::kNone, kNoPrint, kNoPrint, "Weekly Celebrate", "weeklyCelebrateScreen", Date::Weekly, &MakeScreen<CWeeklyCelebrateScreen>},

    {group::kMonthly, screen::kMonthly, command::kGoMonthly, print_kind::kMonthly, kPrints, kPrints, "Monthly Calendar", "monthlyScreen", Date::Daily, &MakeScreen<CMonthlyScreen>},

    {group::kProject, screen::kProjectMustOutcome, command::kGoProjectMustOutcome, print_kind::kProjectMustOutcome, kPrints, kPrints, "Project Must Outcome", "projectMustOutcomeScreen", Date::Daily, &MakeScreen<CProjectMustOutcomeScreen>},
    {group::kProject, screen::kProjectCapture, command::kGoProjectCapture, print_kind::kProjectCapture, kPrints, kPrints, "Project Capture", "projectCaptureScreen", Date::Daily, &MakeScreen<CProjectCaptureScreen>},
    {group::kProject, screen::kProjectCreate, command::kGoProjectCreate, print_kind::kProjectCreate, kPrints, kPrints, "Project Create", "projectCreateScreen", Date::Daily, &MakeScreen<CProjectCreateScreen>},
    {group::kProject, screen::kProjectCommitWeeks, command::kGoProjectCommitWeeks, print_kind::kProjectCommitWeeks, kPrints, kPrints, "Project Commit by Weeks", "projectCommitWeeksScreen", Date::Daily, &MakeScreen<CProjectCommitWeeksScreen>},
    {group::kProject, screen::kProjectSchedule, command::kGoProjectSchedule, print_kind::kNone, kNoPrint, kNoPrint, "Project Schedule", "projectScheduleScreen", Date::Daily, &MakeScreen<CProjectScheduleScreen>},
    {group::kProject, screen::kProjectCelebrate, command::kGoProjectCelebrate, print_kind::kNone, kPrints, kPrints, "Project Celebrate", "projectCelebrateScreen", Date::Daily, &MakeScreen<CProjectCelebrateScreen>},
    {group::kProject, screen::kProjectCommitDays, command::kGoProjectCommitDays, print_kind::kProjectCommitDays, kPrints, kPrints, "Project Commit by Days", "projectCommitDaysScreen", Date::Daily, &MakeScreen<CProjectCommitDaysScreen>},
    {group::kProject, screen::kProjectGamePlan, command::kGoProjectGamePlan, print_kind::kProjectGamePlan, kPrints, kNoPrint, "Game Plan", "projectGamePlanScreen", Date::Daily, &MakeScreen<CGamePlanScreen>},

    {group::kJournal, screen::kJournalContents, command::kGoJournalContents, print_kind::kJournalContents, kPrints, kNoPrint, "Journal Contents", "journalContentsScreen", Date::Daily, &MakeScreen<CJournalContentsPage>},
    {group::kJournal, screen::kJournalEntry, command::kGoJournalEntry, print_kind::kJournalEntry, kPrints, kNoPrint, "Journal Entry", "journalEntryScreen", Date::Daily, &MakeScreen<CJournalEntryPage>},

    {group::kCommunication, screen::kAToZ, command::kGoAToZ, print_kind::kAToZ, kPrints, kNoPrint, "A to Z", "aToZScreen", Date::Daily, &MakeScreen<CAtoZScreen>},
    {group::kCommunication, screen::kCommunicationLog, command::kGoCommunicationLog, print_kind::kCommunicationLog, kPrints, kNoPrint, "Communication Log", "communicationLogScreen", Date::Daily, &MakeScreen<CCommunicationLogScreen>},

    {group::kZuvi, screen::kZuviChooser, 0, print_kind::kNone, kNoPrint, kNoPrint, "ZUVI", "zuviChooserScreen"},
    {group::kZuvi, screen::kZuviProfessional, command::kGoZuviProfessional, print_kind::kZuviProfessional, kPrints, kNoPrint, "ZUVI Professional", "zuviImprovementScreen", Date::Daily, &MakeScreen<CImprovementScreen>},
    {group::kZuvi, screen::kZuviPersonal, command::kGoZuviPersonal, print_kind::kZuviPersonal, kPrints, kNoPrint, "ZUVI Personal", "zuviFulfillmentScreen", Date::Daily, &MakeScreen<CFulfillmentScreen>},
    // Shown in the professional screen's window (CZuviFrame).
    {group::kZuvi, screen::kZuviCompany, command::kGoZuviCompany, print_kind::kZuviCompany, kPrints, kNoPrint, "ZUVI Company", "zuviCompanyScreen"},

    {group::kFulfillment, screen::kVisionForSuccess, command::kGoMoreFulfillment, print_kind::kVisionForSuccess, kPrints, kNoPrint, "Vision for Success", "visionForSuccessScreen", Date::Daily, &MakeScreen<CVisionForSuccessScreen>},
    {group::kFulfillment, screen::kQuarterlyGoals, 0, print_kind::kQuarterlyGoals, kPrints, kNoPrint, "Quarterly Goals", "quarterlyGoalsScreen", Date::Daily, &MakeScreen<CQuarterlyGoalsScreen>},

    // Told every address in this order.
    {group::kEnterprise, screen::kMasterCommit, command::kGoMasterCommit, print_kind::kMasterCommit, kPrints, kNoPrint, "Master Commit Screen", "masterCommitScreen", Date::Daily, &MakeScreen<CMasterCommitScreen>},
    {group::kEnterprise, screen::kKeyResultsOverview, command::kGoKeyResultsOverview, print_kind::kKeyResultsOverview, kPrints, kNoPrint, "Key Results Monthly Overview", "keyResultsOverviewScreen", Date::Daily, &MakeScreen<CKeyResultsMonthlyScreen>},
    {group::kEnterprise, screen::kKeyResultsTracking, command::kGoKeyResultsTracking, print_kind::kKeyResultsTracking, kNoPrint, kNoPrint, "Key Results Tracking", "keyResultsTrackingScreen", Date::Daily, &MakeScreen<CKeyResultsTrackingScreen>},
    {group::kEnterprise, screen::kLeverageMaster, command::kGoLeverageMaster, print_kind::kLeverageMaster, kPrints, kNoPrint, "Leverage Master", "leverageMasterScreen", Date::Daily, &MakeScreen<CLeverageMasterScreen>},

    {group::kDecisionMaker, screen::kDecisionOutcomes, command::kGoDecisionMaker, print_kind::kDecisionOutcomes, kPrints, kPrints, "Decision Outcomes", "decisionOutcomesScreen", Date::Daily, &MakeScreen<CDecisionOutcomesScreen>},
    {group::kDecisionMaker, screen::kDecisionOptions, 0, print_kind::kDecisionOptions, kPrints, kPrints, "Decision Options", "decisionOptionsScreen", Date::Daily, &MakeScreen<CDecisionOptionsScreen>},
    {group::kDecisionMaker, screen::kDecisionConsequences, 0, print_kind::kDecisionConsequences, kPrints, kPrints, "Decision Consequences", "decisionConsequencesScreen", Date::Daily, &MakeScreen<CConsequencesScreen>},
    {group::kDecisionMaker, screen::kDecisionEvaluate, 0, print_kind::kDecisionEvaluate, kPrints, kPrints, "Decision Evaluate", "decisionEvaluateScreen", Date::Daily, &MakeScreen<CEvaluateScreen>},
    {group::kDecisionMaker, screen::kDecisionMitigate, 0, print_kind::kDecisionMitigate, kPrints, kPrints, "Decision Mitigate", "decisionMitigateScreen", Date::Daily, &MakeScreen<CMitigateScreen>},
    {group::kDecisionMaker, screen::kDecisionResolve, 0, print_kind::kDecisionResolve, kPrints, kPrints, "Decision Resolve", "decisionResolveScreen", Date::Daily, &MakeScreen<CResolveScreen>},

    {group::kOpportunity, screen::kDesire, command::kGoOpportunity, print_kind::kNone, kNoPrint, kNoPrint, "Desire", "desireScreen", Date::Daily, &MakeScreen<CDesireScreen>},
    {group::kOpportunity, screen::kTimeAssessment, 0, print_kind::kNone, kNoPrint, kNoPrint, "Time Assessment", "timeAssessmentScreen", Date::Daily, &MakeScreen<CTimeAssessmentScreen>},
    {group::kOpportunity, screen::kEscapeZone, 0, print_kind::kEscapeZone, kPrints, kNoPrint, "The Escape Zone", "escapeZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kEscape>>},
    {group::kOpportunity, screen::kMadZone, 0, print_kind::kMadZone, kPrints, kNoPrint, "The Mad Zone", "madZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kMad>>},
    {group::kOpportunity, screen::kFrustratedZone, 0, print_kind::kFrustratedZone, kPrints, kNoPrint, "The Frustrated Zone", "frustratedZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kFrustrated>>},
    {group::kOpportunity, screen::kFulfillmentZone, 0, print_kind::kFulfillmentZone, kPrints, kNoPrint, "The Fulfillment Zone", "fulfillmentZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kFulfillment>>},
    {group::kOpportunity, screen::kBigPicture, 0, print_kind::kNone, kNoPrint, kNoPrint, "The Big Picture", "bigPictureScreen", Date::Daily, &MakeScreen<CBigPictureScreen>},
    {group::kOpportunity, screen::kOpportunityPlaceholder, 0, print_kind::kNone, kNoPrint, kNoPrint, "", "opportunityPlaceholderScreen"},
    {group::kOpportunity, screen::kMoreTime, 0, print_kind::kMoreTime, kPrints, kNoPrint, "Time Opportunities", "moreTimeScreen", Date::Daily, &MakeScreen<CMoreTimeScreen>},
    {group::kOpportunity, screen::kZoneSummary, 0, print_kind::kNone, kNoPrint, kNoPrint, "Optimization", "zoneSummaryScreen", Date::Daily, &MakeScreen<CZoneSummaryScreen>},

    {group::kDrivingForce, screen::kLifePlan, command::kGoDrivingForce, print_kind::kLifePlan, kPrints, kNoPrint, "Life Plan", "lifePlanScreen", Date::Daily, &MakeScreen<CLifePlanScreen>},
    {group::kDrivingForce, screen::kIdentity, 0, print_kind::kIdentity, kPrints, kNoPrint, "My Identity & Code of Conduct", "identityScreen", Date::Daily, &MakeScreen<CIdentityConductScreen>},
    {group::kDrivingForce, screen::kVisionAndPurpose, 0, print_kind::kVisionAndPurpose, kPrints, kNoPrint, "My Vision & My Purpose", "visionAndPurposeScreen", Date::Daily, &MakeScreen<CVisionPurposeScreen>},
    {group::kDrivingForce, screen::kTopTwelveGoals, 0, print_kind::kTopTwelveGoals, kPrints, kNoPrint, "Top 12 Goals", "topTwelveGoalsScreen", Date::Daily, &MakeScreen<CTopGoalsScreen>},
};
// clang-format on

// Print Section's kind in each group that has one, and the screens' kinds it
// prints, in order.
struct GroupSection {
  // The key SectionPrintingOf searches by. Each group is entered once; a second entry for the same
  // group would never be reached, as the search stops at the first.
  int group;
  // The section's own kind first, then the kinds of its screens. The two may be the same: the
  // monthly section is print_kind::kMonthly and holds just that kind.
  SectionPrinting printing;
};

// Keeps each list in the order of the group's rows in kScreens, but not each list is complete.
// Daily and weekly name every kind their rows have apart from kNone, so the second weekly schedule
// and Weekly Celebrate drop out. The project section stops after Commit by Weeks, although Commit
// by Days and Game Plan have kinds of their own, and the fulfilment section leaves out Quarterly
// Goals. A kind added to a row therefore does not join its section until it is listed here.
const std::vector<GroupSection>& GroupSections() {
  // Built on the first call and shared by later ones. SectionPrinting holds a list, so the table
  // is made when first needed rather than at program start.
  static const std::vector<GroupSection> sections{
      {group::kDaily,
       {print_kind::kDailySection, {print_kind::kDailyCapture, print_kind::kDailyCreate, print_kind::kDailyCalendar}}},
      {group::kWeekly,
       {print_kind::kWeeklySection,
        {print_kind::kWeeklyCapture, print_kind::kWeeklyRolesWithActions, print_kind::kWeeklyRoles,
         print_kind::kWeeklyCreate, print_kind::kWeeklyCommit, print_kind::kWeeklySchedule}}},
      {group::kMonthly, {print_kind::kMonthly, {print_kind::kMonthly}}},
      {group::kProject,
       {print_kind::kProjectSection,
        {print_kind::kProjectMustOutcome, print_kind::kProjectCapture, print_kind::kProjectCreate,
         print_kind::kProjectCommitWeeks}}},
      {group::kFulfillment, {print_kind::kVisionForSuccess, {print_kind::kVisionForSuccess}}},
      // The Mitigate step prints only on its own.
      {group::kDecisionMaker,
       {print_kind::kDecisionSection,
        {print_kind::kDecisionOutcomes, print_kind::kDecisionOptions, print_kind::kDecisionConsequences,
         print_kind::kDecisionEvaluate, print_kind::kDecisionResolve}}},
  };
  return sections;
}

}  // namespace

// Hands out the one shared table by reference. FindScreen and FindGoScreen return pointers into
// it, and these stay valid for the rest of the run because the vector is const and static: it
// never grows or moves its rows. Callers may keep such a pointer, but must not free it.
const std::vector<ScreenEntry>& ScreenTable() {
  // Copied from kScreens on the first call only, in the same order. C++ guards this
  // initialisation, so first calls from two threads still make one table.
  static const std::vector<ScreenEntry> table(std::begin(kScreens), std::end(kScreens));
  return table;
}

// Returns copies, so the caller may sort or change the result without touching the shared table,
// and a pointer into it lasts only as long as the caller's vector. For group::kZuvi it gives four
// entries: chooser, professional, personal and company. A group with no rows, such as
// group::kHome, gives an empty vector.
std::vector<ScreenEntry> ScreensOf(int group) {
  std::vector<ScreenEntry> screens;
  // copy_if keeps the order of the rows, which callers rely on for the order of a group's windows
  // and pages. Sorting or regrouping rows within one group in kScreens therefore shows in the
  // program.
  std::copy_if(ScreenTable().begin(), ScreenTable().end(), std::back_inserter(screens),
               [group](const ScreenEntry& entry) { return entry.group == group; });
  return screens;
}

// Looks for the row where both numbers match, so a screen number paired with the wrong group does
// not find the row it was meant for. Titles are no substitute for this key: two weekly rows are
// both called "Weekly Schedule" and make the same window class, and they differ in screen number,
// Go command, print kind and object name.
const ScreenEntry* FindScreen(int group, int screen) {
  const auto& table = ScreenTable();
  const auto found = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& entry) {
    // The group is compared first, then the screen. For the weekly group and kWeeklyCommit the
    // search passes the three daily rows and five weekly ones before it stops at Weekly Commit.
    // Were a pair entered twice, only the earlier row would be found.
    return entry.group == group && entry.screen == screen;
  });
  // end() must not be dereferenced, so a miss becomes nullptr, which the caller has to test for. A
  // hit is the address of the table's own row, not of a copy.
  return found == table.end() ? nullptr : &*found;
}

// Leads from a Go command to its screen. Where a group has one command for a run of steps, the
// command sits on the first: kGoDecisionMaker finds Decision Outcomes, and the five steps after it
// have 0. A row found here need not name a window factory, as ZUVI Company has a Go command but
// leaves the factory out.
const ScreenEntry* FindGoScreen(int goCommand) {
  // 0 marks a row without a Go command, and many rows have it. Without this test the search would
  // match the first of them, the second weekly schedule, and return it as if it were the screen
  // asked for.
  if (goCommand == 0) return nullptr;
  const auto& table = ScreenTable();
  // The first match wins, so a command given to two rows would reach only the earlier one.
  const auto found = std::find_if(table.begin(), table.end(),
                                  [goCommand](const ScreenEntry& entry) { return entry.goCommand == goCommand; });
  return found == table.end() ? nullptr : &*found;
}

// Finds what Print Section covers for a group. For group::kDecisionMaker it returns
// kDecisionSection with five kinds, from Outcomes to Resolve without Mitigate. The result is a
// copy, so changing it leaves the table as it was.
SectionPrinting SectionPrintingOf(int group) {
  for (const GroupSection& section : GroupSections()) {
    if (section.group == group) return section.printing;
  }
  // Reached for groups with no section of their own, such as the journal, communication and
  // opportunity groups. They get a default SectionPrinting rather than an error, so a caller must
  // be ready for a result that names no screens.
  return {};
}
