#pragma once

#include <QDialog>

#include "framework/planner_pane.h"
#include "platform/dates.h"

class CVELMProject;
class CWeekPage;

// The accomplished, uncleared blocks of the shown week (weekly screens) or
// of the current project (project screens).
class CAccomplishmentsPane : public CPlannerPane {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date);
  void SetProject(int projectId);

  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  int GetItemHeight(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;

 private:
  // The shown week's page or the current project, fetched by SetView and
  // SetProject; at most one of them.
  CWeekPage* week_ = nullptr;
  CVELMProject* project_ = nullptr;
};

// The must outcomes sent to the accomplishments from the ZUVI screens.
class CZuviAccomplishmentsPane : public CPlannerPane {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date);

  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  int GetItemHeight(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
};

// Dialog 217, "Accomplishments": both lists side by side, each with a button
// that clears it.
class CAccomplishmentsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAccomplishmentsDlg(QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date);
  void SetProject(int projectId) { projectId_ = projectId; }
  void InitDialog();
  void OnClearAccomplishments();
  void OnClearZuviAccomplishments();

  CAccomplishmentsPane& blocks() { return *blocks_; }
  CZuviAccomplishmentsPane& mustOutcomes() { return *mustOutcomes_; }

 private:
  void ShowLists();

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
  virtual void Run(int group, int screen, velm::Time date, int projectId) = 0;
};

class QtAccomplishmentsDialog : public AccomplishmentsDialog {
 public:
  void Run(int group, int screen, velm::Time date, int projectId) override;
};

AccomplishmentsDialog& AccomplishmentsDialogs();
