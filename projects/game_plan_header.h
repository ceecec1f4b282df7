#pragma once

#include <optional>
#include <string>

#include "core/grid_model.h"
#include "projects/shown_game_plan.h"

// The top of the Game Plan screen: the week's description, the day it
// ends, today's date, BACK and FORWARD through the project's weeks and the
// list "To meet my goal(s) this week I must...", whose empty last item
// takes a new line. A step to another week is remembered by the project and
// shown again at `shown`, so every pane of the program takes the new week.
class GamePlanHeader : public velm::GridModel {
 public:
  enum Column { kDescription, kWeekEnding, kToday, kBack, kForward, kMust };

  GamePlanHeader(CProjectList& projects, const ScreenAddress& shown) : week_(projects), shown_(shown) {}

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override;
  // The description is at least two lines high.
  int MinLines(const velm::GridCell& cell) const override { return cell.column == kDescription ? 2 : 1; }

  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  velm::GridResult ClickDialog(const velm::GridCell& cell) override;

 private:
  // The week a BACK or FORWARD step leads to, none at either end.
  std::optional<int> StepTarget(int column) const;

  ShownGamePlan week_;
  ScreenAddress shown_;
};
