/*
 * Binds the generic record pane to the block outcomes model for the day and week pages, refreshing
 * the page's index before each renewal.
 */
#include "planners/screens/block_outcomes_pane.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "planners/capture_lists.h"

template <class Page>
CBlockOutcomesPane<Page>::CBlockOutcomesPane(ScreenContext& context, std::vector<int> shownOn, QWidget* parent)
    : CRecordPane<Page>(
          context, velm::BlockOutcomes::Columns(), {}, std::move(shownOn),
          [](Plan&, Page& page, CRecordPane<Page>& pane) {
            return std::make_unique<velm::BlockOutcomes>(page, pane.display());
          },
          parent) {}

template <class Page>
void CBlockOutcomesPane<Page>::Renew() {
  // Must come before the base Renew, which would otherwise work from the old index. Without a
  // record there is nothing to rebuild.
  if (Page* page = this->record()) page->RebuildIndex(this->context().Document().plan());
  CRecordPane<Page>::Renew();
}

template class CBlockOutcomesPane<CDayPlan>;
template class CBlockOutcomesPane<CWeekPage>;
