#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/record_chooser.h"
#include "framework/screen_services.h"

class QLineEdit;

// The name of a chooser's record: new, offering a numbered default name, or
// modified, showing the name it has. OK refuses a name that is empty after
// trimming with the record's message and stays open.
class CRecordNameDlg : public QDialog {
  Q_OBJECT

 public:
  struct Texts {
    const char* newTitle;
    const char* modifyTitle;
    // The default name with %1 for the number.
    const char* defaultName;
    int nameMissingMessage;
  };

  CRecordNameDlg(const Texts& texts, bool modify, const QString& name, int number, QWidget* parent = nullptr);
  void accept() override;

  QString result;
  QLineEdit* nameEdit() const { return edit_; }

 private:
  QLineEdit* edit_;
  int nameMissingMessage_;
};

// The dialogs of a chooser over named records: `NameDialog` (a
// CRecordNameDlg) asks a new or a changed name, `SelectDialog` (a
// CSelectRecordDlg) picks from the whole list.
template <class NameDialog, class SelectDialog>
class QtRecordNameDialogs : public velm::RecordNameDialogs {
 public:
  std::optional<std::string> AskNewName(int number) override {
    NameDialog dialog(false, {}, number);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.result.toStdString();
  }
  std::optional<std::string> AskModifiedName(const std::string& name) override {
    NameDialog dialog(true, QString::fromStdString(name), 0);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.result.toStdString();
  }
  std::optional<int> SelectRecord(const std::vector<std::string>& names) override {
    SelectDialog dialog(names);
    if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
    return dialog.selection;
  }
};

// A chooser's list of named records with the Qt dialogs its commands open.
template <class Record, class NameDialog, class SelectDialog>
class QtNamedChooserList : private QtRecordNameDialogs<NameDialog, SelectDialog>,
                           public velm::NamedChooserList<Record> {
 public:
  QtNamedChooserList(velm::NamedRecords<Record>& records, const velm::RecordChooserTexts& texts)
      : velm::NamedChooserList<Record>(records, *this, velm::ScreenUi(), texts.deleteQuestion) {}
};
