#include "opportunity/screens/opportunity_dialogs.h"

#include <QListWidget>

#include "framework/screen_services.h"

namespace {
constexpr int kNameMissingMessage = 61447;
}  // namespace

CAssessmentNameDlg::CAssessmentNameDlg(bool modify, const QString& name, int number, QWidget* parent)
    : CRecordNameDlg({"New Assessment", "Modify Assessment", "My Assessment #%1", kNameMissingMessage}, modify, name,
                     number, parent) {}

CSelectAssessmentDlg::CSelectAssessmentDlg(const CAssessmentList& assessments, QWidget* parent)
    : CSelectTextDlg(parent), assessments_(assessments) {
  setWindowTitle(QStringLiteral("Select an Assessment"));
}

void CSelectAssessmentDlg::InitDialog() {
  std::vector<std::string> names;
  for (int i = 0; i < assessments_.GetCount(); ++i) names.push_back(assessments_.GetAt(i)->name);
  FillList(names);
  list()->setCurrentRow(0);
}

std::optional<std::string> QtAssessmentChooserDialogs::AskNewAssessmentName(int number) {
  CAssessmentNameDlg dialog(false, {}, number);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.result.toStdString();
}

std::optional<std::string> QtAssessmentChooserDialogs::AskModifiedName(const std::string& name) {
  CAssessmentNameDlg dialog(true, QString::fromStdString(name), 0);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.result.toStdString();
}

std::optional<int> QtAssessmentChooserDialogs::SelectAssessment(const CAssessmentList& assessments) {
  CSelectAssessmentDlg dialog(assessments);
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return dialog.selection;
}

velm::AssessmentChooserDialogs& AssessmentChooserDialogs() {
  return velm::ScreenService<velm::AssessmentChooserDialogs, QtAssessmentChooserDialogs>();
}
