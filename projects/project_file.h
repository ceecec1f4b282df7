#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui.h"

class CVELMProject;
struct Plan;

namespace velm {

class ProjectView;

enum class GamePlanContents { Full, WeekOnly };

// A ".wzt" file: the header and one project with its captures,
// communications, blocks and actions in full, texts and game plans. Only
// records that exist are written and counted.
std::vector<std::uint8_t> WriteProjectFile(CVELMProject& project, const Plan& plan, GamePlanContents contents);

// Reads a project file into `project`, its records joining `plan` with fresh
// ids and its blocks entered on their scheduled days and weeks. Throws
// ArchiveError, leaving whatever was read so far.
void ReadProjectFile(std::span<const std::uint8_t> bytes, CVELMProject& project, Plan& plan);

// File > Export > "Project..." (2019, Full) and "Project w/o Game Plan..."
// (4375, WeekOnly): writes the current project; nothing without one.
void ExportProject(Plan& plan, GamePlanContents contents, Ui& ui);

// File > Import > "Project..." (2020). The project and its records join the
// plan only after the whole file was read and a name clash was answered; it
// then becomes the current project. True when it joined.
bool ImportProject(Plan& plan, Ui& ui, ProjectView* view);

}  // namespace velm
