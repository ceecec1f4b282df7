#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/command_ids.h"
#include "core/plan.h"
#include "platform/archive.h"

// The private copy leaves out the journal and the contact list.
enum class PlanCopy { Full, Private };

struct DocumentSettings {
  std::int32_t nextMustOutcomeId = 0;
  std::int32_t showNickNames = 0;
  std::int32_t actionView = command::kDefaultActionView;
};

// `room`: memory the file's bytes may take over, best as large as the file.
std::vector<std::uint8_t> WritePlanFile(const Plan& plan, const DocumentSettings& settings,
                                        PlanCopy copy = PlanCopy::Full, std::vector<std::uint8_t> room = {});
// The same bytes handed to `sink` in pieces of about `pieceSize`.
void WritePlanFile(const Plan& plan, const DocumentSettings& settings, PlanCopy copy, const velm::PieceSink& sink,
                   std::size_t pieceSize);

struct LoadedPlan {
  Plan plan;
  int version = 0;
  // Only files that hold them replace the document's values.
  std::optional<std::int32_t> nextMustOutcomeId;
  std::int32_t showNickNames = 0;
  std::int32_t actionView = command::kDefaultActionView;
  // The file is in the current layout and the load kept every value as it
  // stood: writing the plan with nextMustOutcomeId gives the bytes read.
  bool readAsWritten = false;
};

// Throws velm::ArchiveError when the bytes are not a plan this program reads,
// bytes after the plan included.
LoadedPlan ReadPlanFile(velm::ArchiveReader& archive);
LoadedPlan ReadPlanFile(std::span<const std::uint8_t> bytes);
