/*
 * Shares among the dated screens the navigator, the list of panes and the page title. SetView
 * hands an address to the navigator and then to the model panes, and keeps the date for DateTitle.
 * Subclasses add panes through AddPane, where the pane's type picks the AddPaneToTell overload.
 */
#include "planners/screens/planner_screen.h"

#include <QPainter>

#include "framework/date_navigator.h"
#include "framework/model_pane.h"
#include "framework/screen_context.h"
#include "platform/date_format.h"

namespace {
constexpr int kGapUnderNavigator = 3;
}  // namespace

CPlannerScreen::CPlannerScreen(ScreenContext& context, chooser::NavigatorMode mode, QWidget* parent)
    : QWidget(parent), context_(context), mode_(mode), navigator_(new CDateNavigator(context, this)) {
  navigator_->Create(mode, QRect(), this);
}

void CPlannerScreen::SetView(int group, int screen, velm::Time date) {
  navigator_->SetView(group, screen, date);
  date_ = date;
  for (CModelPane* pane : modelPanes_) pane->SetView(group, screen, date);
}

void CPlannerScreen::SetScreenFont(const QFont& font) {
  for (CPlannerPane* pane : panes_) pane->SetFont(font);
}

// In both lists: a model pane takes addresses and the font.
void CPlannerScreen::AddPaneToTell(CModelPane* pane) {
  modelPanes_.push_back(pane);
  panes_.push_back(pane);
}

void CPlannerScreen::AddPaneToTell(CPlannerPane* pane) { panes_.push_back(pane); }

int CPlannerScreen::ContentTop() const { return navigator_->GetBarHeight() + kGapUnderNavigator; }

QString CPlannerScreen::DateTitle() const {
  switch (mode_) {
    case chooser::NavigatorMode::Day:
      return QString::fromStdString(velm::FormatLocalTime(date_, "%a, %b %d, %Y"));
    case chooser::NavigatorMode::Week:
      // Titled by the week's key, not by the shown date itself.
      return QString::fromStdString(velm::FormatLocalTime(velm::WeekKey(date_), "Week of %b %d, %Y"));
    case chooser::NavigatorMode::Month:
      // Month mode leaves the switch for the title below, which also gives the function a return
      // on every path.
      break;
  }
  return QString::fromStdString(velm::FormatLocalTime(date_, "%b, %Y"));
}

void CPlannerScreen::resizeEvent(QResizeEvent*) { navigator_->setGeometry(0, 0, width(), navigator_->GetBarHeight()); }

void CPlannerScreen::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), palette().color(QPalette::Button)); }
