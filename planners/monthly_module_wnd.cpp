/*
 * Builds the monthly screen from a grid and two lists, and prints it as two page sections. A
 * second grid pane exists only for the second printed page; it stays hidden but gets every address
 * and font, so it is ready when printing starts. SetView passes the address to the base screen and
 * the four panes and keeps the date, from which the page titles are made. Page counting and
 * printing are left to the section table filled in the constructor.
 */
#include "planners/monthly_module_wnd.h"

#include "planners/month_grid_pane.h"
#include "planners/monthly_lists.h"
#include "platform/date_format.h"

namespace {

constexpr int kMonthMode = 2;
constexpr int kMonthlyPages = 9;
// The page markers: Sunday to Wednesday, then the rest of the week with the lists.
constexpr int kFirstHalf = 8888;
constexpr int kSecondHalf = 9999;
// The space between the grid and the lists, and between the two lists.
constexpr int kGap = 3;

}  // namespace

CMonthlyModuleWnd::CMonthlyModuleWnd(QWidget* parent)
    : CPlannerScreen(kMonthMode, parent),
      grid_(new CMonthGridPane(this)),
      outcomes_(new CMonthOutcomesPane(this)),
      achievements_(new CMonthAchievementsPane(this)),
      printGrid_(new CMonthPrintGridPane(this)) {
  setObjectName(QStringLiteral("content3"));
  grid_->Create(QRect(), this);
  outcomes_->Create(QRect(), this);
  achievements_->Create(QRect(), this);
  // It only prints.
  printGrid_->Create(QRect(), this);
  printGrid_->hide();
  // The title is made by a callback, so it names the month shown when the page is printed, not the
  // one at construction. The first half fills the first string of the pair, the second half the
  // second.
  printing_.AddSection({kFirstHalf, {grid_}, [this] { return std::pair(ShownMonth(), QString()); }});
  printing_.AddSection(
      {kSecondHalf, {printGrid_, outcomes_, achievements_}, [this] { return std::pair(QString(), ShownMonth()); }});
  // The kind refers to its sections by their markers, in printing order.
  printing_.AddKind(kMonthlyPages, {kFirstHalf, kSecondHalf});
}

void CMonthlyModuleWnd::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  grid_->SetView(group, screen, date);
  outcomes_->SetView(group, screen, date);
  achievements_->SetView(group, screen, date);
  printGrid_->SetView(group, screen, date);
  date_ = date;
}

void CMonthlyModuleWnd::SetScreenFont(const QFont& font) {
  grid_->SetFont(font);
  outcomes_->SetFont(font);
  achievements_->SetFont(font);
  printGrid_->SetFont(font);
}

int CMonthlyModuleWnd::GetPageCount(CPrintContext& context) { return printing_.GetPageCount(context); }

void CMonthlyModuleWnd::PrintPage(CPrintContext& context) { printing_.PrintPage(context); }

QString CMonthlyModuleWnd::ShownMonth() const {
  return QString::fromStdString(velm::FormatLocalTime(date_, "%b, %Y"));
}

void CMonthlyModuleWnd::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  const int w = width();
  const int h = height();
  const int top = ContentTop();
  // Dividing first rounds the grid down to a multiple of 3 and leaves the rest to the lists: a
  // width of 1003 gives the grid 750 and the lists 250 after the gap.
  const int gridWidth = w / 4 * 3;
  const int listHeight = (h - top - kGap) / 2;
  grid_->setGeometry(0, top, gridWidth, h - top);
  outcomes_->setGeometry(gridWidth + kGap, top, w - gridWidth - kGap, listHeight);
  // Subtracting what is used gives the lower list the odd pixel: 600 below the top makes 298, a
  // gap of 3, then 299.
  achievements_->setGeometry(gridWidth + kGap, top + listHeight + kGap, w - gridWidth - kGap, h - top - listHeight - kGap);
}
