#include "projects/screens/project_module_wnd.h"

#include "core/velm_doc.h"
#include "framework/column_header_bar.h"
#include "framework/model_pane.h"
#include "framework/screen_context.h"
#include "projects/project_print_table.h"
#include "projects/screens/project_screen.h"
#include "shell/screen_table.h"

namespace {

// Commit > Days takes the project before the Schedule and Celebrate screens.
constexpr int kProjectOrder[] = {401, 402, 403, 404, 407, 405, 406, 408};
constexpr int kRefreshedScreens[] = {screen::kProjectCommitWeeks, screen::kProjectCommitDays, screen::kProjectGamePlan};

// A timeline page's columns for the page it prints next.
void SetPageColumns(CPlannerPane& pane, const std::vector<velm::GridColumn>& columns) {
  if (auto* modelPane = dynamic_cast<CModelPane*>(&pane)) return modelPane->SetColumns(columns);
  pane.GetHeaderBar()->RemoveAllColumns();
  for (const velm::GridColumn& column : columns) {
    pane.AddColumn(QString::fromStdString(column.title), column.width, nullptr, velm::CellKind::Text, column.click,
                   false);
  }
}

}  // namespace

CProjectModuleWnd::CProjectModuleWnd(ScreenContext& context, QWidget* parent)
    : CProjectModuleWnd(context, ScreensOf(group::kProject), parent) {}

CProjectModuleWnd::CProjectModuleWnd(ScreenContext& context, const std::vector<ScreenEntry>& screens,
                                     QWidget* parent)
    : CModuleWnd(group::kProject, screens, {}, context, parent), context_(context) {
  CompletePrinting();
}

void CProjectModuleWnd::SetCurrentProject(int projectId) {
  currentProject_ = projectId;
  for (const int screen : kProjectOrder) {
    if (auto* view = dynamic_cast<ScreenView*>(screenWindow(screen))) view->SetCurrentProject(projectId);
  }
}

void CProjectModuleWnd::RefreshProjectScreens() {
  for (const int screen : kRefreshedScreens) {
    if (auto* refreshed = dynamic_cast<ProjectScreen*>(screenWindow(screen))) refreshed->RefreshProject();
  }
}

const CVELMProject* CProjectModuleWnd::PrintedProject() const {
  return context_.Document().GetProjectList().GetCurrentProject();
}

// The screens give their sections by code; the group's own table says what
// each kind prints and how its pages are headed.
void CProjectModuleWnd::CompletePrinting() {
  for (PrintSection& section : printing().sections()) {
    const int code = section.marker;
    section.header = [this, code] {
      const CVELMProject* project = PrintedProject();
      return std::pair{QString::fromStdString(project_print::PageTitle(code)),
                       project ? QString::fromStdString(project->name) : QString()};
    };
    section.shortenHeader = true;
    section.printed = [this, code] { return project_print::IsPrinted(code, PrintedProject()); };
    if (project_print::FourWeekPage(code) || project_print::WeekByDayPage(code)) {
      section.beforePage = [this, code, panes = section.panes, own = section.beforePage] {
        if (own) own();
        const CVELMProject* project = PrintedProject();
        if (!project) return;
        for (CPlannerPane* pane : panes) SetPageColumns(*pane, project_print::PageColumns(code, *project));
      };
    }
  }
  for (const int kind : project_print::Kinds()) printing().AddKind(kind, project_print::SectionsOf(kind));
  const SectionPrinting whole = SectionPrintingOf(group::kProject);
  std::vector<int> codes;
  for (const int kind : whole.screenKinds) {
    const std::vector<int> screenCodes = project_print::SectionsOf(kind);
    codes.insert(codes.end(), screenCodes.begin(), screenCodes.end());
  }
  printing().AddKind(whole.kind, std::move(codes));
}
