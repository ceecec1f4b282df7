#pragma once

#include <array>

#include "categories/screens/zuvi_screen.h"

class CImprovementOverviewGrid;
class CImprovementTextPane;

// Screens 702 and 704: the master categories of improvement of one
// professional or company area, the chosen category's owner, vision and
// purpose, its projects, and the hidden grid that prints the overview of
// every area of the kind.
class CImprovementScreen : public CZuviScreen {
  Q_OBJECT

 public:
  CImprovementScreen(ScreenContext& context, QWidget* parent);

  CImprovementArea* area() const;
  CImprovementCategory* category() const;
  CImprovementOverviewGrid& overviewGrid() const { return *overviewGrid_; }
  void HandOverTypedText() override;

 protected:
  std::optional<AreaKind> KindOf(int screen) const override;
  std::unique_ptr<velm::GridModel> MakeCategoryRows() override;
  void NumberCategories() override;
  void ShowCategory() override;
  std::int32_t CategoryIdAt(int row) const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Owner, vision, purpose, top to bottom.
  std::array<CImprovementTextPane*, 3> texts_;
  CImprovementOverviewGrid* overviewGrid_;
};
