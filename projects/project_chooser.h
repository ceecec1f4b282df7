#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/popup_menu.h"
#include "core/record_chooser.h"
#include "platform/ui.h"
#include "projects/project_list.h"

namespace velm {

// "Select a Project": the index of the project chosen in the full list (-1
// when "Select" is pressed with none selected), nullopt on Cancel.
class SelectProjectDialog {
 public:
  virtual ~SelectProjectDialog() = default;
  virtual std::optional<int> SelectProject(const CProjectList& projects) = 0;
};

// The project chooser: the current project's name or "<No Projects>", the
// first ten projects from 2500, "&More Projects...", Modify and Delete, and
// below them New.
const RecordChooserTexts& ProjectChooserTexts();

// The listed part of every project chooser: the first ten projects (2500 + i)
// with the one at `checkedIndex` checked, "&More Projects..." beyond ten,
// "<No Projects>" greyed without any.
std::vector<MenuItem> ListedProjectItems(const CProjectList& projects, int checkedIndex);

// The plan's projects as the project chooser runs over them: New and Modify
// open the project dialog, Delete asks first, and each makes its project
// the list's current one.
class ProjectChooserList : public ChooserList {
 public:
  ProjectChooserList(CProjectList& projects, ProjectDialog& project, SelectProjectDialog& select, Ui& ui)
      : projects_(projects), project_(project), select_(select), ui_(ui) {}

  int Count() const override { return projects_.GetCount(); }
  std::int32_t IdAt(int position) const override { return projects_.GetIdAt(position); }
  std::string NameAt(int position) const override { return projects_.GetNameAt(position); }
  std::optional<std::int32_t> ChooseFromAll() override;
  std::optional<std::int32_t> MakeNew() override;
  bool Modify(std::int32_t id) override;
  bool Delete(std::int32_t id) override;
  void MakeCurrent(std::int32_t id) override { projects_.SetCurrentProject(id, nullptr); }

 private:
  CProjectList& projects_;
  ProjectDialog& project_;
  SelectProjectDialog& select_;
  Ui& ui_;
};

}  // namespace velm
