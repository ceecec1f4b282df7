#pragma once

#include "categories/screens/enterprise_grid_screen.h"
#include "categories/screens/month_columns_pane.h"

class ScreenContext;

// The plan's monthly commitments, typed in place, a column per month from
// the month the board starts from.
class CMasterCommitGrid : public CMonthColumnsPane {
  Q_OBJECT

 public:
  CMasterCommitGrid(ScreenContext& context, QWidget* parent);
  void SetView(int group, int screen, velm::Time date) override;
};

// Screen 901, "Master Commit Screen"; print kind 24.
class CMasterCommitScreen : public CEnterpriseGridScreen {
  Q_OBJECT

 public:
  CMasterCommitScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;
  CMasterCommitGrid* grid() const { return grid_; }

 private:
  CMasterCommitGrid* grid_;
};
