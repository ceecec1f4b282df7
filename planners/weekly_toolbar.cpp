/*
 * Builds the weekly toolbar from a table of five steps and three choosers for month, week and
 * year. A view change also writes the date shown into the document as its weekly date.
 */
#include "planners/weekly_toolbar.h"

#include "core/velm_doc.h"
#include "framework/picture_button.h"
#include "framework/year_button.h"
#include "planners/month_button.h"
#include "planners/week_button.h"

namespace {

const std::vector<CPlannerToolbar::Step> kWeeklySteps{
    {1025, 201, 334, 337, "", QRect(0, 1, 58, 32)},   {1028, 203, 336, 335, "", QRect(58, 1, 58, 32)},
    {1029, 204, 365, 364, "", QRect(116, 1, 58, 32)}, {1030, 205, 338, 333, "", QRect(174, 1, 58, 32)},
    {1031, 206, 363, 366, "", QRect(232, 1, 58, 32)},
};

}  // namespace

CWeeklyToolbar::CWeeklyToolbar(QWidget* parent)
    : CPlannerToolbar(group::kWeekly, kWeeklySteps, parent),
      month_(new CMonthButton(this)),
      week_(new CWeekButton(this)),
      year_(new CYearButton(this)) {
  AddChooser(month_, 340, 260, 100);
  AddChooser(week_, 341, 160, 100);
  AddChooser(year_, 339, 60, 60);
}

void CWeeklyToolbar::SetView(int group, int screen, velm::Time date) {
  CPlannerToolbar::SetView(group, screen, date);
  // Group -1 and the home group leave the stored date as it was; any other group updates it, not
  // just the weekly one. shownDate() is read only after the base class has taken the new view.
  if (group != -1 && group != group::kHome) {
    if (CVELMDoc* doc = CVELMDoc::GetDoc()) doc->weeklyDate = shownDate();
  }
  // The Capture step stands for both capture screens.
  if (group == group::kWeekly && screen == 202) StepButton(1025)->SetHighlight(true);
}
