#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "palm/palm_files.h"

class QLineEdit;
class QListWidget;

namespace velm::palm {
class PalmUserChoice;
}

// Dialog 3624 "Palm Desktop Synchronization": the users of the installed
// Palm Desktop, or one found through a file of the user's. The edit over the
// list takes a click in the list or a typed name, and OK takes what it shows.
class CPalmUserDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CPalmUserDlg(const std::string& desktopFolder, QWidget* parent = nullptr);
  ~CPalmUserDlg() override;

  void accept() override;
  // The chosen user's folder after OK; empty after Cancel.
  const std::string& userFolder() const { return userFolder_; }

 private:
  void OnFindUser();
  void ShowNames();

  std::unique_ptr<velm::palm::PalmUserChoice> choice_;
  QLineEdit* userEdit_;
  QListWidget* userList_;
  std::string userFolder_;
};

// The Palm Desktop folder that its settings name, empty when they name none.
std::string InstalledPalmDesktopFolder();

// The dialog as the main frame asks for a Palm user.
class QtPalmUserChooser : public velm::palm::PalmUserChooser {
 public:
  std::string ChooseUserFolder() override;
};

// What command 3624 asks: the Qt dialog, or what a test installed.
velm::palm::PalmUserChooser& PalmUserChoosers();
