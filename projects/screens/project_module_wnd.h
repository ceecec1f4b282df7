#pragma once

#include "framework/module_wnd.h"

class CVELMProject;

// The project group's content window: its eight screens, the current
// project passed to each, and the group's print kinds, whose pages carry
// the page title of their section and the current project's name.
class CProjectModuleWnd : public CModuleWnd {
  Q_OBJECT

 public:
  CProjectModuleWnd(ScreenContext& context, QWidget* parent);
  // The group's window over other screens than the table's.
  CProjectModuleWnd(ScreenContext& context, const std::vector<ScreenEntry>& screens, QWidget* parent);

  void SetCurrentProject(int projectId) override;
  // Modify Project changed the current project: its commit and game-plan
  // screens read it again.
  void RefreshProjectScreens();

  int currentProject() const { return currentProject_; }

 private:
  void CompletePrinting();
  const CVELMProject* PrintedProject() const;

  ScreenContext& context_;
  int currentProject_ = -1;
};
