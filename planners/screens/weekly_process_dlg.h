#pragma once

#include <QDialog>

class CPictureButton;

// Dialog 216, "Weekly Planning Process": the chart of the five weekly steps,
// which closes the dialog when clicked.
class CWeeklyProcessDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CWeeklyProcessDlg(QWidget* parent = nullptr);
  CPictureButton* chart() const { return chart_; }

 private:
  CPictureButton* chart_;
};
