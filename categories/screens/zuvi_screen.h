#pragma once

#include <QWidget>

#include "categories/area_of_management_list.h"
#include "categories/kra_rows.h"
#include "categories/zuvi_selection.h"
#include <memory>
#include <optional>

#include "core/grid_model.h"
#include "core/velm_doc.h"
#include "framework/screen_view.h"

class QComboBox;
class CHorizonTabs;
class CZuviListPane;
class ScreenContext;

// What the two ZUVI screens share: the address last given, the area of the
// kind shown (the banner's area chooser has made it current in the area
// list by the time a screen hears of the address), the category list, the
// projects pane with its filter, the horizon tabs with the category's key
// result areas and must outcomes, and its captured items. Everything chosen
// is kept by id and let go when the plan is replaced.
class CZuviScreen : public QWidget, public ScreenView, public PlanRecordHolder {
  Q_OBJECT

 public:
  ~CZuviScreen() override;

  void SetView(int group, int screen, velm::Time date) override;
  void PlanReplaced() override;

  int shownGroup() const { return group_; }
  int shownScreen() const { return screen_; }
  velm::Time shownDate() const { return date_; }
  const ZuviSelection& selection() const { return selection_; }

  // A category of the area shown becomes the chosen one (-1: none).
  void SelectCategory(std::int32_t categoryId);
  // The horizon tabs' must outcome (-1: none).
  void SetMustOutcome(std::int32_t mustOutcomeId);
  const HorizonPaneState& horizon() const { return horizon_; }

 protected:
  CZuviScreen(ScreenContext& context, CategoryFamily family, const char* categoriesTitle, QWidget* parent);
  ScreenContext& context() const { return context_; }
  CAreaOfManagementList& areas() const;
  CVELMDoc& document() const { return document_; }
  // The kind of area the screen shows on a screen of the group; none when
  // the screen is not one of its own.
  virtual std::optional<AreaKind> KindOf(int screen) const = 0;
  // The category list over the area chosen.
  virtual std::unique_ptr<velm::GridModel> MakeCategoryRows() = 0;
  // The area's categories take their places' numbers; the chosen category,
  // when not one of them, is dropped.
  virtual void NumberCategories() = 0;
  // The panes of the chosen category show it.
  virtual void ShowCategory() = 0;
  // The id of the area's category at a row, -1 past them.
  virtual std::int32_t CategoryIdAt(int row) const = 0;

  CZuviListPane& categoryPane() const { return *categoryPane_; }
  CZuviListPane& projectsPane() const { return *projectsPane_; }
  QComboBox& filterCombo() const { return *filterCombo_; }
  CHorizonTabs& horizonTabs() const { return *horizonTabs_; }
  CZuviListPane& capturePane() const { return *capturePane_; }
  ZuviSelection& chosen() { return selection_; }

 private:
  // Arriving on the screen: the chooser's area, and the category another
  // section asked for, kept only when it belongs to that area.
  void ShowArea(AreaKind kind, bool fromDrivingForce);
  int CategoryRow(std::int32_t categoryId) const;
  void CategoryRowChosen(int row);
  void CategoryListChanged();
  void Refilter();
  void ProjectRowChosen(int row);
  // The tab shown afresh, its first row's must outcome chosen.
  void ShowHorizon(int tab);
  const KRARows* kraRows() const;
  void MustOutcomeRowChosen(int row);
  void MustOutcomesChanged();
  // The captured items became key result areas or must outcomes.
  void CapturesConverted();

  ScreenContext& context_;
  // Kept apart from the context: the screen is destroyed while its view is.
  CVELMDoc& document_;
  CategoryFamily family_;
  int group_ = 0;
  int screen_ = 0;
  velm::Time date_ = 0;
  ZuviSelection selection_;
  int filterIndex_ = 0;
  HorizonPaneState horizon_;
  std::unique_ptr<velm::ProjectDialog> projectDialog_;
  CZuviListPane* categoryPane_;
  CZuviListPane* projectsPane_;
  QComboBox* filterCombo_;
  CHorizonTabs* horizonTabs_;
  CZuviListPane* capturePane_;
};
