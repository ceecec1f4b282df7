/*
 * Recomposes the current project's block titles; without a current project nothing changes.
 */
#include "projects/screens/project_pane.h"

#include "projects/block_titles.h"

void ComposeCurrentProjectTitles(CVELMDoc& doc) {
  if (CVELMProject* current = doc.GetProjectList().GetCurrentProject()) {
    velm::ComposeProjectTitles(*current, doc.plan().blocks);
  }
}
