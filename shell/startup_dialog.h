#pragma once

#include <QDialog>

class QRadioButton;

// The welcome dialog shown when no remembered plan can be opened: create a
// new plan (chosen at first) or open an existing one, with OK and Quit.
class CStartupDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCreate = 1;
  static constexpr int kOpen = 2;

  explicit CStartupDlg(QWidget* parent = nullptr);
  int choice() const { return choice_; }

  QRadioButton* createChoice() const { return create_; }
  QRadioButton* openChoice() const { return open_; }

 private:
  int choice_ = kCreate;
  QRadioButton* create_;
  QRadioButton* open_;
};
