#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/planner_dialogs.h"
#include "platform/ui.h"

class CActionStore;
class CBlockList;
class CVELMBlock;
struct Plan;

namespace velm {

class ProjectBlockTarget;

// A ".velm" file: the header and one block with its actions in full.
std::vector<std::uint8_t> WriteBlockFile(const CVELMBlock& block, const CActionStore& actions);

// Reads a block file into a new block with fresh ids for it and its actions.
// Throws ArchiveError; a file that fails to read adds nothing to the stores.
CVELMBlock& ReadBlockFile(std::span<const std::uint8_t> bytes, CBlockList& blocks, CActionStore& actions);

// The Create grids' "export block" command: asks where and writes the file.
// Nothing happens for an id that names no block.
void ExportBlock(const Plan& plan, std::int32_t blockId, Ui& ui);

// File > Import > "VELM Block..." (command 4301). The block joins the plan
// only once the file was read whole and the user chose where it goes; it is
// then placed as the Move VELM Block dialog says. True when it joined.
bool ImportBlock(Plan& plan, Ui& ui, MoveBlockDialog& placement, ProjectBlockTarget* projects);

}  // namespace velm
