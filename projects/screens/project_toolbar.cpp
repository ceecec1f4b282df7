#include "projects/screens/project_toolbar.h"

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "projects/screens/project_chooser_button.h"
#include "projects/screens/project_pictures.h"

namespace {

constexpr int kChooserFace = 372;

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
    : CPlannerToolbar(context, group::kProject, ProjectSteps(), parent), chooser_(new CProjectChooserButton(context, this)) {
  AddChooser(chooser_, kChooserFace, 200, 195);
}

// The bar tells its chooser of the group's own addresses; the chooser hears
// of the others too, to know when the group is entered.
void CProjectToolbar::SetView(int group, int screen, velm::Time date) {
  CPlannerToolbar::SetView(group, screen, date);
  if (group != group::kProject) chooser_->SetView(group, screen, date);
  // The Commit step stands for both commit screens, by weeks and by days.
  if (group == group::kProject && screen == screen::kProjectCommitDays) {
    StepButton(command::kProjectCommitStep)->SetHighlight(true);
  }
}

void CProjectToolbar::SetCurrentProject(int projectId) {
  currentProject_ = projectId;
  chooser_->SetCurrentProject(projectId);
}

void CProjectToolbar::UpdateChooserCaption() { chooser_->UpdateCaption(); }
