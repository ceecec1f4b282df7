// The frame's File > Import and File > Export commands for VELM blocks, projects,
// areas and Microsoft Project files: each enables itself by the shown screen and
// hands the work to the model.
#include "categories/area_file.h"
#include "core/block_file.h"
#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/move_block_dialog.h"
#include "projects/project_file.h"
#include "projects/project_list.h"
#include "projects/project_mpx_export.h"
#include "shell/main_frame.h"
#include "shell/velm_view.h"

namespace {

// How many areas belong to a screen; 0 for a screen without a list of its own, which keeps the
// export greyed there.
int AreaCountOfScreen(const CAreaOfManagementList& areas, int screen) {
  switch (screen) {
    // Before "::" the compiler looks only for namespaces and types, so the parameter named screen
    // does not hide the namespace.
    case screen::kZuviProfessional:
      return areas.GetProfessionalCount();
    case screen::kZuviPersonal:
      return areas.GetPersonalCount();
    case screen::kZuviCompany:
      return areas.GetCompanyCount();
    default:
      return 0;
  }
}

}  // namespace

// Registers one handler for each command: the first function tells whether it is enabled, the last
// does the work. The lambdas capture the frame and read view_ and doc_ when called, so they follow
// the screen and project of that moment, and the frame must outlive them.
void CMainFrame::AddExchangeHandlers() {
  // Shared by both project exports. A project screen alone is not enough: with no current project
  // there is nothing to export.
  const auto projectShown = [this] {
    return view_->group() == group::kProject && doc_.GetProjectList().GetCurrentProject() != nullptr;
  };
  AddHandler(command::kExportProject, {projectShown, nullptr, [this] {
                                velm::ExportProject(doc_.plan(), velm::GamePlanContents::Full, ui_);
                              }});
  AddHandler(command::kExportProjectWithoutGamePlan, {projectShown, nullptr, [this] {
                                               // Differs from the full export only in the contents
                                               // asked for.
                                               velm::ExportProject(doc_.plan(), velm::GamePlanContents::WeekOnly, ui_);
                                             }});
  AddHandler(command::kImportProject, {[] { return true; }, nullptr, [this] {
                                // Only an import that reports success marks the document modified
                                // and redraws the screen; otherwise both are left alone.
                                if (velm::ImportProject(doc_.plan(), ui_, view_)) {
                                  doc_.SetModifiedFlag();
                                  RefreshScreen();
                                }
                              }});
  AddHandler(command::kImportBlock, {[] { return true; }, nullptr, [this] {
                              Plan& plan = doc_.plan();
                              // The dialog and the project placement are locals that ImportBlock
                              // uses by reference and by pointer, so they must last until it
                              // returns. Both work on the same plan that receives the block.
                              CMoveBlockDlg placement(plan.projects, this);
                              ProjectBlockPlacement projects(plan.projects, plan.blocks);
                              if (velm::ImportBlock(plan, ui_, placement, &projects)) {
                                doc_.SetModifiedFlag();
                                RefreshScreen();
                              }
                            }});
  AddHandler(command::kExportArea, {[this] {
                             // The group is tested first, then the count for the shown screen: a
                             // personal screen with no areas keeps the export greyed even if the
                             // professional one has some.
                             return view_->group() == group::kZuvi &&
                                    AreaCountOfScreen(doc_.GetAreaList(), view_->screen()) != 0;
                           },
                           nullptr, [this] { velm::ExportArea(doc_.GetAreaList(), view_->screen(), ui_); }});
  // Unlike the export this needs no existing area, so the first one can be imported into an empty
  // list.
  AddHandler(command::kImportArea, {[this] { return view_->group() == group::kZuvi; }, nullptr, [this] {
                             if (velm::ImportArea(doc_.GetAreaList(), doc_.GetAreaLinks(), view_->screen(), ui_)) {
                               doc_.SetModifiedFlag();
                               RefreshScreen();
                             }
                           }});
  AddHandler(command::kExportMicrosoftProject, {[this] {
                                         // Group and screen must match as a pair: the commit
                                         // screen of the weekly group or the commit-by-day screen
                                         // of the project group.
                                         return (view_->group() == group::kWeekly && view_->screen() == screen::kWeeklyCommit) ||
                                                (view_->group() == group::kProject &&
                                                 view_->screen() == screen::kProjectCommitDays);
                                       },
                                       nullptr, [this] {
                                         // The group tells the export which of the two screens
                                         // asked, and the view's date goes along for both. The
                                         // document is not marked modified.
                                         velm::ExportMicrosoftProject(doc_.plan(), view_->group(), view_->date(), ui_);
                                       }});
}
