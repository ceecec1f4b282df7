#pragma once

#include <QDialog>

#include "core/screen_ids.h"
#include "framework/planner_pane.h"

class CVELMDoc;
class CVELMProject;
class CWeekPage;

// The accomplished, uncleared blocks of the shown week (weekly screens) or
// of the current project (project screens).
class CAccomplishmentsPane : public CPlannerPane {
  Q_OBJECT

 public:
  explicit CAccomplishmentsPane(CVELMDoc& doc) : doc_(doc) {}

  void SetView(int group, int screen, velm::Time date);
  void SetProject(int projectId);

  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  int GetItemHeight(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;

 private:
  CVELMDoc& doc_;
  // The shown week's page or the current project, fetched by SetView and
  // SetProject; at most one of them.
  CWeekPage* week_ = nullptr;
  CVELMProject* project_ = nullptr;
};

// The must outcomes sent to the accomplishments from the ZUVI screens.
class CZuviAccomplishmentsPane : public CPlannerPane {
  Q_OBJECT

 public:
  explicit CZuviAccomplishmentsPane(CVELMDoc& doc) : doc_(doc) {}

  void SetView(int group, int screen, velm::Time date);

  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  int GetItemHeight(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;

 private:
  CVELMDoc& doc_;
};

// Dialog 217, "Accomplishments": both lists side by side, each with a button
// that clears it.
class CAccomplishmentsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAccomplishmentsDlg(CVELMDoc& doc, QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date);
  void SetProject(int projectId) { projectId_ = projectId; }
  void InitDialog();
  void OnClearAccomplishments();
  void OnClearZuviAccomplishments();

  CAccomplishmentsPane& blocks() { return *blocks_; }
  CZuviAccomplishmentsPane& mustOutcomes() { return *mustOutcomes_; }

 private:
  void ShowLists();

  CVELMDoc& doc_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  int projectId_ = -1;
  CAccomplishmentsPane* blocks_;
  CZuviAccomplishmentsPane* mustOutcomes_;
};

// The Celebrate screens open the dialog through this; tests answer it.
class AccomplishmentsDialog {
 public:
  virtual ~AccomplishmentsDialog() = default;
  // Runs the dialog for a screen's address (and the current project on project screens).
  virtual void Run(CVELMDoc& doc, const ScreenAddress& address, int projectId) = 0;
};

class QtAccomplishmentsDialog : public AccomplishmentsDialog {
 public:
  void Run(CVELMDoc& doc, const ScreenAddress& address, int projectId) override;
};

AccomplishmentsDialog& AccomplishmentsDialogs();
