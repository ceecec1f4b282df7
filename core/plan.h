#pragma once

#include <string>

#include "categories/area_of_management_list.h"
#include "categories/monthly_matrix.h"
#include "core/action_store.h"
#include "core/block_list.h"
#include "core/day_plan_list.h"
#include "core/month_store.h"
#include "core/monthly_text_table.h"
#include "core/outcome_list.h"
#include "core/purpose_list.h"
#include "core/week_list.h"
#include "decisions/decision_list.h"
#include "fulfilment/life_plan_selection.h"
#include "journal/contact_list.h"
#include "journal/journal.h"
#include "opportunity/assessment.h"
#include "platform/archive.h"
#include "projects/project_list.h"

// Everything one plan file holds. Opening reads a whole new Plan and only
// then replaces the open one, so a file that fails to read changes nothing.
struct Plan {
  CActionStore actions;
  CBlockList blocks;
  CProjectList projects;
  CDayPlanList dayPlans;
  CWeekList weeks;
  CMonthStore months;
  CPurposeList purposes;
  COutcomeListStore outcomeLists;
  CMonthlyTextTable monthlyTextTable;
  CJournal journal;
  CContactList contacts;
  CAreaOfManagementList areas;
  CMonthlyMatrix monthlyMatrix;
  CDecisionList decisions;
  CAssessmentList assessments;
  CFulfillmentContext fulfilment;
  std::string quickCapturePad;
  std::string identity;
  std::string codeOfConduct;
  std::string vision;
  std::string purpose;
  velm::IdList topGoals;
  std::string goalsWhy;
};
