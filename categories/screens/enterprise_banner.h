#pragma once

#include <cstdint>

#include "framework/drop_down_button.h"
#include "framework/group_record.h"
#include "planners/screens/planner_banner.h"
#include "projects/project.h"

class ScreenContext;

// Switches between the four Enterprise screens; its caption names the shown one.
class CEnterpriseScreenButton : public CDropDownButton {
  Q_OBJECT

 public:
  CEnterpriseScreenButton(ScreenContext& context, QWidget* parent);

  velm::PopupMenu BuildMenu() override;
  void SetView(int group, int screen, velm::Time date) override;
  // Commands 3073 to 3076.
  void OnCommand(int commandId) override;

 private:
  ScreenContext& context_;
};

// Chooses the group's project, which screen 904 shows, apart from the
// current project; every entry into the screen starts with none.
class CEnterpriseProjectButton : public CDropDownButton, public RecordView<CVELMProject> {
  Q_OBJECT

 public:
  CEnterpriseProjectButton(ScreenContext& context, QWidget* parent);

  velm::PopupMenu BuildMenu() override;
  // Commands 2500 to 2509 and 2600.
  void OnCommand(int commandId) override;
  void ShowRecord(CVELMProject* project, RecordChange change) override;

 private:
  ScreenContext& context_;
};

// The group's banner: its picture, the screen selector and, on screen 904
// only, the project chooser.
class CEnterpriseBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CEnterpriseBanner(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  CEnterpriseScreenButton* screenButton() const { return screens_; }
  CEnterpriseProjectButton* projectButton() const { return projects_; }

 private:
  CEnterpriseScreenButton* screens_;
  CEnterpriseProjectButton* projects_;
};
