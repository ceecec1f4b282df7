#pragma once

#include "planners/screens/planner_toolbar.h"

class CProjectChooserButton;
class ScreenContext;

// The project bar: six steps to screens 401 to 406 and, at its right end,
// the project chooser.
class CProjectToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CProjectToolbar(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetCurrentProject(int projectId) override;
  // The current project's name may have changed.
  void UpdateChooserCaption();

  CProjectChooserButton* chooser() const { return chooser_; }
  int currentProject() const { return currentProject_; }

 private:
  CProjectChooserButton* chooser_;
  int currentProject_ = -1;
};
