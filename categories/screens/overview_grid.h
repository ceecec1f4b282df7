#pragma once

#include <vector>

#include "categories/zuvi_overview.h"
#include "framework/planner_pane.h"

class ScreenContext;

// The hidden grid that prints the overview of every area of a kind: never
// shown, it takes the columns of the print option's layout and the plan's
// sections each time a print job counts its pages. It stands on the pane
// directly, since its columns change with the layout before each page.
class COverviewGrid : public CPlannerPane {
  Q_OBJECT

 public:
  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  int GetSectionHeaderHeight(int s) override;
  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;

  // The kind of area the grid prints now.
  virtual AreaKind Kind() const = 0;

 protected:
  // Made hidden, with placeholder columns until the first print job.
  COverviewGrid(ScreenContext& context, const char* masterTitle, QWidget* parent);
  ScreenContext& context() const { return context_; }

 private:
  void SetColumns();
  const std::string* Entry(int s, int c, int i) const;

  ScreenContext& context_;
  velm::OverviewLayout layout_ = velm::OverviewLayout::KeyResults;
  std::vector<velm::OverviewSection> sections_;
};

// The professional areas, or the company areas while screen 704 is shown.
class CImprovementOverviewGrid : public COverviewGrid {
  Q_OBJECT

 public:
  CImprovementOverviewGrid(ScreenContext& context, QWidget* parent);
  AreaKind Kind() const override;
};

// The personal areas.
class CFulfillmentOverviewGrid : public COverviewGrid {
  Q_OBJECT

 public:
  CFulfillmentOverviewGrid(ScreenContext& context, QWidget* parent);
  AreaKind Kind() const override { return kPersonalArea; }
};
