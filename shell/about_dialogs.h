#pragma once

#include <QDialog>

// Help > About: the program's title and version, with Credits and OK.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCreditsButtonId = 1000;
  explicit CAboutDlg(QWidget* parent);
};

// The credits picture; a click on it closes the dialog.
class CCreditsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CCreditsDlg(QWidget* parent);
};

// The "5 Master Steps" picture; a click on it closes the dialog.
class CMasterStepsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CMasterStepsDlg(QWidget* parent);
};
