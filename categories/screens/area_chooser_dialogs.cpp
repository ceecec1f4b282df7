/*
 * Answers the area chooser's questions by running modal Qt dialogs. The kind decides the form: a
 * company area goes through AskCompany with a form built from the plan's area list, while the
 * other kinds go through AskName with just a name. Both helpers give nullopt when the dialog is
 * not accepted, so a cancel reaches the caller as no answer.
 */
#include "categories/screens/area_chooser_dialogs.h"

#include "categories/screens/area_name_dlg.h"
#include "categories/screens/area_type_dlg.h"
#include "categories/screens/company_area_dlg.h"
#include "core/velm_doc.h"

std::optional<NewAreaDetails> QtAreaChooserDialogs::AskNewArea(AreaKind kind, std::int32_t defaultNumber) {
  if (kind == kCompanyArea) return AskCompany(velm::CompanyAreaForm::ForNew(doc_.GetAreaList(), defaultNumber));
  return AskName(velm::DefaultAreaName(defaultNumber), false);
}

std::optional<NewAreaDetails> QtAreaChooserDialogs::AskModifyArea(AreaKind kind, std::int32_t areaId,
                                                                  const std::string& name) {
  if (kind == kCompanyArea) return AskCompany(velm::CompanyAreaForm::ForModify(doc_.GetAreaList(), areaId));
  return AskName(name, true);
}

std::optional<AreaKind> QtAreaChooserDialogs::AskAreaKind(const std::string& name) {
  return AreaKindDialogs().AskAreaKind(name);
}

std::optional<NewAreaDetails> QtAreaChooserDialogs::AskName(const std::string& initialName, bool modify) {
  CAreaNameDlg dialog(initialName, modify);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Only the name is filled here; the other members start empty.
  return NewAreaDetails{dialog.resultName(), {}, {}, {}};
}

std::optional<NewAreaDetails> QtAreaChooserDialogs::AskCompany(velm::CompanyAreaForm form) {
  CCompanyAreaDlg dialog(std::move(form), doc_.profile());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.result();
}
