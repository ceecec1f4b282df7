#pragma once

#include "categories/screens/zuvi_screen.h"

class QGroupBox;
class QPlainTextEdit;
class CFulfillmentOverviewGrid;

// Screen 703: the master categories of fulfilment of one personal area,
// the chosen category's description, roles and role items, its projects,
// and the hidden grid that prints the overview of every personal area.
class CFulfillmentScreen : public CZuviScreen {
  Q_OBJECT

 public:
  CFulfillmentScreen(ScreenContext& context, QWidget* parent);

  CFulfillmentArea* area() const;
  CFulfillmentCategory* category() const;
  CFulfillmentOverviewGrid& overviewGrid() const { return *overviewGrid_; }

 protected:
  std::optional<AreaKind> KindOf(int screen) const override;
  std::unique_ptr<velm::GridModel> MakeCategoryRows() override;
  void NumberCategories() override;
  void ShowCategory() override;
  std::int32_t CategoryIdAt(int row) const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SelectRole(int index);
  void RolesChanged();
  void DescriptionTyped();

  QGroupBox* descriptionBox_;
  QPlainTextEdit* description_;
  CZuviListPane* roles_;
  CZuviListPane* roleItems_;
  CFulfillmentOverviewGrid* overviewGrid_;
  bool showingDescription_ = false;
};
