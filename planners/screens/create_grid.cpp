#include "planners/screens/create_grid.h"

#include <QLabel>
#include <QPainter>

#include "core/day_plan.h"
#include "core/week_page.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"

namespace {
constexpr int kTotalsBelowFrame = 20;
const QColor kStripShade(200, 200, 200);
}  // namespace

template <class Page>
CCreateGrid<Page>::CCreateGrid(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen,
                               bool shadedStrip, MakePlan make, QWidget* parent)
    : CPagePane<Page>(
          context, std::move(columns), {}, {screen},
          [this, make = std::move(make)](Plan& plan, Page& page, CPagePane<Page>& pane) {
            auto model = make(plan, page, pane);
            plan_ = model.get();
            return std::unique_ptr<velm::GridModel>(std::move(model));
          },
          parent),
      shadedStrip_(shadedStrip) {}

template <class Page>
void CCreateGrid<Page>::SetTotalLabels(QLabel* estimated, QLabel* must) {
  estimated_ = estimated;
  must_ = must;
}

template <class Page>
void CCreateGrid<Page>::BeforeShown() {
  this->context().ReadPalmUser();
}

template <class Page>
void CCreateGrid<Page>::Renew() {
  CPagePane<Page>::Renew();
  ShowTotals();
}

template <class Page>
void CCreateGrid<Page>::OnPageChanged() {
  ShowTotals();
  CPagePane<Page>::OnPageChanged();
}

template <class Page>
void CCreateGrid<Page>::ShowTotals() {
  const velm::MasterPlan* plan = MasterPlan();
  if (!plan || !estimated_) return;
  const velm::MasterPlan::Totals totals = plan->PageTotals();
  estimated_->setText(QString::fromStdString(velm::MasterPlan::EstimatedText(totals)));
  must_->setText(QString::fromStdString(velm::MasterPlan::MustText(totals)));
}

template <class Page>
void CCreateGrid<Page>::DrawSectionFooter(int s, QPainter& painter, const QRectF& rect) {
  const velm::MasterPlan* plan = MasterPlan();
  const velm::MasterPlan::Totals totals = plan ? plan->BlockTotals(s) : velm::MasterPlan::Totals{};
  painter.save();
  painter.fillRect(rect, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(velm::MasterPlan::TotalsText(totals)));
  painter.restore();
}

// The columns, then the totals on the page's last line.
template <class Page>
void CCreateGrid<Page>::PrintPage(CPrintContext* ctx) {
  CPagePane<Page>::PrintPage(ctx);
  ShowTotals();
  QPainter* painter = ctx->GetPainter();
  if (!painter || this->printRects().empty() || !estimated_) return;
  WinRect whole;
  ctx->GetPageRect(&whole);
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
    if (shadedStrip_) painter->fillRect(WinRect{left + 1, top - 1, right - 1, top + line + 1}.ToPainter(), kStripShade);
    painter->drawText(strip.ToPainter(), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
  };
  half(whole.left, middle, estimated_->text());
  half(middle, whole.right, must_->text());
  painter->restore();
}

template class CCreateGrid<CDayPlan>;
template class CCreateGrid<CWeekPage>;
