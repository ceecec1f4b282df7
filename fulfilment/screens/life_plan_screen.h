#pragma once

#include <QWidget>

#include "categories/area_of_management_list.h"
#include "framework/model_pane.h"
#include "framework/screen_view.h"

// The areas of management of one kind with their master categories, as the
// Life Plan lists them; read from the plan again on every entry to the
// Life Plan.
class CLifePlanPane : public CModelPane {
  Q_OBJECT

 public:
  CLifePlanPane(ScreenContext& context, AreaKind kind, const char* title, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;

 private:
  AreaKind kind_;
};

// 1201: the whole life plan in three read-only lists, personal above
// professional above company. A double click on a category opens it on
// its ZUVI screen.
class CLifePlanScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CLifePlanScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;

  CLifePlanPane* personalPane() const { return personal_; }
  CLifePlanPane* professionalPane() const { return professional_; }
  CLifePlanPane* companyPane() const { return company_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CLifePlanPane* professional_;
  CLifePlanPane* personal_;
  CLifePlanPane* company_;
};
