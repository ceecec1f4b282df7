/*
 * Shows the leverage master in a single grid and prints it as one titled section. The screen
 * passes SetView on to the grid, which binds a model over the plan on entering and drops it for
 * any other address.
 */
#include "categories/screens/leverage_master_screen.h"

#include "categories/leverage_master.h"
#include "categories/screens/leverage_search_dlg.h"
#include "core/screen_ids.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"

namespace {
constexpr int kFootGap = 17;
}  // namespace

CLeverageMasterGrid::CLeverageMasterGrid(ScreenContext& context, QWidget* parent)
    : CModelPane(context, velm::LeverageMaster::Columns(), PaneOptions{SelectionMode::Cell, true, true}, parent) {}

void CLeverageMasterGrid::SetView(int group, int screen, velm::Time) {
  if (group != group::kEnterprise || screen != screen::kLeverageMaster) {
    Bind(nullptr);
    return;
  }
  CVELMDoc& doc = context().Document();
  // A new model on each entry, so no earlier search carries over. It is given the dialog service
  // through which it can ask for initials.
  Bind(std::make_unique<velm::LeverageMaster>(doc.plan(), doc.showNickNames, LeverageSearchDialogs()));
  Renew();
}

CLeverageMasterScreen::CLeverageMasterScreen(ScreenContext& context, QWidget* parent)
    : CEnterpriseGridScreen(kFootGap, parent), grid_(new CLeverageMasterGrid(context, this)) {
  Hold(grid_, "leverageMasterGrid");
}

void CLeverageMasterScreen::SetView(int group, int screen, velm::Time date) { grid_->SetView(group, screen, date); }

std::vector<PrintSection> CLeverageMasterScreen::PrintedSections() {
  return {TitledSection(print_kind::kLeverageMaster, {grid_}, QStringLiteral("Leverage Master"))};
}
