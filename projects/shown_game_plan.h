#pragma once

#include "projects/project_list.h"

// The week the Game Plan screen shows: the current project's current game
// plan. Looked up on every call, so no pane keeps a week that the project
// list has let go (a project deleted, its weeks made anew).
class ShownGamePlan {
 public:
  explicit ShownGamePlan(CProjectList& projects) : projects_(projects) {}

  CVELMProject* Project() const { return projects_.GetCurrentProject(); }
  CGamePlan* Plan() const {
    CVELMProject* project = Project();
    return project ? project->GetCurrentGamePlan() : nullptr;
  }

 private:
  CProjectList& projects_;
};
