#pragma once

#include <QDialog>

#include "categories/area_of_management_list.h"

class QLabel;
class QRadioButton;

// Dialog 218, "New Area of Management": which kind of area a name typed in
// the project dialog becomes. It has no Cancel; however it closes, the kind
// chosen counts.
class CAreaTypeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAreaTypeDlg(const std::string& name, QWidget* parent = nullptr);

  AreaKind kind() const;

  QLabel* question() const { return question_; }
  QRadioButton* professional() const { return professional_; }
  QRadioButton* personal() const { return personal_; }
  QRadioButton* company() const { return company_; }

 private:
  QLabel* question_;
  QRadioButton* professional_;
  QRadioButton* personal_;
  QRadioButton* company_;
};

class QtAreaKindDialog : public AreaKindDialog {
 public:
  std::optional<AreaKind> AskAreaKind(const std::string& name) override;
};

// What the project dialog asks: the Qt dialog, or what a test installed.
AreaKindDialog& AreaKindDialogs();
