/*
 * Shows and prints a project's ultimate outcome and its must outcomes, and keeps the total under
 * them current. Both panes pass the base a maker that builds their model from the current project.
 * The grid reads its total from that model into a label it is lent, after a renewal, on a page
 * change and before the total is printed, so label and paper carry the same text.
 */
#include "projects/screens/must_outcome_panes.h"

#include <QLabel>
#include <QPainter>

#include "core/plan.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"
#include "projects/must_outcome_grid.h"

namespace {

// The grid prints this far below the page's top, in 1/1000 inch.
constexpr int kGridTopGap = 249;

std::vector<float> PrintShares(const std::vector<velm::GridColumn>& columns) {
  std::vector<float> shares;
  for (const velm::GridColumn& column : columns) shares.push_back(column.printShare);
  return shares;
}

}  // namespace

CProjectMustOutcomeHeaderPane::CProjectMustOutcomeHeaderPane(ScreenContext& context, QWidget* parent)
    : CProjectPane(
          context, velm::ProjectOutcomeHeader::Columns(), {}, {screen::kProjectMustOutcome},
          [](Plan&, CVELMProject& project, CProjectPane&) {
            return std::make_unique<velm::ProjectOutcomeHeader>(project);
          },
          parent) {}

int CProjectMustOutcomeHeaderPane::PreparePrinting(CPrintContext* ctx) {
  // The base still does its preparation, but its result is dropped and one page is reported.
  CProjectPane::PreparePrinting(ctx);
  return 1;
}

CProjectMustOutcomeGrid::CProjectMustOutcomeGrid(ScreenContext& context, QWidget* parent)
    : CProjectPane(
          context, velm::ProjectMustOutcomes::Columns(), {}, {screen::kProjectMustOutcome},
          [](Plan& plan, CVELMProject& project, CProjectPane& pane) {
            return std::make_unique<velm::ProjectMustOutcomes>(plan, project, pane.display(), pane.services());
          },
          parent) {
  SetPrintLayout([this](CPrintContext& ctx) {
    WinRect page;
    ctx.GetPageRect(&page);
    // The line height is measured between BeginPrinting and EndPrinting so that it is that of the
    // printed page, not the screen. The same measure in PrintPage makes the grid's area end where
    // the total's strip begins.
    BeginPrinting(&ctx);
    const int line = GetLinesHeight(0, 0, 1);
    EndPrinting(&ctx);
    const WinRect area{page.left, page.top - kGridTopGap, page.right, page.bottom - line};
    return SideBySide(area, WidthFractions(page.Width(), PrintShares(columns())));
  });
}

const velm::ProjectMustOutcomes* CProjectMustOutcomeGrid::MustOutcomes() const {
  // Null both when there is no model and when the model is of another type.
  return dynamic_cast<const velm::ProjectMustOutcomes*>(model());
}

void CProjectMustOutcomeGrid::Renew() {
  // The base goes first, so the total comes from the renewed model.
  CProjectPane::Renew();
  ShowTotal();
}

void CProjectMustOutcomeGrid::OnPageChanged() {
  ShowTotal();
  CProjectPane::OnPageChanged();
}

// Without a project the label keeps what it last said.
void CProjectMustOutcomeGrid::ShowTotal() {
  if (const velm::ProjectMustOutcomes* grid = MustOutcomes(); grid && total_) {
    total_->setText(QString::fromStdString(grid->TotalText()));
  }
}

void CProjectMustOutcomeGrid::PrintPage(CPrintContext* ctx) {
  CProjectPane::PrintPage(ctx);
  ShowTotal();
  QPainter* painter = ctx->GetPainter();
  if (!painter || !total_) return;
  WinRect page;
  ctx->GetPageRect(&page);
  BeginPrinting(ctx);
  const int line = GetLinesHeight(0, 0, 1);
  EndPrinting(ctx);
  const WinRect strip{page.left, page.bottom - line, page.right, page.bottom};
  painter->save();
  painter->setFont(ctx->cellFont());
  painter->drawText(strip.ToPainter(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, total_->text());
  painter->restore();
}
