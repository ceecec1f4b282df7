#pragma once

#include <QDialog>

class QLineEdit;
class CUpDown;

// Dialog 211 "Year": the caller sets year, runs DoModal and reads year after OK.
class CYearDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CYearDlg(QWidget* parent = nullptr);

  int DoModal();
  void InitDialog();
  void OnSpin(int delta);
  void accept() override;

  int year = 0;
  QLineEdit* yearField() const { return yearField_; }

 private:
  QLineEdit* yearField_;
  CUpDown* spin_;
};
