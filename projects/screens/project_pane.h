#pragma once

#include "planners/screens/record_pane.h"
#include "projects/project.h"

// The project group's panes show the current project.
template <>
struct PaneRecord<CVELMProject> {
  static constexpr int kGroup = group::kProject;
};

// A pane over the current project on one screen of the project group.
using CProjectPane = CRecordPane<CVELMProject>;

// Renews the composed titles of the current project's blocks, which the
// screens that edit what they are made of keep in step on arrival and on
// leaving.
void ComposeCurrentProjectTitles(CVELMDoc& doc);
