#pragma once

#include <string>

#include "platform/dates.h"
#include "platform/ui.h"

class CVELMProject;
struct Plan;

namespace velm {

// The project's MPX text: a milestone per block and a task per action, dated
// within the project's weeks.
std::string ProjectMpxText(const CVELMProject& project, const Plan& plan);

// File > Export > "Microsoft Project File..." (command 2008): asks for the
// file, then writes the week shown in the weekly group (2) or the current
// project in the project group (4). False when no file was written.
bool ExportMicrosoftProject(Plan& plan, int group, Time shownDate, Ui& ui);

}  // namespace velm
