#pragma once

#include <cstdint>

#include "core/planner_dialogs.h"

class CVELMBlock;
struct Plan;

namespace velm {

// The projects that take a block; does nothing for an id that names no project.
class ProjectBlockTarget {
 public:
  virtual ~ProjectBlockTarget() = default;
  virtual void AddBlockToProject(std::int32_t projectId, std::int32_t blockId) = 0;
};

// Puts a block where the Move/Create VELM Block dialog says: onto a day,
// into a week (with a linked role outcome holding its actions) or into a
// project.
void PlaceBlock(Plan& plan, const CVELMBlock& block, const MoveBlockChoice& choice, ProjectBlockTarget* projects);

}  // namespace velm
