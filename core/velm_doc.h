#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/command_ids.h"
#include "core/plan.h"
#include "core/plan_file.h"
#include "core/plan_read_ahead.h"
#include "core/screen_ids.h"
#include "platform/background_write.h"
#include "platform/dates.h"
#include "platform/profile.h"
#include "platform/ui.h"

// A screen that keeps a record of the plan (the current decision,
// assessment, journal entry or contact) and must let go of it when the
// record goes.
class PlanRecordHolder {
 public:
  virtual ~PlanRecordHolder() = default;
  // The plan was cleared or replaced: every record taken from it is gone.
  virtual void PlanReplaced() = 0;
  // A save dropped journal entries that held nothing; look entries up again.
  virtual void JournalEntriesDropped() {}
  // A save is about to write the plan: text typed on a screen that the plan
  // would take only when the user moves on goes in first.
  virtual void HandOverTypedText() {}
};

// The home screen's quick-capture pad: it holds the pad text while the
// program runs; the plan's copy only carries it into and out of the file.
class QuickCapturePad {
 public:
  virtual ~QuickCapturePad() = default;
  virtual std::string PadText() const = 0;
  virtual void SetPadText(const std::string& text) = 0;
};

// A dialog that stays open beside the screens; the document keeps it.
class ModelessDialog {
 public:
  virtual ~ModelessDialog() = default;
  virtual void Show() = 0;
};

// The one document of the program: the whole plan of its user while the plan
// file is open, with the steps that create, open, save and clear it.
class CVELMDoc {
 public:
  static constexpr std::int32_t kDefaultZuviScreen = screen::kZuviProfessional;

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
  // The start is about to open the plan at path: it is read from now on,
  // on a thread of its own. The next open takes it when it is of the same
  // path, and drops it otherwise.
  void ReadAhead(const std::string& path);
  // The platform's document save (Ctrl+S): to the plan's path, or to a
  // chosen path when it has none or its file is read-only or missing.
  bool FileSave();

  bool OnNewDocument();
  bool OnOpenDocument(const std::string& path);
  bool OnSaveDocument(const std::string& path);
  bool SaveModified();
  void DeleteContents();

  std::vector<std::uint8_t> SavePlan(PlanCopy copy = PlanCopy::Full) const;
  // The plan as just read, in the current layout, beside it as name.bak
  // (never in place of the file read): a copy of the file itself when the
  // plan was read as written and no other program could write the file
  // since it was opened, else the plan written again. It is written on a
  // thread of its own, so the window need not wait for the disk; every step
  // that saves, replaces or closes the plan waits for it first.
  void WriteBackupCopy(velm::FileSnapshot file, bool readAsWritten);
  // Waits for the backup to be written; reports it when it could not be.
  void FinishBackup();
  // Reports the backup's outcome once it is written, without waiting;
  // false while it is still being written.
  bool CheckBackup();
  // File > Export > "Wendrel(kvx) Backup..." and "W&endrel(kvx) Private...".
  void ExportBackup();
  void ExportPrivate();

  // The pad shows the plan's text from now on and is read before every
  // save; nullptr when it goes.
  void SetQuickCapturePad(QuickCapturePad* pad);
  // Edit > Find: the dialog is made on the first call and shown on every one.
  void ShowFindDialog(const std::function<std::unique_ptr<ModelessDialog>()>& make);

  // Top 12 Goals: ids of actions, in display order.
  CAction* AddTopGoal();
  void RemoveTopGoal(int index);
  int GetTopGoalCount() const { return static_cast<int>(plan_.topGoals.size()); }
  // nullptr for an index out of range or an id that names no action.
  CAction* GetTopGoal(int index);

  Plan& plan() { return plan_; }
  const Plan& plan() const { return plan_; }
  CActionStore& GetActionStore() { return plan_.actions; }
  CDecisionList& GetDecisionList() { return plan_.decisions; }
  CAssessmentList& GetAssessmentList() { return plan_.assessments; }
  CJournal& GetJournal() { return plan_.journal; }
  CContactList& GetContactList() { return plan_.contacts; }
  CFulfillmentContext& GetFulfillmentContext() { return plan_.fulfilment; }
  CAreaOfManagementList& GetAreaList() { return plan_.areas; }
  // What the area tree's operations reach: the must-outcome counter, the
  // action store, the projects that follow moved must outcomes and the
  // outcome lists that go with deleted categories.
  PlanLinks GetAreaLinks() { return {nextMustOutcomeId, &plan_.actions, &plan_.projects, &plan_.outcomeLists}; }
  // Holders are told when the plan is cleared or replaced; each removes
  // itself before it goes.
  void AddRecordHolder(PlanRecordHolder* holder) { recordHolders_.push_back(holder); }
  void RemoveRecordHolder(PlanRecordHolder* holder) { std::erase(recordHolders_, holder); }
  CBlockList& GetBlockList() { return plan_.blocks; }
  CProjectList& GetProjectList() { return plan_.projects; }
  CDayPlanList& GetDayPlanList() { return plan_.dayPlans; }
  CWeekList& GetWeekList() { return plan_.weeks; }
  CMonthStore& GetMonthStore() { return plan_.months; }
  CPurposeList& GetPurposeList() { return plan_.purposes; }
  COutcomeListStore& GetOutcomeListStore() { return plan_.outcomeLists; }

  velm::Profile& profile() const { return profile_; }
  const std::string& path() const { return path_; }
  // The plan's file name, as window titles and print jobs name it; "Untitled" without one.
  std::string GetTitle() const;
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  std::int32_t printOption = 0;
  std::int32_t showNickNames = 0;
  void ToggleNickNames() { showNickNames = showNickNames ? 0 : 1; }
  std::int32_t actionView = command::kDefaultActionView;
  velm::Time dailyDate;
  velm::Time weeklyDate;
  std::int32_t zuviScreen = kDefaultZuviScreen;
  // Must-outcome ids are unique in the plan: each new one takes this and adds one.
  std::int32_t nextMustOutcomeId = 0;

 private:
  DocumentSettings Settings() const;
  // Memory for a plan file's bytes, reserved from the size of the last one.
  std::vector<std::uint8_t> Room() const;
  void ReportWriteFailure(const velm::FileError& error);
  bool SaveAs();
  void ExportCopy(PlanCopy copy);
  bool WriteCopy(const std::string& path, PlanCopy copy);

  // The read-ahead when it is of path, else the file read now.
  PlanFileRead ReadPlan(const std::string& path);
  void TellPlanReplaced();
  // What is typed on the screens, the pad's text among it, before a save.
  void TakeTypedText();
  void LoadQuickCapture();

  std::vector<PlanRecordHolder*> recordHolders_;
  QuickCapturePad* pad_ = nullptr;
  std::unique_ptr<ModelessDialog> findDialog_;
  velm::Ui& ui_;
  velm::Profile& profile_;
  Plan plan_;
  std::string path_;
  std::string loadedPath_;
  std::size_t lastFileSize_ = 0;
  velm::BackgroundWrite backup_;
  std::optional<PlanReadAhead> readAhead_;
  // A read ahead whose plan was taken, while its thread puts its heap away.
  std::optional<PlanReadAhead> readAheadEnding_;
  bool modified_ = false;
};
