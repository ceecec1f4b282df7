// The frame's File > Import and File > Export commands for VELM blocks, projects,
// areas and Microsoft Project files: each enables itself by the shown screen and
// hands the work to the model.
#include "categories/area_file.h"
#include "core/block_file.h"
#include "core/velm_doc.h"
#include "framework/move_block_dialog.h"
#include "projects/project_file.h"
#include "projects/project_list.h"
#include "projects/project_mpx_export.h"
#include "shell/main_frame.h"
#include "shell/velm_view.h"

namespace {

constexpr int kExportProject = 2019;
constexpr int kExportProjectWithoutGamePlan = 4375;
constexpr int kImportProject = 2020;
constexpr int kExportArea = 3065;
constexpr int kImportArea = 3066;
constexpr int kExportMicrosoftProject = 2008;
constexpr int kImportBlock = 4301;

constexpr int kWeeklyGroup = 2;
constexpr int kWeeklyCommitScreen = 204;
constexpr int kProjectGroup = 4;
constexpr int kProjectCommitDaysScreen = 407;
constexpr int kZuviGroup = 7;
constexpr int kProfessionalScreen = 702;
constexpr int kPersonalScreen = 703;
constexpr int kCompanyScreen = 704;

int AreaCountOfScreen(const CAreaOfManagementList& areas, int screen) {
  switch (screen) {
    case kProfessionalScreen:
      return areas.GetProfessionalCount();
    case kPersonalScreen:
      return areas.GetPersonalCount();
    case kCompanyScreen:
      return areas.GetCompanyCount();
    default:
      return 0;
  }
}

}  // namespace

void CMainFrame::AddExchangeHandlers() {
  const auto projectShown = [this] {
    return view_->group() == kProjectGroup && doc_.GetProjectList().GetCurrentProject() != nullptr;
  };
  AddHandler(kExportProject, {projectShown, nullptr, [this] {
                                velm::ExportProject(doc_.plan(), velm::GamePlanContents::Full, ui_);
                              }});
  AddHandler(kExportProjectWithoutGamePlan, {projectShown, nullptr, [this] {
                                               velm::ExportProject(doc_.plan(), velm::GamePlanContents::WeekOnly, ui_);
                                             }});
  AddHandler(kImportProject, {[] { return true; }, nullptr, [this] {
                                if (velm::ImportProject(doc_.plan(), ui_, view_)) {
                                  doc_.SetModifiedFlag();
                                  RefreshScreen();
                                }
                              }});
  AddHandler(kImportBlock, {[] { return true; }, nullptr, [this] {
                              Plan& plan = doc_.plan();
                              CMoveBlockDlg placement(plan.projects, this);
                              ProjectBlockPlacement projects(plan.projects, plan.blocks);
                              if (velm::ImportBlock(plan, ui_, placement, &projects)) {
                                doc_.SetModifiedFlag();
                                RefreshScreen();
                              }
                            }});
  AddHandler(kExportArea, {[this] {
                             return view_->group() == kZuviGroup &&
                                    AreaCountOfScreen(doc_.GetAreaList(), view_->screen()) != 0;
                           },
                           nullptr, [this] { velm::ExportArea(doc_.GetAreaList(), view_->screen(), ui_); }});
  AddHandler(kImportArea, {[this] { return view_->group() == kZuviGroup; }, nullptr, [this] {
                             if (velm::ImportArea(doc_.GetAreaList(), doc_.GetAreaLinks(), view_->screen(), ui_)) {
                               doc_.SetModifiedFlag();
                               RefreshScreen();
                             }
                           }});
  AddHandler(kExportMicrosoftProject, {[this] {
                                         return (view_->group() == kWeeklyGroup && view_->screen() == kWeeklyCommitScreen) ||
                                                (view_->group() == kProjectGroup &&
                                                 view_->screen() == kProjectCommitDaysScreen);
                                       },
                                       nullptr, [this] {
                                         velm::ExportMicrosoftProject(doc_.plan(), view_->group(), view_->date(), ui_);
                                       }});
}
