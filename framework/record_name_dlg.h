#pragma once

#include <QDialog>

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
