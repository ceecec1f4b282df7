#include "core/plan_file.h"

#include "core/file_header.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

constexpr int kDefaultActionView = 3008;

void WriteStores(ArchiveWriter& archive, const Plan& plan, const DocumentSettings& settings, PlanCopy copy) {
  const UnbuiltStores& unbuilt = plan.unbuilt;
  unbuilt.SaveActions(archive);
  unbuilt.SaveBlocks(archive);
  unbuilt.SaveDayPlans(archive);
  unbuilt.SaveWeeks(archive);
  unbuilt.SaveMonths(archive);
  unbuilt.SaveProjects(archive);
  if (copy == PlanCopy::Private) {
    archive.WriteInt(0);
    archive.WriteInt(0);
  } else {
    unbuilt.SaveJournal(archive);
    unbuilt.SaveContacts(archive);
  }
  unbuilt.SaveAreas(archive);
  archive.WriteString(plan.quickCapturePad);
  plan.monthlyMatrix.Save(archive);
  unbuilt.SaveDecisions(archive);
  unbuilt.SaveAssessments(archive);
  unbuilt.SavePurposes(archive);
  archive.WriteInt(settings.categoryIdCounter);
  archive.WriteString(plan.identity);
  archive.WriteString(plan.codeOfConduct);
  archive.WriteString(plan.vision);
  archive.WriteString(plan.purpose);
  archive.WriteIdList(plan.topGoals);
  archive.WriteString(plan.goalsWhy);
  unbuilt.SaveOutcomeLists(archive);
}

}  // namespace

std::vector<std::uint8_t> WritePlanFile(const Plan& plan, const DocumentSettings& settings, PlanCopy copy) {
  ArchiveWriter archive;
  velm::WriteFileHeader(archive);
  velm::WriteTimeZoneOffset(archive);
  WriteStores(archive, plan, settings, copy);
  return archive.bytes();
}

LoadedPlan ReadPlanFile(std::span<const std::uint8_t> bytes) {
  ArchiveReader archive(bytes);
  LoadedPlan loaded;
  const int v = velm::ReadFileHeader(archive, velm::FileKind::Plan);
  loaded.version = v;
  [[maybe_unused]] const velm::TimeSpan shift = velm::ReadTimeZoneShift(archive, v);
  Plan& plan = loaded.plan;
  UnbuiltStores& unbuilt = plan.unbuilt;

  unbuilt.LoadActions(archive, v);
  unbuilt.LoadBlocks(archive, v);
  unbuilt.LoadDayPlans(archive, v);
  unbuilt.LoadWeeks(archive, v);
  unbuilt.LoadMonths(archive, v);
  unbuilt.LoadProjects(archive, v);
  unbuilt.LoadJournal(archive, v);
  unbuilt.LoadContacts(archive, v);
  unbuilt.LoadAreas(archive, v);
  if (v >= 133) plan.quickCapturePad = archive.ReadString();
  if (v == 142) {
    loaded.showNickNames = archive.ReadInt();
    loaded.actionView = archive.ReadInt();
  } else {
    loaded.actionView = kDefaultActionView;
  }
  if (v >= 142) plan.monthlyMatrix.Load(archive, v);
  if (v >= 144) {
    unbuilt.LoadDecisions(archive, v);
    unbuilt.LoadAssessments(archive, v);
  }
  if (v >= 145) unbuilt.LoadPurposes(archive, v);
  if (v >= 146) {
    loaded.categoryIdCounter = archive.ReadInt();
    plan.identity = archive.ReadString();
    plan.codeOfConduct = archive.ReadString();
    plan.vision = archive.ReadString();
    plan.purpose = archive.ReadString();
    plan.topGoals = archive.ReadIdList();
    plan.goalsWhy = archive.ReadString();
  }
  if (v >= 147) unbuilt.LoadOutcomeLists(archive, v);
  return loaded;
}
