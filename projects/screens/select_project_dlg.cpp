/*
 * Lets the user pick a project by name and returns the dialog's selection, or nothing when it is
 * not accepted.
 */
#include "projects/screens/select_project_dlg.h"

#include "framework/screen_services.h"

namespace {

std::vector<std::string> NamesOf(const CProjectList& projects) {
  std::vector<std::string> names;
  // Names keep the list's order and duplicates stay, so row i stands for the project at index i.
  for (int i = 0; i < projects.GetCount(); ++i) names.push_back(projects.GetNameAt(i));
  return names;
}

}  // namespace

CSelectProjectDlg::CSelectProjectDlg(const CProjectList& projects, QWidget* parent)
    : CSelectRecordDlg(QStringLiteral("Select a Project"), NamesOf(projects), parent) {}

std::optional<int> QtSelectProjectDialog::SelectProject(const CProjectList& projects) {
  CSelectProjectDlg dialog(projects);
  if (dialog.DoModal() != QDialog::Accepted) return std::nullopt;
  return dialog.selection;
}

velm::SelectProjectDialog& SelectProjectDialogs() {
  return velm::ScreenService<velm::SelectProjectDialog, QtSelectProjectDialog>();
}
