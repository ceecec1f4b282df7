/*
 * Binds a pane to the day plan or week page that an address names. SetView picks the page through
 * the PageOf specialization for the page type, has make_ build a model over it, and lays the pane
 * out only on the screens in shownOn_. A later change to the page reaches the follower panes
 * through OnPageChanged.
 */
#include "planners/screens/page_pane.h"

#include <algorithm>

#include "core/velm_doc.h"
#include "framework/screen_context.h"

namespace {

// Where each kind of page shows and how the document finds it.
template <class Page>
struct PageOf;

template <>
struct PageOf<CDayPlan> {
  static constexpr int kGroup = group::kDaily;
  static CDayPlan& Find(CVELMDoc& doc, velm::Time date, bool indexed) {
    CDayPlanList& days = doc.GetDayPlanList();
    return indexed ? days.IndexedDay(date, doc.plan()) : days.FindOrCreateDay(date);
  }
};

template <>
struct PageOf<CWeekPage> {
  static constexpr int kGroup = group::kWeekly;
  static CWeekPage& Find(CVELMDoc& doc, velm::Time date, bool indexed) {
    CWeekList& weeks = doc.GetWeekList();
    return indexed ? weeks.IndexedWeek(date, doc.plan()) : weeks.FindOrCreateWeek(date);
  }
};

}  // namespace

template <class Page>
CPagePane<Page>::CPagePane(ScreenContext& context, std::vector<velm::GridColumn> columns, PaneOptions options,
                           std::vector<int> shownOn, MakeModel make, QWidget* parent)
    : CModelPane(context, std::move(columns), options, parent),
      shownOn_(std::move(shownOn)),
      make_(std::move(make)),
      services_(context),
      display_{context.Document().showNickNames} {}

template <class Page>
void CPagePane<Page>::SetView(int group, int screen, velm::Time date) {
  date_ = date;
  CVELMDoc& doc = context().Document();
  page_ = group == PageOf<Page>::kGroup ? &PageOf<Page>::Find(doc, date, IndexesPage(screen)) : nullptr;
  // The model is bound on each screen of the group, even one not in shownOn_; another group's
  // address binds null instead.
  Bind(page_ ? make_(doc.plan(), *page_, *this) : nullptr);
  if (!page_ || std::find(shownOn_.begin(), shownOn_.end(), screen) == shownOn_.end()) return;
  BeforeShown();
  Renew();
}

template <class Page>
void CPagePane<Page>::OnPageChanged() {
  for (CModelPane* pane : followers_) pane->Renew();
}

// The member definitions live here, so a further page type needs its own PageOf and a line like
// these to link.
template class CPagePane<CDayPlan>;
template class CPagePane<CWeekPage>;
