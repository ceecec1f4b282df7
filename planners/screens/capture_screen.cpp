/*
 * Builds the panes of a Capture screen over one page type, day or week, and places them on screen
 * and on paper. Each pane receives a function that makes its model from the plan, the page and the
 * pane itself. The constructor makes the block outcomes pane before linking the others to it, and
 * resizeEvent later divides the space among the visible panes. The printed section pairs the
 * hidden print pane with the communication list that is also on view.
 */
#include "planners/screens/capture_screen.h"

#include "core/day_plan.h"
#include "core/week_page.h"
#include "framework/screen_context.h"
#include "planners/capture_lists.h"

namespace {

constexpr int kGap = 3;
using velm::PageItemList;

template <class Page>
typename CRecordPane<Page>::MakeModel ListOf(PageItemList::Kind kind) {
  // The kind is captured by value because the pane keeps this function beyond the call to ListOf.
  return [kind](Plan& plan, Page& page, CRecordPane<Page>& pane) {
    return std::make_unique<PageItemList>(plan, page, kind, pane.display(), pane.services());
  };
}

// Hands the pane back so that creating, naming and adding it can be one expression. The prefix
// keeps daily and weekly object names apart.
template <class Page>
CRecordPane<Page>* NamedPane(CRecordPane<Page>* pane, const char* prefix, const char* name) {
  pane->setObjectName(QString::fromLatin1(prefix) + QString::fromLatin1(name));
  return pane;
}

}  // namespace

template <class Page>
CCaptureScreen<Page>::CCaptureScreen(ScreenContext& context, chooser::NavigatorMode mode, CaptureScreenLook look,
                                     QWidget* parent)
    : CPlannerScreen(context, mode, parent), look_(std::move(look)) {
  const std::vector<int> shownOn{look_.screen};
  const char* prefix = look_.namePrefix;
  capture_ = AddPane(
      NamedPane(new CRecordPane<Page>(context, PageItemList::Columns(look_.captureTitle), {SelectionMode::Cells},
                                      shownOn, ListOf<Page>(PageItemList::Kind::Captures)),
                prefix, "CapturePane"));
  // Given no screens to be shown on, unlike the other panes, and hidden below; it is used through
  // PrintedSections.
  print_ = AddPane(NamedPane(new CRecordPane<Page>(context, PageItemList::Columns(look_.captureTitle), {}, {},
                                                   [](Plan& plan, Page& page, CRecordPane<Page>& pane) {
                                                     return std::make_unique<velm::CapturePrint>(
                                                         plan, page, pane.display(), pane.services());
                                                   }),
                             prefix, "CapturePrintPane"));
  outline_ = AddPane(NamedPane(new CRecordPane<Page>(context, velm::ScheduledOutline::Columns(look_.captureTitle),
                                                     {look_.outlineSelection, true, false}, shownOn,
                                                     [](Plan& plan, Page& page, CRecordPane<Page>& pane) {
                                                       return std::make_unique<velm::ScheduledOutline>(
                                                           plan, page, pane.services(), pane.date());
                                                     }),
                               prefix, "OutlinePane"));
  communications_ = AddPane(
      NamedPane(new CRecordPane<Page>(context, PageItemList::Columns(look_.communicationsTitle), {SelectionMode::Cells},
                                      shownOn, ListOf<Page>(PageItemList::Kind::Communications)),
                prefix, "CommunicationsPane"));
  blockOutcomes_ = new CBlockOutcomesPane<Page>(context, shownOn);
  AddPane(NamedPane<Page>(blockOutcomes_, prefix, "BlockOutcomesPane"));
  print_->hide();
  // The layout function holds its own copy of pageHalf, so it does not depend on look_. False puts
  // this pane in the left half, true the communication list in the right.
  print_->SetPrintLayout([pageHalf = look_.pageHalf](CPrintContext& ctx) { return std::vector{pageHalf(ctx, false)}; });
  communications_->SetPrintLayout(
      [pageHalf = look_.pageHalf](CPrintContext& ctx) { return std::vector{pageHalf(ctx, true)}; });
  // Changes made in these panes can alter the open blocks, so each one reports to the pane below.
  // The print pane takes no edits and is left out.
  for (CRecordPane<Page>* pane : {capture_, outline_, communications_}) pane->ShowChangesIn(blockOutcomes_);
}

template <class Page>
void CCaptureScreen<Page>::SetView(int group, int screen, velm::Time date) {
  // Read before the base class switches the view, so the panes come up with the current setting.
  if (screen == look_.screen) context().ReadPalmUser();
  CPlannerScreen::SetView(group, screen, date);
}

template <class Page>
std::vector<PrintSection> CCaptureScreen<Page>::PrintedSections() {
  return {{look_.screen, {print_, communications_}, [this] {
             const QString title = QString::fromLatin1(look_.printTitle);
             // The first of the pair is the left part of the header.
             return look_.titleLeft ? std::pair(title, DateTitle()) : std::pair(DateTitle(), title);
           }}};
}

// The lists share the height above the bottom quarter; the outline takes
// what the communication list leaves.
template <class Page>
void CCaptureScreen<Page>::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int cx = width();
  const int cy = height();
  const int top = ContentTop();
  const int half = (cx - kGap) / 2;
  // With a width of 803, a height of 600 and the top at 40, half is 400, upper is 410 and
  // communications is 212. The outline then starts at 252 with height 195 and ends at 447, level
  // with the captures, leaving the gap of 3 above the bottom pane at 450.
  const int upper = cy - top - cy / 4;
  const int communications = (upper + 15) / 2;
  capture_->setGeometry(0, top, half, upper - kGap);
  communications_->setGeometry(half + kGap, top, half, communications);
  outline_->setGeometry(half + kGap, top + communications, half, upper - communications - kGap);
  blockOutcomes_->setGeometry(0, cy - cy / 4, cx, cy / 4);
}

// The header declares these two extern, so another page type needs a line in both places.
template class CCaptureScreen<CDayPlan>;
template class CCaptureScreen<CWeekPage>;
