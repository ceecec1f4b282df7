#include "projects/screens/select_project_dlg.h"

#include <QListWidget>

#include "framework/screen_services.h"

CSelectProjectDlg::CSelectProjectDlg(const CProjectList& projects, QWidget* parent)
    : CSelectTextDlg(parent), projects_(projects) {
  setWindowTitle(QStringLiteral("Select a Project"));
}

void CSelectProjectDlg::InitDialog() {
  std::vector<std::string> names;
  for (int i = 0; i < projects_.GetCount(); ++i) names.push_back(projects_.GetNameAt(i));
  FillList(names);
  list()->setCurrentRow(0);
}

std::optional<int> QtSelectProjectDialog::SelectProject(const CProjectList& projects) {
  CSelectProjectDlg dialog(projects);
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return dialog.selection;
}

velm::SelectProjectDialog& SelectProjectDialogs() {
  return velm::ScreenService<velm::SelectProjectDialog, QtSelectProjectDialog>();
}
