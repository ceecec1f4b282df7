#include "projects/screens/project_toolbar.h"

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/picture_button.h"
#include "projects/project_chooser.h"
#include "projects/screens/project_dlg.h"
#include "projects/screens/project_pictures.h"
#include "projects/screens/select_project_dlg.h"

namespace {

constexpr int kChooserFace = 372;

// The project dialog its commands open lives as long as the list.
struct ProjectDialogHolder {
  ProjectDialogFor dialog;
};

// The plan's projects as the chooser runs over them, with its dialogs.
class ProjectChooserOnScreen : private ProjectDialogHolder, public velm::ProjectChooserList {
 public:
  explicit ProjectChooserOnScreen(CVELMDoc& doc)
      : ProjectDialogHolder{ProjectDialogFor(doc)},
        ProjectChooserList(doc.GetProjectList(), dialog.get(), SelectProjectDialogs(), velm::ScreenUi()) {}
};

// The steps' pictures are drawn before the bar loads them.
std::vector<CPlannerToolbar::Step> ProjectSteps() {
  RegisterProjectPictures();
  return {
      {command::kProjectMustOutcomeStep, screen::kProjectMustOutcome, 367, 362, "", QRect(0, 1, 58, 32)},
      {command::kProjectCaptureStep, screen::kProjectCapture, 334, 337, "", QRect(58, 1, 58, 32)},
      {command::kProjectCreateStep, screen::kProjectCreate, 336, 335, "", QRect(116, 1, 58, 32)},
      {command::kProjectCommitStep, screen::kProjectCommitWeeks, 365, 364, "", QRect(174, 1, 58, 32)},
      {command::kProjectScheduleStep, screen::kProjectSchedule, 338, 333, "", QRect(232, 1, 58, 32)},
      {command::kProjectCelebrateStep, screen::kProjectCelebrate, 363, 366, "", QRect(290, 1, 58, 32)},
  };
}

}  // namespace

CProjectToolbar::CProjectToolbar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kProject, ProjectSteps(), parent),
      chooser_(new CProjectChooserButton(
          context, group::kProject, velm::ProjectChooserTexts(),
          [](CVELMDoc& doc) { return std::make_unique<ProjectChooserOnScreen>(doc); }, this)) {
  chooser_->setObjectName(QStringLiteral("projectChooser"));
  AddChooser(chooser_, kChooserFace, 200, 195);
}

// The Commit step stands for both commit screens, by weeks and by days.
void CProjectToolbar::SetView(int group, int screen, velm::Time date) {
  CPlannerToolbar::SetView(group, screen, date);
  if (group == group::kProject && screen == screen::kProjectCommitDays) {
    StepButton(command::kProjectCommitStep)->SetHighlight(true);
  }
}
