#pragma once

#include "categories/screens/zuvi_screen.h"

class CImprovementOverviewGrid;

// Screens 702 and 704: the master categories of improvement of one
// professional or company area, and the hidden grid that prints the
// overview of every area of the kind.
class CImprovementScreen : public CZuviScreen {
  Q_OBJECT

 public:
  CImprovementScreen(ScreenContext& context, QWidget* parent);

  // The area the chooser shows on 702 or 704; null for none.
  void SetArea(CImprovementArea* area);
  CImprovementArea* area() const;
  CImprovementOverviewGrid& overviewGrid() const { return *overviewGrid_; }

 protected:
  void ShowCurrentArea(int screen) override;

 private:
  AreaKind kind_ = kProfessionalArea;
  std::int32_t areaId_ = -1;
  CImprovementOverviewGrid* overviewGrid_;
};
