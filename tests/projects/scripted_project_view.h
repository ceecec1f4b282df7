#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "projects/project_list.h"

namespace velm::test {

// Answers the project dialog from a script (unscripted: Cancel) and records
// its presets; records what the view was told.
class ScriptedProjectDialog : public ProjectDialog {
 public:
  std::deque<std::optional<ProjectSettings>> answers;
  std::vector<ProjectSettings> presets;

  std::optional<ProjectSettings> AskProject(const ProjectSettings& preset) override {
    presets.push_back(preset);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class RecordingProjectView : public ProjectView {
 public:
  std::vector<std::int32_t> currentIds;
  int modifications = 0;

  void SetCurrentProject(std::int32_t projectId) override { currentIds.push_back(projectId); }
  void ProjectModified() override { ++modifications; }
};

}  // namespace velm::test
