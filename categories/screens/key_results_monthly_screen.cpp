/*
 * Shows one project's key results in month columns and supplies the printed section for them.
 * Entering the screen binds a model for project -1, and leaving it unbinds the model; SetProject
 * replaces the model as a whole.
 */
#include "categories/screens/key_results_monthly_screen.h"

#include "categories/key_results_monthly.h"
#include "core/screen_ids.h"
#include "core/text_prefix.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "projects/project.h"

namespace {
constexpr int kFootGap = 3;
constexpr std::size_t kHeaderNameCharacters = 10;
}  // namespace

CKeyResultsMonthlyGrid::CKeyResultsMonthlyGrid(ScreenContext& context, QWidget* parent)
    : CMonthColumnsPane(context, velm::CellClick::Menu, parent) {}

velm::KeyResultsMonthly* CKeyResultsMonthlyGrid::overview() const {
  // The cast is unchecked: it holds as long as this pane is bound only to a KeyResultsMonthly or
  // to nothing.
  return static_cast<velm::KeyResultsMonthly*>(model());
}

void CKeyResultsMonthlyGrid::SetView(int group, int screen, velm::Time) {
  if (group == group::kEnterprise && screen == screen::kKeyResultsOverview) {
    SetProject(-1);
  } else {
    Bind(nullptr);
  }
}

void CKeyResultsMonthlyGrid::SetProject(std::int32_t projectId) {
  CVELMDoc& doc = context().Document();
  auto shown = std::make_unique<velm::KeyResultsMonthly>(doc.plan(), projectId, doc.showNickNames);
  // The first month is read before the model is moved into Bind, after which shown is empty.
  ShowMonthsFrom(shown->firstMonth());
  Bind(std::move(shown));
  Renew();
}

std::string CKeyResultsMonthlyGrid::ProjectName() const {
  const CVELMProject* project = overview() ? overview()->project() : nullptr;
  return project ? project->name : std::string();
}

void CKeyResultsMonthlyGrid::OnPageChanged() {
  // The model's first month may have moved, so the columns are set again; the cells are refreshed
  // only if ShowMonthsFrom returns true.
  if (overview() && ShowMonthsFrom(overview()->firstMonth())) RefreshAll();
}

CKeyResultsMonthlyScreen::CKeyResultsMonthlyScreen(ScreenContext& context, QWidget* parent)
    : CEnterpriseGridScreen(kFootGap, parent), grid_(new CKeyResultsMonthlyGrid(context, this)) {
  Hold(grid_, "keyResultsMonthlyGrid");
}

void CKeyResultsMonthlyScreen::SetView(int group, int screen, velm::Time date) { grid_->SetView(group, screen, date); }

std::vector<PrintSection> CKeyResultsMonthlyScreen::PrintedSections() {
  PrintSection section;
  section.marker = print_kind::kKeyResultsOverview;
  section.panes = {grid_};
  // The name is read when the header is asked for, and cut to its first ten characters.
  section.header = [grid = grid_] {
    return std::pair(QStringLiteral("Key Results Monthly Tracking - "),
                     QString::fromStdString(velm::FirstCharacters(grid->ProjectName(), kHeaderNameCharacters)));
  };
  return {section};
}
