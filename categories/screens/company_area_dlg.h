#pragma once

#include <QDialog>

#include "categories/company_area_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velm {
class Profile;
}

// Dialog 230: a company area's company, department and team, each list
// filled from the plan's company areas and opened as the one above it is
// typed or chosen. OK names the area after its deepest text, with labels
// while the check box (kept in the profile) says so.
class CCompanyAreaDlg : public QDialog {
  Q_OBJECT

 public:
  CCompanyAreaDlg(velm::CompanyAreaForm form, velm::Profile& profile, QWidget* parent = nullptr);

  void accept() override;
  // After OK: the area's name and texts.
  const NewAreaDetails& result() const { return result_; }

  QCheckBox* autoLabelBox() const { return autoLabel_; }
  QComboBox* companyBox() const { return company_; }
  QComboBox* departmentBox() const { return department_; }
  QLineEdit* teamEdit() const { return team_; }

 private:
  // Shows what the form holds, leaving alone what already shows it.
  void ShowFields();
  void FocusName();

  velm::CompanyAreaForm form_;
  velm::Profile& profile_;
  QCheckBox* autoLabel_;
  QComboBox* company_;
  QComboBox* department_;
  QLineEdit* team_;
  NewAreaDetails result_;
};
