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

constexpr bool kPrints = true;
constexpr bool kNoPrint = false;

// clang-format off
const ScreenEntry kScreens[] = {
    {group::kDaily, screen::kDailyCapture, command::kGoDailyCapture, 2, kPrints, kPrints, "Daily Capture", "dailyCaptureScreen", Date::Daily, &MakeScreen<CDailyCaptureScreen>},
    {group::kDaily, screen::kDailyCreate, command::kGoDailyCreate, 3, kPrints, kPrints, "Daily Master Plan", "dailyCreateScreen", Date::Daily, &MakeScreen<CDailyCreateScreen>},
    {group::kDaily, screen::kDailyCalendar, command::kGoDailySchedule, 23, kPrints, kPrints, "Daily Calendar", "dailyScheduleScreen", Date::Daily, &MakeScreen<CDailyScheduleScreen>},

    {group::kWeekly, screen::kWeeklyCapture, command::kGoWeeklyCapture, 5, kPrints, kPrints, "Weekly Capture", "weeklyCaptureScreen", Date::Weekly, &MakeScreen<CWeeklyCaptureScreen>},
    {group::kWeekly, screen::kWeeklyRolesWithActions, command::kGoWeeklyRolesWithActions, 6, kPrints, kPrints, "Roles Capture with Actions", "weeklyRolesActionsScreen", Date::Weekly, &MakeScreen<CWeeklyRolesActionsScreen>},
    {group::kWeekly, screen::kWeeklyRoles, command::kGoWeeklyRoles, 29, kPrints, kPrints, "Roles Capture", "weeklyRolesScreen", Date::Weekly, &MakeScreen<CWeeklyRolesScreen>},
    {group::kWeekly, screen::kWeeklySecondSchedule, 0, 0, kPrints, kPrints, "Weekly Schedule", "weeklySecondScheduleScreen", Date::Weekly, &MakeScreen<CWeeklyScheduleScreen>},
    {group::kWeekly, screen::kWeeklyCreate, command::kGoWeeklyCreate, 7, kPrints, kPrints, "Weekly Master Plan", "weeklyCreateScreen", Date::Weekly, &MakeScreen<CWeeklyCreateScreen>},
    {group::kWeekly, screen::kWeeklyCommit, command::kGoWeeklyCommit, 8, kPrints, kPrints, "Weekly Commit", "weeklyCommitScreen", Date::Weekly, &MakeScreen<CWeeklyCommitScreen>},
    {group::kWeekly, screen::kWeeklySchedule, command::kGoWeeklySchedule, 43, kPrints, kPrints, "Weekly Schedule", "weeklyScheduleScreen", Date::Weekly, &MakeScreen<CWeeklyScheduleScreen>},
    {group::kWeekly, screen::kWeeklyCelebrate, command::kGoWeeklyCelebrate, 0, kNoPrint, kNoPrint, "Weekly Celebrate", "weeklyCelebrateScreen", Date::Weekly, &MakeScreen<CWeeklyCelebrateScreen>},

    {group::kMonthly, screen::kMonthly, command::kGoMonthly, 9, kPrints, kPrints, "Monthly Calendar", "monthlyScreen", Date::Daily, &MakeScreen<CMonthlyScreen>},

    {group::kProject, screen::kProjectMustOutcome, command::kGoProjectMustOutcome, 11, kPrints, kPrints, "Project Must Outcome", "projectMustOutcomeScreen", Date::Daily, &MakeScreen<CProjectMustOutcomeScreen>},
    {group::kProject, screen::kProjectCapture, command::kGoProjectCapture, 12, kPrints, kPrints, "Project Capture", "projectCaptureScreen", Date::Daily, &MakeScreen<CProjectCaptureScreen>},
    {group::kProject, screen::kProjectCreate, command::kGoProjectCreate, 13, kPrints, kPrints, "Project Create", "projectCreateScreen", Date::Daily, &MakeScreen<CProjectCreateScreen>},
    {group::kProject, screen::kProjectCommitWeeks, command::kGoProjectCommitWeeks, 14, kPrints, kPrints, "Project Commit by Weeks", "projectCommitWeeksScreen", Date::Daily, &MakeScreen<CProjectCommitWeeksScreen>},
    {group::kProject, screen::kProjectSchedule, command::kGoProjectSchedule, 0, kNoPrint, kNoPrint, "Project Schedule", "projectScheduleScreen", Date::Daily, &MakeScreen<CProjectScheduleScreen>},
    {group::kProject, screen::kProjectCelebrate, command::kGoProjectCelebrate, 0, kPrints, kPrints, "Project Celebrate", "projectCelebrateScreen", Date::Daily, &MakeScreen<CProjectCelebrateScreen>},
    {group::kProject, screen::kProjectCommitDays, command::kGoProjectCommitDays, 30, kPrints, kPrints, "Project Commit by Days", "projectCommitDaysScreen", Date::Daily, &MakeScreen<CProjectCommitDaysScreen>},
    {group::kProject, screen::kProjectGamePlan, command::kGoProjectGamePlan, 63, kPrints, kNoPrint, "Game Plan", "projectGamePlanScreen", Date::Daily, &MakeScreen<CGamePlanScreen>},

    {group::kJournal, screen::kJournalContents, command::kGoJournalContents, 16, kPrints, kNoPrint, "Journal Contents", "journalContentsScreen", Date::Daily, &MakeScreen<CJournalContentsPage>},
    {group::kJournal, screen::kJournalEntry, command::kGoJournalEntry, 17, kPrints, kNoPrint, "Journal Entry", "journalEntryScreen", Date::Daily, &MakeScreen<CJournalEntryPage>},

    {group::kCommunication, screen::kAToZ, command::kGoAToZ, 19, kPrints, kNoPrint, "A to Z", "aToZScreen", Date::Daily, &MakeScreen<CAtoZScreen>},
    {group::kCommunication, screen::kCommunicationLog, command::kGoCommunicationLog, 20, kPrints, kNoPrint, "Communication Log", "communicationLogScreen", Date::Daily, &MakeScreen<CCommunicationLogScreen>},

    {group::kZuvi, screen::kZuviChooser, 0, 0, kNoPrint, kNoPrint, "ZUVI", "zuviChooserScreen"},
    {group::kZuvi, screen::kZuviProfessional, command::kGoZuviProfessional, 21, kPrints, kNoPrint, "ZUVI Professional", "zuviImprovementScreen", Date::Daily, &MakeScreen<CImprovementScreen>},
    {group::kZuvi, screen::kZuviPersonal, command::kGoZuviPersonal, 22, kPrints, kNoPrint, "ZUVI Personal", "zuviFulfillmentScreen", Date::Daily, &MakeScreen<CFulfillmentScreen>},
    // Shown in the professional screen's window (CZuviFrame).
    {group::kZuvi, screen::kZuviCompany, command::kGoZuviCompany, 28, kPrints, kNoPrint, "ZUVI Company", "zuviCompanyScreen"},

    {group::kFulfillment, screen::kVisionForSuccess, command::kGoMoreFulfillment, 47, kPrints, kNoPrint, "Vision for Success", "visionForSuccessScreen", Date::Daily, &MakeScreen<CVisionForSuccessScreen>},
    {group::kFulfillment, screen::kQuarterlyGoals, 0, 48, kPrints, kNoPrint, "Quarterly Goals", "quarterlyGoalsScreen", Date::Daily, &MakeScreen<CQuarterlyGoalsScreen>},

    // Told every address in this order.
    {group::kEnterprise, screen::kMasterCommit, command::kGoMasterCommit, 24, kPrints, kNoPrint, "Master Commit Screen", "masterCommitScreen", Date::Daily, &MakeScreen<CMasterCommitScreen>},
    {group::kEnterprise, screen::kKeyResultsOverview, command::kGoKeyResultsOverview, 27, kPrints, kNoPrint, "Key Results Monthly Overview", "keyResultsOverviewScreen", Date::Daily, &MakeScreen<CKeyResultsMonthlyScreen>},
    {group::kEnterprise, screen::kKeyResultsTracking, command::kGoKeyResultsTracking, 25, kNoPrint, kNoPrint, "Key Results Tracking", "keyResultsTrackingScreen", Date::Daily, &MakeScreen<CKeyResultsTrackingScreen>},
    {group::kEnterprise, screen::kLeverageMaster, command::kGoLeverageMaster, 26, kPrints, kNoPrint, "Leverage Master", "leverageMasterScreen", Date::Daily, &MakeScreen<CLeverageMasterScreen>},

    {group::kDecisionMaker, screen::kDecisionOutcomes, command::kGoDecisionMaker, 28, kPrints, kPrints, "Decision Outcomes", "decisionOutcomesScreen", Date::Daily, &MakeScreen<CDecisionOutcomesScreen>},
    {group::kDecisionMaker, screen::kDecisionOptions, 0, 29, kPrints, kPrints, "Decision Options", "decisionOptionsScreen", Date::Daily, &MakeScreen<CDecisionOptionsScreen>},
    {group::kDecisionMaker, screen::kDecisionConsequences, 0, 30, kPrints, kPrints, "Decision Consequences", "decisionConsequencesScreen", Date::Daily, &MakeScreen<CConsequencesScreen>},
    {group::kDecisionMaker, screen::kDecisionEvaluate, 0, 31, kPrints, kPrints, "Decision Evaluate", "decisionEvaluateScreen", Date::Daily, &MakeScreen<CEvaluateScreen>},
    {group::kDecisionMaker, screen::kDecisionMitigate, 0, 32, kPrints, kPrints, "Decision Mitigate", "decisionMitigateScreen", Date::Daily, &MakeScreen<CMitigateScreen>},
    {group::kDecisionMaker, screen::kDecisionResolve, 0, 33, kPrints, kPrints, "Decision Resolve", "decisionResolveScreen", Date::Daily, &MakeScreen<CResolveScreen>},

    {group::kOpportunity, screen::kDesire, command::kGoOpportunity, 0, kNoPrint, kNoPrint, "Desire", "desireScreen", Date::Daily, &MakeScreen<CDesireScreen>},
    {group::kOpportunity, screen::kTimeAssessment, 0, 0, kNoPrint, kNoPrint, "Time Assessment", "timeAssessmentScreen", Date::Daily, &MakeScreen<CTimeAssessmentScreen>},
    {group::kOpportunity, screen::kEscapeZone, 0, 37, kPrints, kNoPrint, "The Escape Zone", "escapeZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kEscape>>},
    {group::kOpportunity, screen::kMadZone, 0, 38, kPrints, kNoPrint, "The Mad Zone", "madZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kMad>>},
    {group::kOpportunity, screen::kFrustratedZone, 0, 39, kPrints, kNoPrint, "The Frustrated Zone", "frustratedZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kFrustrated>>},
    {group::kOpportunity, screen::kFulfillmentZone, 0, 40, kPrints, kNoPrint, "The Fulfillment Zone", "fulfillmentZoneScreen", Date::Daily, &MakeScreen<CZoneScreenOf<kFulfillment>>},
    {group::kOpportunity, screen::kBigPicture, 0, 0, kNoPrint, kNoPrint, "The Big Picture", "bigPictureScreen", Date::Daily, &MakeScreen<CBigPictureScreen>},
    {group::kOpportunity, screen::kOpportunityPlaceholder, 0, 0, kNoPrint, kNoPrint, "", "opportunityPlaceholderScreen"},
    {group::kOpportunity, screen::kMoreTime, 0, 41, kPrints, kNoPrint, "Time Opportunities", "moreTimeScreen", Date::Daily, &MakeScreen<CMoreTimeScreen>},
    {group::kOpportunity, screen::kZoneSummary, 0, 0, kNoPrint, kNoPrint, "Optimization", "zoneSummaryScreen", Date::Daily, &MakeScreen<CZoneSummaryScreen>},

    {group::kDrivingForce, screen::kLifePlan, command::kGoDrivingForce, 49, kPrints, kNoPrint, "Life Plan", "lifePlanScreen", Date::Daily, &MakeScreen<CLifePlanScreen>},
    {group::kDrivingForce, screen::kIdentity, 0, 53, kPrints, kNoPrint, "My Identity & Code of Conduct", "identityScreen", Date::Daily, &MakeScreen<CIdentityConductScreen>},
    {group::kDrivingForce, screen::kVisionAndPurpose, 0, 56, kPrints, kNoPrint, "My Vision & My Purpose", "visionAndPurposeScreen", Date::Daily, &MakeScreen<CVisionPurposeScreen>},
    {group::kDrivingForce, screen::kTopTwelveGoals, 0, 59, kPrints, kNoPrint, "Top 12 Goals", "topTwelveGoalsScreen", Date::Daily, &MakeScreen<CTopGoalsScreen>},
};
// clang-format on

}  // namespace

const std::vector<ScreenEntry>& ScreenTable() {
  static const std::vector<ScreenEntry> table(std::begin(kScreens), std::end(kScreens));
  return table;
}

std::vector<ScreenEntry> ScreensOf(int group) {
  std::vector<ScreenEntry> screens;
  std::copy_if(ScreenTable().begin(), ScreenTable().end(), std::back_inserter(screens),
               [group](const ScreenEntry& entry) { return entry.group == group; });
  return screens;
}

const ScreenEntry* FindScreen(int group, int screen) {
  const auto& table = ScreenTable();
  const auto found = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& entry) {
    return entry.group == group && entry.screen == screen;
  });
  return found == table.end() ? nullptr : &*found;
}

const ScreenEntry* FindGoScreen(int goCommand) {
  if (goCommand == 0) return nullptr;
  const auto& table = ScreenTable();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [goCommand](const ScreenEntry& entry) { return entry.goCommand == goCommand; });
  return found == table.end() ? nullptr : &*found;
}
