#pragma once

#include <QDialog>

#include "core/planner_dialogs.h"
#include "platform/dates.h"

class QComboBox;
class QLineEdit;
class CUpDown;

// Dialog 208: picks a due date, or in start mode ("Start") a project start
// date. The caller sets mode and date, runs DoModal and reads date after OK.
class CByWhenDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CByWhenDlg(QWidget* parent = nullptr);

  int DoModal();
  // The dialog's opening step; DoModal runs it.
  void InitDialog();

  QString mode;
  velm::Time date = 0;

  void OnDaySpin(int delta);
  void OnMonthChosen(int index);
  void OnYearChosen(int index);
  void accept() override;

  QComboBox* monthList() const { return monthList_; }
  QComboBox* yearList() const { return yearList_; }
  QLineEdit* dayField() const { return dayField_; }

 private:
  void ClampShownDay();

  QComboBox* monthList_;
  QComboBox* yearList_;
  QLineEdit* dayField_;
  CUpDown* daySpin_;
  int year_ = 1970;
  int month_ = 1;
  int day_ = 1;
};

// The Qt form of the dialog for the model and the screens: a due date, or a
// project's start.
class QtByWhenDialog : public velm::ByWhenDialog {
 public:
  std::optional<velm::Time> AskByWhen(velm::Time preset) override;
  std::optional<velm::Time> AskStart(velm::Time preset) override;

 private:
  static std::optional<velm::Time> Ask(const QString& mode, velm::Time preset);
};

// What screens open for a "By When" date: the Qt dialog, or what a test installed.
velm::ByWhenDialog& ByWhenDialogs();
