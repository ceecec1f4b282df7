#pragma once

#include "projects/project_list.h"
#include "shell/velm_view.h"

// Tells the view which project the project list made current.
class ViewProjects : public velm::ProjectView {
 public:
  explicit ViewProjects(CVELMView& view) : view_(view) {}
  void SetCurrentProject(std::int32_t projectId) override { view_.SetCurrentProject(projectId); }
  void ProjectModified() override {}

 private:
  CVELMView& view_;
};
