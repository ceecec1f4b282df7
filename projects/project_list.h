#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "categories/plan_links.h"
#include "core/block_placement.h"
#include "core/named_records.h"
#include "platform/archive.h"
#include "platform/dates.h"
#include "platform/ui.h"
#include "projects/project.h"
#include "projects/project_view.h"

namespace velm {

// What the New Project and Modify Project dialog is preset with and gives
// back on OK (the dialog resolves the area links itself).
struct ProjectSettings {
  std::string name;
  std::int32_t weeks = 4;
  Time start = 0;
  bool newProject = true;
  std::int32_t areaId = -1;
  std::int32_t categoryId = -1;
  std::int32_t mustOutcomeId = -1;
  std::int32_t keyResultAreaId = -1;
};

class ProjectDialog {
 public:
  virtual ~ProjectDialog() = default;
  // nullopt on Cancel.
  virtual std::optional<ProjectSettings> AskProject(const ProjectSettings& preset) = 0;
};

inline constexpr std::int32_t kMaxProjectWeeks = 156;

// The Sunday that begins a project holding the date: its local midnight.
Time ProjectStartSunday(Time date);

}  // namespace velm

// Every project of the plan, in creation, import and load order, with the id
// counter (from 1) and the current project. Ids are never reused while the
// plan lives. Operations that change the current project tell the view when
// one is given.
class CProjectList : public velm::NamedRecords<CVELMProject>, public MustOutcomeFollowers {
 public:
  CProjectList() : NamedRecords(1) {}

  std::int32_t GetCurrentId() const { return currentId_; }
  CVELMProject* GetCurrentProject() const { return FindById(currentId_); }
  void SetCurrentProject(std::int32_t id, velm::ProjectView* view);

  // "My Project #n" unless a name is suggested; false on Cancel.
  bool NewProject(velm::ProjectDialog& dialog, velm::ProjectView* view, const std::string& suggestedName = {},
                  std::int32_t areaId = -1, std::int32_t categoryId = -1, std::int32_t mustOutcomeId = -1,
                  std::int32_t keyResultAreaId = -1);
  // False on Cancel or without a current project.
  bool ModifyProject(velm::ProjectDialog& dialog, velm::ProjectView* view);
  // False when the user keeps the project or none is current.
  bool DeleteProject(velm::Ui& ui, velm::ProjectView* view);
  // The list's order ranks the projects serving one must outcome: the
  // project takes place `rank` among those with its area, category and must
  // outcome. Rank 1 puts it at the front of the whole list; rank k just
  // after the (k - 1)-th of the others, or at the end when there are fewer.
  void MoveToRank(std::int32_t id, int rank);
  // Empties the list and starts its ids again from 1.
  void RemoveAll(velm::ProjectView* view);

  // A must outcome copied into another record takes its projects along.
  void MustOutcomeMoved(const MustOutcomeLink& from, const MustOutcomeLink& to) override;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

 private:
  std::int32_t currentId_ = -1;
};

// Gives a block that the Move or Create VELM Block dialog sends to a project
// to that project, as its last block.
class ProjectBlockPlacement : public velm::ProjectBlockTarget {
 public:
  ProjectBlockPlacement(CProjectList& projects, CBlockList& blocks) : projects_(projects), blocks_(blocks) {}
  void AddBlockToProject(std::int32_t projectId, std::int32_t blockId) override;

 private:
  CProjectList& projects_;
  CBlockList& blocks_;
};
