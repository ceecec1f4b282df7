/*
 * Puts a month grid beside its two lists, and adds a second, hidden grid that exists only for
 * paper. Printing makes two sections: the visible grid alone, then the hidden grid together with
 * both lists. Both grids must be given the same date, or the two printed halves would show
 * different months.
 */
#include "planners/screens/monthly_screen.h"

#include "planners/screens/month_grid_pane.h"
#include "planners/screens/month_list_pane.h"

namespace {

// The page markers: Sunday to Wednesday, then the rest of the week with the lists.
constexpr int kFirstHalf = 8888;
constexpr int kSecondHalf = 9999;
constexpr int kGap = 3;

}  // namespace

CMonthlyScreen::CMonthlyScreen(ScreenContext& context, QWidget* parent)
    : CPlannerScreen(context, chooser::NavigatorMode::Month, parent),
      grid_(AddPane(new CMonthGridPane(context))),
      outcomes_(AddPane(new CMonthListPane(context, velm::MonthList::Kind::Outcomes))),
      achievements_(AddPane(new CMonthListPane(context, velm::MonthList::Kind::Achievements))),
      printGrid_(AddPane(new CMonthPrintGridPane(context))) {
  // It only prints.
  printGrid_->hide();
}

void CMonthlyScreen::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  // The grids' SetView is not an override, so they are called by hand here, the hidden one
  // included.
  grid_->SetView(group, screen, date);
  printGrid_->SetView(group, screen, date);
}

std::vector<PrintSection> CMonthlyScreen::PrintedSections() {
  // The date title is the first of the pair on one section and the second on the other, with an
  // empty string opposite.
  return {{kFirstHalf, {grid_}, [this] { return std::pair(DateTitle(), QString()); }},
          {kSecondHalf, {printGrid_, outcomes_, achievements_}, [this] { return std::pair(QString(), DateTitle()); }}};
}

void CMonthlyScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int w = width();
  const int h = height();
  const int top = ContentTop();
  // Divided first, so the grid's width is a multiple of 3: a width of 803 gives 200 x 3 = 600, and
  // the lists take the 200 left after the gap.
  const int gridWidth = w / 4 * 3;
  const int listHeight = (h - top - kGap) / 2;
  grid_->setGeometry(0, top, gridWidth, h - top);
  outcomes_->setGeometry(gridWidth + kGap, top, w - gridWidth - kGap, listHeight);
  // Takes what remains, so an odd pixel ends up here: for a height of 604 and a top of 50, the
  // upper list is 275 high and this one 276.
  achievements_->setGeometry(gridWidth + kGap, top + listHeight + kGap, w - gridWidth - kGap,
                             h - top - listHeight - kGap);
}
