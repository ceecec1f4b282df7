/*
 * Reads and edits the shown week's heading cells through week_, which is asked for the plan on
 * every call, so nothing about the week is kept here. Without a plan there are no sections, no
 * texts, and edits and clicks do nothing. StepTarget alone decides whether a step is possible, and
 * the labels, the enabled state and the click all ask it, so they agree. A click stores the new
 * index in the project and then sends the program to shown_.
 */
#include "projects/game_plan_header.h"

#include "platform/clock.h"
#include "platform/date_format.h"

int GamePlanHeader::SectionCount(bool) const { return week_.Plan() ? 1 : 0; }

int GamePlanHeader::ItemCount(int s, int column, bool) const {
  const CGamePlan* plan = week_.Plan();
  if (!plan || s != 0) return 0;
  return column == kMust ? plan->GetMustCount() + 1 : 1;
}

std::optional<int> GamePlanHeader::StepTarget(int column) const {
  const CVELMProject* project = week_.Project();
  if (!project || !week_.Plan()) return std::nullopt;
  // Any column but kBack counts as forward, so callers must pass one of the two. With 4 weeks and
  // index 3, forward gives 4 and is refused, while back gives 2.
  const int week = project->GetCurrentGamePlanIndex() + (column == kBack ? -1 : 1);
  if (week < 0 || week >= project->GetGamePlanCount()) return std::nullopt;
  return week;
}

std::optional<std::string> GamePlanHeader::Text(const velm::GridCell& cell, bool) const {
  const CGamePlan* plan = week_.Plan();
  if (!plan) return std::nullopt;
  switch (cell.column) {
    case kDescription: return plan->description;
    case kWeekEnding: return plan->FormatWeekEnd();
    case kToday: return velm::FormatLocalTime(velm::Now(), "%a %b %d %y");
    case kBack: return StepTarget(kBack) ? "BACK" : "";
    case kForward: return StepTarget(kForward) ? "FORWARD" : "";
    case kMust: return plan->GetMust(cell.i);
    default: return std::nullopt;
  }
}

bool GamePlanHeader::Enabled(const velm::GridCell& cell) const {
  switch (cell.column) {
    case kToday: return false;
    case kBack:
    case kForward: return StepTarget(cell.column).has_value();
    default: return true;
  }
}

velm::GridResult GamePlanHeader::EndEdit(const velm::GridCell& cell, const std::string& text) {
  CGamePlan* plan = week_.Plan();
  if (!plan) return {};
  if (cell.column == kDescription) plan->description = text;
  // The must list ends in an entry item, so an edit there can change the number of items and needs
  // more than its own cell redrawn.
  if (cell.column != kMust) return velm::GridResult::Redraw(velm::Refresh::Cell);
  plan->SetMust(cell.i, text);
  return velm::GridResult::Redraw(velm::Refresh::All);
}

velm::GridResult GamePlanHeader::ClickDialog(const velm::GridCell& cell) {
  const std::optional<int> week = cell.column == kBack || cell.column == kForward ? StepTarget(cell.column)
                                                                                 : std::nullopt;
  if (!week) return {};
  week_.Project()->SetCurrentGamePlanIndex(*week);
  velm::GridResult result = velm::GridResult::Redraw(velm::Refresh::All);
  result.goTo = shown_;
  return result;
}
