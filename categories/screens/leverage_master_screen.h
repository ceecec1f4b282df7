#pragma once

#include "categories/screens/enterprise_grid_screen.h"
#include "framework/model_pane.h"

class ScreenContext;

// The blocks and actions of every project found by leverage initials, a
// section per block. Every address starts again without a search.
class CLeverageMasterGrid : public CModelPane {
  Q_OBJECT

 public:
  CLeverageMasterGrid(ScreenContext& context, QWidget* parent);
  void SetView(int group, int screen, velm::Time date) override;
  bool HasSectionBars() override { return true; }
};

// Screen 903, "Leverage Master"; print kind 26.
class CLeverageMasterScreen : public CEnterpriseGridScreen {
  Q_OBJECT

 public:
  CLeverageMasterScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;
  CLeverageMasterGrid* grid() const { return grid_; }

 private:
  CLeverageMasterGrid* grid_;
};
