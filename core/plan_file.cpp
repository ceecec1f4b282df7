/*
 * Turns a Plan into the bytes of a plan file and back. Both writers go through WriteWholePlan, so
 * the single buffer and the stream of pieces hold the same layout: header, time zone offset, then
 * the stores. ReadPlanFile takes the fields in that same order and uses the version in the header
 * to pass over fields that older files lack. The order of calls is the file format, so a change on
 * one side needs its match on the other.
 */
#include "core/plan_file.h"

#include <utility>

#include "core/command_ids.h"
#include "core/file_header.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

void WriteStores(ArchiveWriter& archive, const Plan& plan, const DocumentSettings& settings, PlanCopy copy) {
  plan.actions.Save(archive);
  plan.blocks.Save(archive);
  plan.dayPlans.Save(archive);
  plan.weeks.Save(archive);
  plan.months.Save(archive);
  plan.projects.Save(archive);
  if (copy == PlanCopy::Private) {
    // ReadPlanFile loads a journal and a contact list from every file, private or not, so a zero
    // holds the place of each. Without them all later fields would be read from the wrong
    // position.
    archive.WriteInt(0);
    archive.WriteInt(0);
  } else {
    plan.journal.Save(archive);
    plan.contacts.Save(archive);
  }
  plan.areas.Save(archive);
  archive.WriteString(plan.quickCapturePad);
  plan.monthlyMatrix.Save(archive);
  plan.decisions.Save(archive);
  plan.assessments.Save(archive);
  plan.purposes.Save(archive);
  // The only one of the settings that is written; the other two are read from version 142 files
  // alone.
  archive.WriteInt(settings.nextMustOutcomeId);
  plan.fulfilment.Save(archive);
  archive.WriteString(plan.identity);
  archive.WriteString(plan.codeOfConduct);
  archive.WriteString(plan.vision);
  archive.WriteString(plan.purpose);
  archive.WriteIdList(plan.topGoals);
  archive.WriteString(plan.goalsWhy);
  plan.outcomeLists.Save(archive);
}

void WriteWholePlan(ArchiveWriter& archive, const Plan& plan, const DocumentSettings& settings, PlanCopy copy) {
  velm::WriteFileHeader(archive);
  velm::WriteTimeZoneOffset(archive);
  WriteStores(archive, plan, settings, copy);
}

}  // namespace

std::vector<std::uint8_t> WritePlanFile(const Plan& plan, const DocumentSettings& settings, PlanCopy copy,
                                        std::vector<std::uint8_t> room) {
  ArchiveWriter archive(std::move(room));
  WriteWholePlan(archive, plan, settings, copy);
  return archive.TakeBytes();
}

void WritePlanFile(const Plan& plan, const DocumentSettings& settings, PlanCopy copy, const velm::PieceSink& sink,
                   std::size_t pieceSize) {
  ArchiveWriter archive(sink, pieceSize);
  WriteWholePlan(archive, plan, settings, copy);
  // Hands the sink what is still held after the last full piece.
  archive.Flush();
}

LoadedPlan ReadPlanFile(ArchiveReader& archive) {
  LoadedPlan loaded;
  const int v = velm::ReadFileHeader(archive, velm::FileKind::Plan);
  loaded.version = v;
  const velm::TimeSpan shift = velm::ReadTimeZoneShift(archive, v);
  Plan& plan = loaded.plan;

  plan.actions.Load(archive, v, shift);
  // Blocks load against the actions, which must therefore be read first.
  plan.blocks.Load(archive, v, shift, plan.actions);
  plan.dayPlans.Load(archive, v, shift);
  plan.weeks.Load(archive, v, shift);
  plan.months.Load(archive, v, shift);
  plan.projects.Load(archive, v);
  plan.journal.Load(archive, v, shift);
  plan.contacts.Load(archive, v);
  plan.areas.Load(archive, v);
  if (v >= 133) plan.quickCapturePad = archive.ReadString();
  // An exact match, not a minimum: a version 146 file has no such fields and takes the defaults,
  // as does one of version 141.
  if (v == 142) {
    loaded.showNickNames = archive.ReadInt();
    loaded.actionView = archive.ReadInt();
  } else {
    loaded.actionView = command::kDefaultActionView;
  }
  if (v >= 142) plan.monthlyMatrix.Load(archive, v);
  if (v >= 144) {
    plan.decisions.Load(archive, v);
    plan.assessments.Load(archive, v);
  }
  if (v >= 145) plan.purposes.Load(archive, v);
  // Below 146 nextMustOutcomeId stays empty, which tells the caller to keep the document's own
  // value.
  if (v >= 146) {
    loaded.nextMustOutcomeId = archive.ReadInt();
    plan.fulfilment.Load(archive, v);
    plan.identity = archive.ReadString();
    plan.codeOfConduct = archive.ReadString();
    plan.vision = archive.ReadString();
    plan.purpose = archive.ReadString();
    plan.topGoals = archive.ReadIdList();
    plan.goalsWhy = archive.ReadString();
  }
  if (v >= 147) plan.outcomeLists.Load(archive, v);
  // Whatever follows was never written with the plan: a file padded or
  // joined to another is no plan to show or to back up.
  if (archive.remaining() != 0) throw velm::ArchiveError(velm::ArchiveError::Kind::Generic, "bytes after the plan");
  // An older layout would be written back differently, so both the version and the reader's own
  // verdict must agree.
  loaded.readAsWritten = v == velm::kCurrentVersion && archive.readAsWritten();
  return loaded;
}

LoadedPlan ReadPlanFile(std::span<const std::uint8_t> bytes) {
  ArchiveReader archive(bytes);
  return ReadPlanFile(archive);
}
