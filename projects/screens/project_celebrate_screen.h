#pragma once

#include "planners/celebrate_screen.h"

class ScreenContext;

// Screen 406, Celebrate: the current project's accomplishments.
class CProjectCelebrateScreen : public CCelebrateScreen {
  Q_OBJECT

 public:
  CProjectCelebrateScreen(ScreenContext& context, QWidget* parent);

  void SetCurrentProject(int projectId) override { currentProject_ = projectId; }
  void OnAccomplishments() override;

 protected:
  void PlayCelebrateSound() override;

 private:
  ScreenContext& context_;
  int currentProject_ = -1;
};
