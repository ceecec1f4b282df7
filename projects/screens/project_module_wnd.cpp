/*
 * Adds the project group's printing to the general module window and makes the record that follows
 * the current project. CompletePrinting goes through the sections already held by printing(),
 * gives them headings and print tests by section code, and registers the print kinds. The
 * callbacks look up the current project when they run, so a change of project needs no new setup.
 */
#include "projects/screens/project_module_wnd.h"

#include "core/velm_doc.h"
#include "framework/column_header_bar.h"
#include "framework/group_record.h"
#include "framework/model_pane.h"
#include "framework/screen_context.h"
#include "projects/project_print_table.h"

namespace {

// The base prints no section of its own: the project's print table says what each kind prints.
ModuleSetup WithoutSection(ModuleSetup setup) {
  setup.section = {};
  return setup;
}

// A timeline page's columns for the page it prints next.
void SetPageColumns(CPlannerPane& pane, const std::vector<velm::GridColumn>& columns) {
  if (auto* modelPane = dynamic_cast<CModelPane*>(&pane)) return modelPane->SetColumns(columns);
  // Other panes are emptied first, or each page's columns would be added after those of the page
  // before.
  pane.GetHeaderBar()->RemoveAllColumns();
  for (const velm::GridColumn& column : columns) {
    pane.AddColumn(QString::fromStdString(column.title), column.width, nullptr, velm::CellKind::Text, column.click,
                   false);
  }
}

}  // namespace

CProjectModuleWnd::CProjectModuleWnd(const ModuleSetup& setup, ScreenContext& context, QWidget* parent)
    : CModuleWnd(WithoutSection(setup), context, parent), context_(context) {
  // Reads the caller's setup, which still has the section that the base was not given.
  CompletePrinting(setup.section);
}

const CVELMProject* CProjectModuleWnd::PrintedProject() const {
  return context_.Document().GetProjectList().GetCurrentProject();
}

// The screens give their sections by code; the group's own table says what
// each kind prints and how its pages are headed.
void CProjectModuleWnd::CompletePrinting(const SectionPrinting& whole) {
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
      // The section's own step is captured here because the assignment replaces it, and it still
      // runs first. Without a current project the columns stay as they are.
      section.beforePage = [this, code, panes = section.panes, own = section.beforePage] {
        if (own) own();
        const CVELMProject* project = PrintedProject();
        if (!project) return;
        for (CPlannerPane* pane : panes) SetPageColumns(*pane, project_print::PageColumns(code, *project));
      };
    }
  }
  for (const int kind : project_print::Kinds()) printing().AddKind(kind, project_print::SectionsOf(kind));
  // The whole group's kind joins the codes of its screen kinds in order: {1, 2} and {3} would give
  // {1, 2, 3}. A code found in two kinds would be listed twice.
  std::vector<int> codes;
  for (const int kind : whole.screenKinds) {
    const std::vector<int> screenCodes = project_print::SectionsOf(kind);
    codes.insert(codes.end(), screenCodes.begin(), screenCodes.end());
  }
  printing().AddKind(whole.kind, std::move(codes));
}

// An address in the project group yields the list's current id; others keep the id already shown.
// The document is captured by reference and must outlive the record.
std::unique_ptr<GroupRecord> MakeProjectRecord(ScreenContext& context, QWidget& moduleWindow) {
  CVELMDoc& doc = context.Document();
  return std::make_unique<GroupRecordOf<CVELMProject>>(
      group::kProject, context, moduleWindow,
      [&doc](int group, int, std::int32_t shown) {
        return group == group::kProject ? doc.GetProjectList().GetCurrentId() : shown;
      },
      [](CVELMDoc& plan, std::int32_t id) { return plan.GetProjectList().FindById(id); });
}
