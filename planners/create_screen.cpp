/*
 * Sets a Create grid between the navigator and two total labels. The labels are made first and
 * handed to the grid, which from then on writes the totals into them; page and font changes are
 * passed on to the grid.
 */
#include "planners/create_screen.h"

#include <QLabel>

#include "planners/create_grid.h"

namespace {

constexpr int kLabelHeight = 14;
constexpr int kBottomGap = 17;

QLabel* TotalLabel(QWidget* parent, const char* text, const char* name) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

CCreateScreen::CCreateScreen(int navigatorMode, CCreateGrid* grid, QWidget* parent)
    : CPlannerScreen(navigatorMode, parent),
      grid_(grid),
      estimated_(TotalLabel(this, "Total Est. Time: 0 min", "estimatedTime")),
      must_(TotalLabel(this, "Total Must Time: 0 min", "mustTime")) {
  grid_->setParent(this);
  grid_->Create(QRect(), this);
  grid_->SetTotalLabels(estimated_, must_);
}

void CCreateScreen::SetView(int group, int screen, velm::Time date) {
  CPlannerScreen::SetView(group, screen, date);
  grid_->SetView(group, screen, date);
}

void CCreateScreen::SetScreenFont(const QFont& font) { grid_->SetFont(font); }

void CCreateScreen::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  // The grid stops 17 above the bottom and the labels are 14 high, which leaves 3 between them: at
  // a height of 500 the grid ends at 483 and the labels start at 486.
  grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop() - kBottomGap);
  const int top = height() - kLabelHeight;
  estimated_->setGeometry(0, top, width() / 2, kLabelHeight);
  must_->setGeometry(width() / 2, top, width() / 2, kLabelHeight);
}
