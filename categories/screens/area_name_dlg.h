#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

// Dialog 220: the name of a new professional or personal area, offered as
// the default name, or a new name for the shown one (Modify). OK takes the
// name without the white space around it and refuses an empty one.
class CAreaNameDlg : public QDialog {
  Q_OBJECT

 public:
  CAreaNameDlg(const std::string& initialName, bool modify, QWidget* parent = nullptr);

  void accept() override;
  const std::string& resultName() const { return resultName_; }
  QLineEdit* nameEdit() const { return name_; }

 private:
  QLineEdit* name_;
  std::string resultName_;
};
