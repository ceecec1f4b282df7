/*
 * Drives the project drop-down: the menu and caption are made afresh from the document's project
 * list, and chosen commands are run against that list. On entering the project group the current
 * project is announced through the context.
 */
#include "projects/screens/project_chooser_button.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "projects/project_chooser.h"
#include "projects/screens/project_dlg.h"
#include "projects/screens/select_project_dlg.h"

CProjectChooserButton::CProjectChooserButton(ScreenContext& context, QWidget* parent)
    : CDropDownButton(parent), context_(context) {
  setObjectName(QStringLiteral("projectChooser"));
}

velm::PopupMenu CProjectChooserButton::BuildMenu() {
  return velm::BuildProjectChooserMenu(context_.Document().GetProjectList());
}

void CProjectChooserButton::SetView(int group, int screen, velm::Time date) {
  // group() still gives the group shown before, so this test must come before the base SetView.
  // Moving between two project screens sends nothing.
  if (group == group::kProject && this->group() != group::kProject) {
    context_.SetCurrentProject(context_.Document().GetProjectList().GetCurrentId());
  }
  CDropDownButton::SetView(group, screen, date);
}

void CProjectChooserButton::OnCommand(int commandId) {
  CVELMDoc& doc = context_.Document();
  ProjectDialogFor projectDialog(doc);
  velm::RunProjectChooserCommand(doc.GetProjectList(), commandId,
                                 {projectDialog.get(), SelectProjectDialogs(), velm::ScreenUi()}, &context_);
  doc.SetModifiedFlag();
}

// The id is ignored; the caption is taken from the project list, which must already hold the new
// choice.
void CProjectChooserButton::SetCurrentProject(int) { UpdateCaption(); }

void CProjectChooserButton::UpdateCaption() {
  setText(QString::fromStdString(velm::ProjectChooserCaption(context_.Document().GetProjectList())));
  update();
}
