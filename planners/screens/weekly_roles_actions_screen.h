#pragma once

#include "planners/screens/block_outcomes_pane.h"
#include "planners/screens/planner_screen.h"

namespace velm {
class RolesWithActions;
}

// The roles grid of the Roles Capture with Actions screen over the shown
// week: each role with its numbered outcomes and their purposes, each
// outcome level with its numbered actions, all typed in place. Outcome k's
// cell and the rows of its block above the separator share one height:
// what its actions need, or its texts if they need more.
class CWeeklyRolesActionsGrid : public CWeekPane {
  Q_OBJECT

 public:
  CWeeklyRolesActionsGrid(ScreenContext& context, QWidget* parent = nullptr);

  bool HasSectionBars() override { return true; }
  int GetItemHeight(int s, int c, int i) override;

 private:
  int FirstBlockRow(const velm::RolesWithActions& model, int s, int k) const;
  int ActionsHeight(const velm::RolesWithActions& model, int s, int k);
  int OutcomeHeight(const velm::RolesWithActions& model, int s, int k);
  int ActionRowHeight(const velm::RolesWithActions& model, int s, int i);
  int SectionHeight(const velm::RolesWithActions& model, int s);

  velm::RolesWithActions* roles_ = nullptr;
};

// Screen 202, Roles Capture with Actions: under the navigator the roles
// grid, and below it the captured items on the left and the week's open
// blocks on the right. It prints a never-shown grid of a row per outcome.
class CWeeklyRolesActionsScreen : public CPlannerScreen {
  Q_OBJECT

 public:
  CWeeklyRolesActionsScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;
  CWeeklyRolesActionsGrid* grid() const { return grid_; }
  CWeekPane* capturePane() const { return capture_; }
  CWeekPane* printGrid() const { return print_; }
  CWeekPane* blockOutcomesPane() const { return blockOutcomes_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CWeekPane* capture_;
  CWeekPane* print_;
  CWeeklyRolesActionsGrid* grid_;
  CBlockOutcomesPane<CWeekPage>* blockOutcomes_;
};
