/*
 * Keeps the plan's projects and the id of the current one, and applies the project dialog's
 * answers to them. Creating and modifying follow the same path: fill a preset, ask, then store the
 * answer with the weeks clamped and the start moved to its Sunday. The weekly game plans are then
 * brought into line with the weeks and start. Modify and Delete work on the current project, so
 * callers select it first. Saving writes the records and then the current id, and loading reads
 * them in that order.
 */
#include "projects/project_list.h"

#include <algorithm>

#include "platform/clock.h"

namespace {

// An id, an empty name, weeks, start, two empty texts and three empty id lists.
constexpr std::size_t kMinProjectBytes = 4 + 1 + 4 + 4 + 2 * 1 + 3 * 4;

std::string DefaultName(std::int32_t number) { return "My Project #" + std::to_string(number); }

std::int32_t ValidWeeks(std::int32_t weeks) { return std::clamp(weeks, 1, velm::kMaxProjectWeeks); }

// Starts kept by older files may carry a time of day or lie an hour off
// their Sunday; what counts is the day.
bool IsSameStartDay(velm::Time stored, velm::Time chosen) {
  // Only the stored value needs normalizing, because the chosen one has already come through
  // ProjectStartSunday.
  return velm::StripTime(velm::NormalizeWeekKey(stored)) == velm::StripTime(chosen);
}

// Week k's plan is dated the Monday of week k, by calendar days, so a
// daylight-saving change never moves it to another day.
void AddGamePlansUpTo(CVELMProject& project, int count) {
  // Adds at the end and never removes, so a count already reached changes nothing. The first plan
  // falls on start + 1 day and the next on start + 8; for a project without plans the index is -1
  // and the null result selects the first case.
  while (project.GetGamePlanCount() < count) {
    const CGamePlan* last = project.GetGamePlan(project.GetGamePlanCount() - 1);
    project.AddGamePlan(last ? velm::AddDays(last->weekDate, 7) : velm::AddDays(project.start, 1));
  }
}

}  // namespace

namespace velm {

Time ProjectStartSunday(Time date) { return WeekKey(date); }

}  // namespace velm

// The id is stored before the view is told, so a view that asks the list gets the new project. The
// id is not looked up here; one that matches no project leaves GetCurrentProject without a result.
void CProjectList::SetCurrentProject(std::int32_t id, velm::ProjectView* view) {
  currentId_ = id;
  if (view) view->SetCurrentProject(id);
}

bool CProjectList::NewProject(velm::ProjectDialog& dialog, velm::ProjectView* view, const std::string& suggestedName,
                              std::int32_t areaId, std::int32_t categoryId, std::int32_t mustOutcomeId,
                              std::int32_t keyResultAreaId) {
  velm::ProjectSettings preset;
  // The next id is only looked at for the name. It is taken after OK, so Cancel uses up no number.
  preset.name = suggestedName.empty() ? DefaultName(GetNextId()) : suggestedName;
  preset.weeks = 4;
  preset.start = velm::ProjectStartSunday(velm::Now());
  preset.newProject = true;
  preset.areaId = areaId;
  preset.categoryId = categoryId;
  preset.mustOutcomeId = mustOutcomeId;
  preset.keyResultAreaId = keyResultAreaId;
  const auto chosen = dialog.AskProject(preset);
  if (!chosen) return false;

  auto project = std::make_unique<CVELMProject>();
  project->id = TakeNextId();
  project->name = chosen->name;
  project->weeks = ValidWeeks(chosen->weeks);
  project->start = velm::ProjectStartSunday(chosen->start);
  project->areaId = chosen->areaId;
  project->categoryId = chosen->categoryId;
  project->mustOutcomeId = chosen->mustOutcomeId;
  project->keyResultAreaId = chosen->keyResultAreaId;
  // Needs the start set above, since the first plan is dated from it.
  AddGamePlansUpTo(*project, project->weeks);
  const std::int32_t id = Append(std::move(project))->id;
  SetCurrentProject(id, view);
  return true;
}

bool CProjectList::ModifyProject(velm::ProjectDialog& dialog, velm::ProjectView* view) {
  CVELMProject* project = GetCurrentProject();
  if (!project) return false;
  velm::ProjectSettings preset;
  preset.name = project->name;
  preset.weeks = project->weeks;
  preset.start = project->start;
  preset.newProject = false;
  preset.areaId = project->areaId;
  preset.categoryId = project->categoryId;
  preset.mustOutcomeId = project->mustOutcomeId;
  preset.keyResultAreaId = project->keyResultAreaId;
  const auto chosen = dialog.AskProject(preset);
  if (!chosen) return false;

  // Goes back to the first week before any plans are removed, so the index cannot point past the
  // shortened list.
  project->SetCurrentGamePlanIndex(0);
  project->name = chosen->name;
  const velm::Time newStart = velm::ProjectStartSunday(chosen->start);
  const std::int32_t newWeeks = ValidWeeks(chosen->weeks);
  const bool sameStart = IsSameStartDay(project->start, newStart);
  if (sameStart && newWeeks < project->weeks) {
    // The plans may be fewer than the weeks, so the removal stops at what exists: going from 6
    // weeks to 4 with one plan removes one, not two. The 64-bit difference cannot overflow,
    // whatever weeks were loaded.
    const auto removed = std::min<std::int64_t>(std::int64_t{project->weeks} - newWeeks, project->GetGamePlanCount());
    for (std::int64_t i = 0; i < removed; ++i) project->RemoveGamePlan(project->GetGamePlanCount() - 1);
  } else if (sameStart && newWeeks > project->weeks) {
    // A project from a plan without game plans gets all of its weeks' plans.
    const int plans = project->GetGamePlanCount() == 0 ? newWeeks
                                                        : project->GetGamePlanCount() + newWeeks - project->weeks;
    AddGamePlansUpTo(*project, plans);
  } else if (!sameStart) {
    // A new start day gives every week another date, so the old plans and their contents are
    // discarded and new ones made. The start must be set first, because they are dated from it.
    project->start = newStart;
    project->RemoveAllGamePlans();
    AddGamePlansUpTo(*project, newWeeks);
  }
  project->weeks = newWeeks;
  project->areaId = chosen->areaId;
  project->categoryId = chosen->categoryId;
  project->mustOutcomeId = chosen->mustOutcomeId;
  project->keyResultAreaId = chosen->keyResultAreaId;
  if (view) view->ProjectModified();
  return true;
}

bool CProjectList::DeleteProject(velm::Ui& ui, velm::ProjectView* view) {
  const CVELMProject* project = GetCurrentProject();
  if (!project) return false;
  const std::string question = "Are you sure you want to delete the project '" + project->name + "'?";
  if (ui.Message(question, {}, velm::MessageButtons::YesNo, velm::MessageIcon::Question) != velm::Answer::Yes) {
    return false;
  }
  DeleteById(currentId_);
  // The deleted project was the current one, so the first of the remaining projects takes its
  // place.
  SetCurrentProject(GetIdAt(0), view);
  return true;
}

void CProjectList::MoveToRank(std::int32_t id, int rank) {
  auto& projects = records();
  const auto found = std::find_if(projects.begin(), projects.end(), [id](const auto& p) { return p->id == id; });
  if (found == projects.end() || rank < 1) return;
  // The move leaves a null pointer in the list, which has to be erased before sameLink looks at
  // the entries.
  std::unique_ptr<CVELMProject> moved = std::move(*found);
  projects.erase(found);
  const auto sameLink = [&moved](const auto& p) {
    return p->areaId == moved->areaId && p->categoryId == moved->categoryId && p->mustOutcomeId == moved->mustOutcomeId;
  };
  auto place = projects.begin();
  if (rank > 1) {
    // Stays at the end if too few projects share the link. With A, X, B, C in the list, X of
    // another must outcome and rank 3, the second match is B, so the project goes between B and C.
    place = projects.end();
    int seen = 0;
    for (auto it = projects.begin(); it != projects.end(); ++it) {
      if (sameLink(*it) && ++seen == rank - 1) {
        place = std::next(it);
        break;
      }
    }
  }
  projects.insert(place, std::move(moved));
}

void CProjectList::RemoveAll(velm::ProjectView* view) {
  NamedRecords::RemoveAll();
  SetNextId(1);
  // The view hears of it only if a project was current.
  if (currentId_ != -1) SetCurrentProject(-1, view);
}

void CProjectList::MustOutcomeMoved(const MustOutcomeLink& from, const MustOutcomeLink& to) {
  for (const auto& project : records()) {
    // Both ids must match for a project to follow the must outcome to its new place.
    if (project->mustOutcomeId != from.mustOutcomeId || project->categoryId != from.categoryId) continue;
    project->categoryId = to.categoryId;
    project->mustOutcomeId = to.mustOutcomeId;
    project->keyResultAreaId = to.kraId;
  }
}

void ProjectBlockPlacement::AddBlockToProject(std::int32_t projectId, std::int32_t blockId) {
  // A project id that is not in the list is ignored, and the block stays as it was.
  if (CVELMProject* project = projects_.FindById(projectId)) project->AddBlock(blocks_, blockId);
}

void CProjectList::Save(velm::ArchiveWriter& archive) const {
  SaveRecords(archive);
  archive.WriteInt(currentId_);
}

void CProjectList::Load(velm::ArchiveReader& archive, int version) {
  // The minimum size, 27 bytes a project, goes along so that a damaged count can be refused early.
  LoadRecords(archive, version, kMinProjectBytes);
  currentId_ = archive.ReadInt();
}
