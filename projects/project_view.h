#pragma once

#include <cstdint>

namespace velm {

// The view's side of the project list: which project the project screens
// show, and that the shown project's name or weeks changed.
class ProjectView {
 public:
  virtual ~ProjectView() = default;
  virtual void SetCurrentProject(std::int32_t projectId) = 0;
  virtual void ProjectModified() = 0;
};

}  // namespace velm
