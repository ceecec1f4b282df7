#pragma once

#include <QDialog>

#include "framework/screen_services.h"
#include "projects/project_form.h"

class CUpDown;
class CVELMDoc;
class QComboBox;
class QLineEdit;
class QPushButton;

// Dialog 206, New Project and Modify Project: the project's name, the area,
// category and must outcome it serves (each list filled for the one above
// it; names not yet in the plan are created on OK), its weeks and its start.
class CProjectDlg : public QDialog {
  Q_OBJECT

 public:
  CProjectDlg(CVELMDoc& doc, const velm::ProjectSettings& preset, QWidget* parent = nullptr);

  int DoModal();
  // The dialog's opening step; DoModal runs it.
  void InitDialog();
  // What the dialog resolved, after OK.
  const velm::ProjectSettings& settings() const { return form_.settings(); }

  void OnUpdateWeeks();
  void OnDeltaPosWeeks(int delta);
  void OnStartDate();
  void accept() override;

  QLineEdit* nameEdit() const { return name_; }
  QLineEdit* weeksEdit() const { return weeks_; }
  CUpDown* weeksSpin() const { return weeksSpin_; }
  QPushButton* startButton() const { return start_; }
  QComboBox* areaBox() const { return area_; }
  QComboBox* categoryBox() const { return category_; }
  QComboBox* mustOutcomeBox() const { return mustOutcome_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillCategories(const QString& areaText);
  void FillMustOutcomes(const QString& categoryText);

  velm::ProjectForm form_;
  QLineEdit* name_;
  QComboBox* area_;
  QComboBox* category_;
  QComboBox* mustOutcome_;
  QLineEdit* weeks_;
  CUpDown* weeksSpin_;
  QPushButton* start_;
};

// The Qt form of the project dialog for the project list, on the plan's areas.
class QtProjectDialog : public velm::ProjectDialog {
 public:
  explicit QtProjectDialog(CVELMDoc& doc) : doc_(doc) {}
  std::optional<velm::ProjectSettings> AskProject(const velm::ProjectSettings& preset) override;

 private:
  CVELMDoc& doc_;
};

// What the project commands open: the Qt dialog on the plan, or what a test installed.
using ProjectDialogFor = velm::BoundScreenService<velm::ProjectDialog, QtProjectDialog>;
