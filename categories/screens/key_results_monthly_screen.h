#pragma once

#include <cstdint>

#include "categories/screens/enterprise_grid_screen.h"
#include "categories/screens/month_columns_pane.h"
#include "framework/group_record.h"
#include "projects/project.h"

class ScreenContext;

namespace velm {
class KeyResultsMonthly;
}

// The group's project's dated blocks by month; every entry into screen 904
// empties it until a project is chosen on the banner.
class CKeyResultsMonthlyGrid : public CMonthColumnsPane, public RecordView<CVELMProject> {
  Q_OBJECT

 public:
  CKeyResultsMonthlyGrid(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void ShowRecord(CVELMProject* project, RecordChange change) override;
  // The shown project's name, empty for none.
  std::string ProjectName() const;

 protected:
  // Nick names switched: the cells were taken again, perhaps in a later month.
  void OnPageChanged() override;

 private:
  velm::KeyResultsMonthly* overview() const;
  void ShowProject();

  std::int32_t projectId_ = -1;
  bool shown_ = false;
};

// Screen 904, "Key Results Monthly Overview"; print kind 27, its pages
// headed with the project's name.
class CKeyResultsMonthlyScreen : public CEnterpriseGridScreen {
  Q_OBJECT

 public:
  CKeyResultsMonthlyScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;
  CKeyResultsMonthlyGrid* grid() const { return grid_; }

 private:
  CKeyResultsMonthlyGrid* grid_;
};
