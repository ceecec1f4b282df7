#pragma once

#include <cstdint>
#include <string>

#include "core/plan.h"
#include "core/plan_file.h"
#include "platform/dates.h"
#include "platform/profile.h"
#include "platform/ui.h"

// The one document of the program: the whole plan of its user while the plan
// file is open, with the steps that create, open, save and clear it.
class CVELMDoc {
 public:
  static constexpr std::int32_t kDefaultActionView = 3008;
  static constexpr std::int32_t kDefaultZuviScreen = 702;

  CVELMDoc(velm::Ui& ui, velm::Profile& profile);
  ~CVELMDoc();
  CVELMDoc(const CVELMDoc&) = delete;
  CVELMDoc& operator=(const CVELMDoc&) = delete;

  // The main window's document, or nullptr while there is no main window.
  static CVELMDoc* GetDoc();
  static void SetMainWindowDocument(CVELMDoc* doc);
  // Set each time New or Open succeeds.
  static CVELMDoc* CurrentDocument();

  // File > New and File > Open: the plan is saved first; when that save
  // fails they stop and the plan stays open and modified.
  bool FileNew();
  bool FileOpen();
  bool OpenFile(const std::string& path);
  // File > Save: to the plan's path, or to a chosen path when it has none.
  bool FileSave();

  bool OnNewDocument();
  bool OnOpenDocument(const std::string& path);
  bool OnSaveDocument(const std::string& path);
  bool SaveModified();
  void DeleteContents();

  std::vector<std::uint8_t> SavePlan(PlanCopy copy = PlanCopy::Full) const;
  // The plan as just read, in the current layout, beside it as name.bak.
  void WriteBackupCopy();
  // File > Export > "Wendrel(kvx) Backup..." and "W&endrel(kvx) Private...".
  void ExportBackup();
  void ExportPrivate();

  // Top 12 Goals: ids of actions, in display order.
  void RemoveTopGoal(int index);
  int GetTopGoalCount() const { return static_cast<int>(plan_.topGoals.size()); }

  Plan& plan() { return plan_; }
  const Plan& plan() const { return plan_; }

  const std::string& path() const { return path_; }
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  std::int32_t printOption = 0;
  std::int32_t showNickNames = 0;
  std::int32_t actionView = kDefaultActionView;
  velm::Time dailyDate;
  velm::Time weeklyDate;
  std::int32_t zuviScreen = kDefaultZuviScreen;
  std::int32_t categoryIdCounter = 0;

 private:
  DocumentSettings Settings() const;
  bool SaveAs();
  void ExportCopy(PlanCopy copy);
  bool WriteCopy(const std::string& path, PlanCopy copy);

  velm::Ui& ui_;
  velm::Profile& profile_;
  Plan plan_;
  std::string path_;
  std::string loadedPath_;
  bool modified_ = false;
};
