/*
 * Turns one block and its actions into the bytes of a block file and back, and runs the export and
 * import commands around that. Reading is done twice: first into throwaway stores, then into the
 * plan's. Import asks for the destination between the two reads, so a damaged file or a cancelled
 * dialog leaves the plan unchanged.
 */
#include "core/block_file.h"

#include <optional>
#include <string>

#include "core/block_placement.h"
#include "core/exchange_file_io.h"
#include "core/file_header.h"
#include "core/plan.h"
#include "core/text_prefix.h"

namespace velm {

namespace {

constexpr const char* kFilter = "Velm Block Files|*.velm||";
constexpr const char* kExtension = ".velm";
constexpr std::size_t kFileNameCharacters = 25;

// The header comes first because it yields the version that the block's layout depends on. The
// block is created before it is loaded, so an exception midway leaves it in the given stores;
// callers run TrialRead on the same bytes beforehand.
CVELMBlock& ReadInto(std::span<const std::uint8_t> bytes, CBlockList& blocks, CActionStore& actions) {
  ArchiveReader archive(bytes);
  const int version = ReadFileHeader(archive, FileKind::BlockOrProject);
  CVELMBlock& block = *blocks.NewBlock();
  block.LoadWithActions(archive, version, actions);
  return block;
}

// Reads into empty stores first, so a damaged file leaves no half-read
// block or orphaned actions behind in the plan.
void TrialRead(std::span<const std::uint8_t> bytes) {
  CBlockList blocks;
  CActionStore actions;
  ReadInto(bytes, blocks, actions);
}

}  // namespace

std::vector<std::uint8_t> WriteBlockFile(const CVELMBlock& block, const CActionStore& actions) {
  ArchiveWriter archive;
  WriteFileHeader(archive);
  block.SaveWithActions(archive, actions);
  return archive.TakeBytes();
}

CVELMBlock& ReadBlockFile(std::span<const std::uint8_t> bytes, CBlockList& blocks, CActionStore& actions) {
  TrialRead(bytes);
  return ReadInto(bytes, blocks, actions);
}

void ExportBlock(const Plan& plan, std::int32_t blockId, Ui& ui) {
  const CVELMBlock* block = blockId == 0 ? nullptr : plan.blocks.FindBlock(blockId);
  if (!block) return;
  FileDialogRequest request;
  request.filter = kFilter;
  request.defaultExtension = kExtension;
  request.fileName = ProposedFileName(PlainPrefix(block->nickName, kFileNameCharacters), kExtension);
  request.overwritePrompt = true;
  const auto path = ui.SaveFile(request);
  // A cancelled dialog and an empty path both end the export with nothing written.
  if (!path || path->empty()) return;
  WriteChosenFile(*path, WriteBlockFile(*block, plan.actions), ui);
}

bool ImportBlock(Plan& plan, Ui& ui, MoveBlockDialog& placement, ProjectBlockTarget* projects) {
  const auto bytes = AskAndReadFile(kFilter, kExtension, ui);
  if (!bytes) return false;
  try {
    TrialRead(*bytes);
  } catch (const ArchiveError& error) {
    ReportUnreadableFile(error, ui);
    return false;
  }
  // The dialog starts out on the week that holds today.
  MoveBlockChoice preset;
  preset.target = BlockTarget::Weekly;
  preset.date = WeekKey(GetToday());
  const auto choice = placement.AskWhereTo(preset);
  if (!choice) return false;
  // The trial read succeeded on the same bytes, so this one cannot fail.
  const CVELMBlock& block = ReadInto(*bytes, plan.blocks, plan.actions);
  PlaceBlock(plan, block, *choice, projects);
  return true;
}

}  // namespace velm
