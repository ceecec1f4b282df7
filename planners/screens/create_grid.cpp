/*
 * Keeps the time totals of a plan grid in step with what the grid shows, on screen and in print.
 * The factory passed to the constructor builds the plan; the pane owns it while this class only
 * points at it, so everything here asks MasterPlan() first and copes with null. Renewing the grid
 * or changing its page writes the totals into two labels, which SetTotalLabels has to supply
 * beforehand. Printing reads its text back from those same labels.
 */
#include "planners/screens/create_grid.h"

#include <QLabel>
#include <QPainter>

#include "core/day_plan.h"
#include "core/week_page.h"
#include "core/velm_block.h"
#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"
#include "projects/screens/project_pane.h"

namespace {
// Subtracted to move down, as y falls towards the foot of the printed page: a frame bottom of
// -1000 puts the totals' top at -1020.
constexpr int kTotalsBelowFrame = 20;
const QColor kStripShade(200, 200, 200);
}  // namespace

template <class Pane>
CCreateGrid<Pane>::CCreateGrid(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen,
                               bool shadedStrip, MakePlan make, QWidget* parent)
    : Pane(
          context, std::move(columns), {}, {screen},
          [this, make = std::move(make)](Plan& plan, typename Pane::Shown& record, Pane& pane) {
            auto model = make(plan, record, pane);
            // Keeps a plain pointer before ownership passes to the pane. The factory must not run
            // inside Pane's constructor: plan_'s own initializer runs after that and would set it
            // back to null.
            plan_ = model.get();
            return std::unique_ptr<velm::GridModel>(std::move(model));
          },
          parent),
      shadedStrip_(shadedStrip) {}

template <class Pane>
void CCreateGrid<Pane>::SetTotalLabels(QLabel* estimated, QLabel* must) {
  estimated_ = estimated;
  must_ = must;
}

template <class Pane>
void CCreateGrid<Pane>::BeforeShown() {
  this->context().ReadPalmUser();
}

template <class Pane>
void CCreateGrid<Pane>::Renew() {
  // The pane goes first, so that the totals are read from the plan it ends up with.
  Pane::Renew();
  ShowTotals();
}

template <class Pane>
void CCreateGrid<Pane>::OnPageChanged() {
  ShowTotals();
  Pane::OnPageChanged();
}

template <class Pane>
void CCreateGrid<Pane>::ShowTotals() {
  const velm::MasterPlan* plan = MasterPlan();
  // Without labels there is nowhere to write. Only the first is tested, so both must be handed
  // over together.
  if (!plan || !estimated_) return;
  const velm::MasterPlan::Totals totals = plan->PageTotals();
  estimated_->setText(QString::fromStdString(velm::EstimatedTimeText(totals)));
  must_->setText(QString::fromStdString(velm::MustTimeText(totals)));
}

template <class Pane>
void CCreateGrid<Pane>::DrawSectionFooter(int s, QPainter& painter, const QRectF& rect) {
  const velm::MasterPlan* plan = MasterPlan();
  // A missing plan still gets its footer, drawn from default totals.
  const velm::MasterPlan::Totals totals = plan ? plan->BlockTotals(s) : velm::MasterPlan::Totals{};
  painter.save();
  painter.fillRect(rect, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(velm::TotalsLine(totals)));
  painter.restore();
}

template <class Pane>
void CCreateGrid<Pane>::RevealFlaggedBlocks() {
  const velm::MasterPlan* plan = MasterPlan();
  if (!plan) return;
  for (int s = 0; s < plan->SectionCount(true); ++s) {
    CVELMBlock* block = plan->Block(s);
    if (!block || !block->reveal) continue;
    // Cleared before scrolling, so a later call does not pull the grid back to this block. With
    // several flagged, the last in section order is scrolled to last.
    block->reveal = false;
    this->GetGrid()->EnsureObjectVisible(block);
  }
}

template <class Pane>
void CCreateGrid<Pane>::FindItem(int* s, int* c, int* i, const void* object) {
  const velm::MasterPlan* plan = MasterPlan();
  if (!plan) return;
  // The cast is unchecked: object must point to a CVELMBlock. With no plan, or a block outside it,
  // the three outputs keep the values the caller gave them.
  const int section = plan->SectionOf(*static_cast<const CVELMBlock*>(object));
  if (section < 0) return;
  *s = section;
  *c = this->ColumnOf(static_cast<int>(velm::PlanColumn::Outcome));
  *i = 0;
}

// The columns, then the totals on the page's last line.
template <class Pane>
void CCreateGrid<Pane>::PrintPage(CPrintContext* ctx) {
  Pane::PrintPage(ctx);
  // Refreshes the labels, because their text is what gets printed below.
  ShowTotals();
  QPainter* painter = ctx->GetPainter();
  if (!painter || this->printRects().empty() || !estimated_) return;
  WinRect whole;
  ctx->GetPageRect(&whole);
  // The line height is measured between BeginPrinting and EndPrinting to get the printed height,
  // not the one on screen.
  this->BeginPrinting(ctx);
  const int line = this->GetLinesHeight(0, 0, 1);
  this->EndPrinting(ctx);
  // Below the frame's bottom line, not on it.
  const int top = this->printRects().front().bottom - kTotalsBelowFrame;
  const int middle = (whole.left + whole.right) / 2;
  painter->save();
  painter->setFont(ctx->cellFont());
  const auto half = [&](int left, int right, const QString& text) {
    const WinRect strip{left, top, right, top + line};
    // The shade goes down before the text, which it would otherwise cover, and stays one unit
    // inside the left and right edges, so the two halves do not touch.
    if (shadedStrip_) painter->fillRect(WinRect{left + 1, top - 1, right - 1, top + line + 1}.ToPainter(), kStripShade);
    painter->drawText(strip.ToPainter(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
  };
  half(whole.left, middle, estimated_->text());
  half(middle, whole.right, must_->text());
  painter->restore();
}

// The member bodies exist only in this file, so a further pane type needs its own line here to
// link.
template class CCreateGrid<CDayPane>;
template class CCreateGrid<CWeekPane>;
template class CCreateGrid<CProjectPane>;
