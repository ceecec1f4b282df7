#pragma once

#include "planners/screens/celebrate_screen.h"

// Screen 406, Celebrate: the current project's accomplishments.
class CProjectCelebrateScreen : public CCelebrateScreen {
  Q_OBJECT

 public:
  CProjectCelebrateScreen(ScreenContext& context, QWidget* parent);

  void SetCurrentProject(int projectId) override { currentProject_ = projectId; }
  void OnAccomplishments() override;

 private:
  int currentProject_ = -1;
};
