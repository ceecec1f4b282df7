#pragma once

#include <QDialog>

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
