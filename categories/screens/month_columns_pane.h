#pragma once

#include "framework/model_pane.h"

// A grid of twelve month columns whose titles follow the month its cells
// start from, so that a plan loaded or a board filled in a later month
// than the screen was made in shows each cell under its own month.
class CMonthColumnsPane : public CModelPane {
  Q_OBJECT

 public:
  CMonthColumnsPane(ScreenContext& context, velm::CellClick click, QWidget* parent);

 protected:
  // Titles the columns from the month (1..12) when they start elsewhere;
  // whether they did.
  bool ShowMonthsFrom(int month);

 private:
  velm::CellClick click_;
  int firstMonth_;
};
