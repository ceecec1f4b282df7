/*
 * Shows the plan's monthly matrix as an editable board of month columns and prints it as one
 * titled section. The grid is bound only while its own screen is addressed, and the screen class
 * just forwards to it.
 */
#include "categories/screens/master_commit_screen.h"

#include "categories/month_board.h"
#include "core/screen_ids.h"
#include "core/velm_doc.h"
#include "framework/screen_context.h"

namespace {
constexpr int kFootGap = 3;
}  // namespace

CMasterCommitGrid::CMasterCommitGrid(ScreenContext& context, QWidget* parent)
    : CMonthColumnsPane(context, velm::CellClick::Edit, parent) {}

void CMasterCommitGrid::SetView(int group, int screen, velm::Time) {
  if (group != group::kEnterprise || screen != screen::kMasterCommit) {
    Bind(nullptr);
    return;
  }
  CMonthlyMatrix& matrix = context().Document().plan().monthlyMatrix;
  // The columns start at the matrix's own base month and are set before the board is bound, so
  // that the board's cells meet the right months.
  ShowMonthsFrom(matrix.baseMonth());
  Bind(std::make_unique<velm::MasterCommitBoard>(matrix));
  Renew();
}

CMasterCommitScreen::CMasterCommitScreen(ScreenContext& context, QWidget* parent)
    : CEnterpriseGridScreen(kFootGap, parent), grid_(new CMasterCommitGrid(context, this)) {
  Hold(grid_, "masterCommitGrid");
}

void CMasterCommitScreen::SetView(int group, int screen, velm::Time date) { grid_->SetView(group, screen, date); }

std::vector<PrintSection> CMasterCommitScreen::PrintedSections() {
  return {TitledSection(print_kind::kMasterCommit, {grid_}, QStringLiteral("Master Commit Screen"))};
}
