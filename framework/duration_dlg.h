#pragma once

#include <QDialog>

#include "core/planner_dialogs.h"
#include "platform/dates.h"

class QComboBox;
class QLineEdit;
class CUpDown;

// Dialog 202 "Duration": one span as a number from 0 to 99 and a unit. The
// caller sets duration, runs DoModal and reads duration after OK.
class CDurationDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CDurationDlg(QWidget* parent = nullptr);

  int DoModal();
  void InitDialog();
  void OnSpin(int delta);
  void accept() override;

  velm::TimeSpan duration = 0;
  QLineEdit* valueField() const { return valueField_; }
  QComboBox* unitList() const { return unitList_; }

 private:
  QLineEdit* valueField_;
  CUpDown* spin_;
  QComboBox* unitList_;
};

// The Qt form of the dialog for the model and the screens.
class QtDurationDialog : public velm::DurationDialog {
 public:
  std::optional<velm::TimeSpan> AskDuration(velm::TimeSpan preset) override;
};

// What screens open for a duration: the Qt dialog, or what a test installed.
velm::DurationDialog& DurationDialogs();
