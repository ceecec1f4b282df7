/*
 * Binds one of a month's two lists to an editable pane and places it in the right-hand quarter of
 * the printed page. Each monthly address replaces the model with a new one over that month's
 * record, and an address of another group takes the model away.
 */
#include "planners/screens/month_list_pane.h"

#include "core/velm_doc.h"
#include "framework/print_context.h"
#include "framework/screen_context.h"

namespace {

std::vector<WinRect> RightQuarter(CPrintContext& ctx, velm::MonthList::Kind kind) {
  WinRect page;
  ctx.GetPageRect(&page);
  // Multiplied before dividing, to lose less to rounding: a width of 1000 puts the left edge at
  // 750. Both lists use the same middle, so they meet without overlapping.
  const int left = page.left + page.Width() * 3 / 4;
  const int middle = page.top + page.Height() / 2;
  if (kind == velm::MonthList::Kind::Outcomes) return {WinRect{left, page.top, page.right, middle}};
  return {WinRect{left, middle, page.right, page.bottom}};
}

}  // namespace

CMonthListPane::CMonthListPane(ScreenContext& context, velm::MonthList::Kind kind, QWidget* parent)
    : CModelPane(context, velm::MonthList::Columns(kind), {}, parent), kind_(kind) {
  setObjectName(kind == velm::MonthList::Kind::Outcomes ? QStringLiteral("monthOutcomes")
                                                        : QStringLiteral("monthAchievements"));
  // The layout callback captures the kind by value and does not depend on the pane.
  SetPrintLayout([kind](CPrintContext& ctx) { return RightQuarter(ctx, kind); });
}

void CMonthListPane::SetView(int group, int, velm::Time date) {
  if (group != group::kMonthly) {
    // Drops the model, so that no list stays tied to a month that is no longer shown.
    Bind(nullptr);
    return;
  }
  CVELMDoc& doc = context().Document();
  Bind(std::make_unique<velm::MonthList>(doc.GetActionStore(), doc.GetMonthStore().FindOrCreateMonth(date), kind_));
  Renew();
}

void CMonthListPane::PrintPage(CPrintContext* ctx) {
  // Panes of one section can differ in length: if this list has one page and the other three, it
  // stays blank on pages 2 and 3.
  if (ctx->GetPageInSection() <= GetPageCount()) CModelPane::PrintPage(ctx);
}
