#pragma once

#include "framework/select_text_dlg.h"
#include "projects/project_chooser.h"

// Dialog 213, "Select a Project": every project of the plan, the first
// selected; "Select" or a double-click chooses.
class CSelectProjectDlg : public CSelectRecordDlg {
  Q_OBJECT

 public:
  explicit CSelectProjectDlg(const CProjectList& projects, QWidget* parent = nullptr);
};

class QtSelectProjectDialog : public velm::SelectProjectDialog {
 public:
  std::optional<int> SelectProject(const CProjectList& projects) override;
};

// What the project chooser opens: the Qt dialog, or what a test installed.
velm::SelectProjectDialog& SelectProjectDialogs();
