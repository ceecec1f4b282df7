/*
 * Holds one row per screen group and makes the group's windows from it. The row is found by group
 * number with a linear search, and its function pointers call the fitting constructors. A null
 * pointer, or a group without a row, leads to a plain window instead, so the callers need no check
 * of their own. Code that goes through the whole table relies on the order of the rows.
 */
#include "shell/group_table.h"

#include <algorithm>

#include "categories/screens/enterprise_banner.h"
#include "categories/screens/enterprise_frame.h"
#include "categories/screens/zuvi_banner.h"
#include "categories/screens/zuvi_frame.h"
#include "decisions/decision.h"
#include "decisions/screens/decision_bars.h"
#include "framework/group_record.h"
#include "framework/section_frame_wnd.h"
#include "fulfilment/screens/driving_force_bars.h"
#include "fulfilment/screens/fulfillment_bars.h"
#include "journal/screens/communication_bars.h"
#include "journal/screens/journal_bars.h"
#include "opportunity/assessment.h"
#include "opportunity/screens/opportunity_bars.h"
#include "planners/screens/daily_banner.h"
#include "planners/screens/daily_toolbar.h"
#include "planners/screens/monthly_banner.h"
#include "planners/screens/monthly_toolbar.h"
#include "planners/screens/weekly_banner.h"
#include "planners/screens/weekly_toolbar.h"
#include "projects/screens/project_banner.h"
#include "projects/screens/project_module_wnd.h"
#include "projects/screens/project_toolbar.h"
#include "shell/group_window.h"
#include "shell/screen_table.h"

namespace {

// clang-format off
const std::vector<GroupEntry>& Groups() {
  // The rows fill GroupEntry by position: group, banner, bar, module, section, record. Fields left
  // off at the end keep their defaults, but a gap in the middle must be written as nullptr or {}.
  // The list is built on the first call and stays for the whole run.
  static const std::vector<GroupEntry> groups{
      {group::kZuvi, &MakeWindow<CZuviBanner>, nullptr, &MakeModule<CZuviFrame>},
      {group::kEnterprise, &MakeWindow<CEnterpriseBanner>, nullptr, &MakeModule<CEnterpriseFrame>, {}, &MakeEnterpriseProjectRecord},
      {group::kDaily, &MakeWindow<CDailyBanner>, &MakeWindow<CDailyToolbar>, nullptr, {print_kind::kDailySection, {print_kind::kDailyCapture, print_kind::kDailyCreate, print_kind::kDailyCalendar}}},
      {group::kWeekly, &MakeWindow<CWeeklyBanner>, &MakeWindow<CWeeklyToolbar>, nullptr, {print_kind::kWeeklySection, {print_kind::kWeeklyCapture, print_kind::kWeeklyRolesWithActions, print_kind::kWeeklyRoles, print_kind::kWeeklyCreate, print_kind::kWeeklyCommit, print_kind::kWeeklySchedule}}},
      {group::kMonthly, &MakeWindow<CMonthlyBanner>, &MakeWindow<CMonthlyToolbar>, nullptr, {print_kind::kMonthly, {print_kind::kMonthly}}},
      {group::kProject, &MakeWindow<CProjectBanner>, &MakeWindow<CProjectToolbar>, &MakeModule<CProjectModuleWnd>, {print_kind::kProjectSection, {print_kind::kProjectMustOutcome, print_kind::kProjectCapture, print_kind::kProjectCreate, print_kind::kProjectCommitWeeks}}, &MakeProjectRecord},
      {group::kJournal, &MakeWindow<CJournalBanner>, &MakeWindow<CJournalHeaderBar>},
      {group::kCommunication, &MakeWindow<CCommunicationBanner>, &MakeWindow<CCommunicationHeaderBar>},
      // The Mitigate step prints only on its own.
      {group::kDecisionMaker, &MakeWindow<CDecisionMakerBanner>, &MakeWindow<CDecisionStepBar>, &MakeModule<CSectionFrameWnd>, {print_kind::kDecisionSection, {print_kind::kDecisionOutcomes, print_kind::kDecisionOptions, print_kind::kDecisionConsequences, print_kind::kDecisionEvaluate, print_kind::kDecisionResolve}}, &MakeRecordShownWithin<CDecision, &CVELMDoc::GetDecisionList, group::kDecisionMaker>},
      {group::kOpportunity, &MakeWindow<CWOPBanner>, &MakeWindow<CWOPTabBar>, &MakeModule<CSectionFrameWnd>, {}, &MakeRecordShownWithin<CAssessment, &CVELMDoc::GetAssessmentList, group::kOpportunity>},
      {group::kFulfillment, &MakeWindow<CFulfillmentBanner>, &MakeWindow<CFulfillmentToolbar>, &MakeModule<CSectionFrameWnd>, {print_kind::kVisionForSuccess, {print_kind::kVisionForSuccess}}},
      {group::kDrivingForce, &MakeWindow<CDrivingForceBanner>, &MakeWindow<CDrivingForceToolbar>, &MakeModule<CSectionFrameWnd>},
  };
  return groups;
}
// clang-format on

}  // namespace

const std::vector<GroupEntry>& GroupTable() { return Groups(); }

// The pointer leads into the static table, so callers may keep it but must not delete it.
const GroupEntry* FindGroup(int group) {
  const auto& groups = GroupTable();
  const auto found =
      std::find_if(groups.begin(), groups.end(), [group](const GroupEntry& entry) { return entry.group == group; });
  return found == groups.end() ? nullptr : &*found;
}

SectionPrinting SectionPrintingOf(int group) {
  const GroupEntry* entry = FindGroup(group);
  return entry ? entry->section : SectionPrinting{};
}

// A maker from the row gets the context; the plain window is given only the group number and its
// role.
QWidget* CreateBanner(int group, ScreenContext& context, QWidget* parent) {
  const GroupEntry* entry = FindGroup(group);
  if (entry && entry->banner) return entry->banner(context, parent);
  return new CGroupWindow(group, CGroupWindow::Role::Banner, parent);
}

QWidget* CreateBar(int group, ScreenContext& context, QWidget* parent) {
  const GroupEntry* entry = FindGroup(group);
  // A group whose row has no bar gets a plain one here. A caller that wants none has to look at
  // the row itself, as the header strip does.
  if (entry && entry->bar) return entry->bar(context, parent);
  return new CGroupWindow(group, CGroupWindow::Role::Bar, parent);
}

CModuleWnd* CreateModuleWindow(int group, ScreenContext& context, QWidget* parent) {
  const GroupEntry* entry = FindGroup(group);
  // The setup is put together before the maker is chosen, so a plain module window gets the same
  // screens, printing and record hook as a special one. Without a row the printing is the default
  // and the hook null, while the screens are still asked for by number. It lives only for this
  // call, so a module must copy what it keeps.
  const ModuleSetup setup{group, ScreensOf(group), SectionPrintingOf(group), entry ? entry->record : nullptr};
  if (entry && entry->module) return entry->module(setup, context, parent);
  return new CModuleWnd(setup, context, parent);
}
