/*
 * Stacks the header pane, the must outcome grid and a total label on one screen, and hands
 * addresses and fonts to the two panes. The label belongs to the screen but is filled by the grid,
 * which gets a pointer to it at construction. Both panes are also the printed sections, header
 * first.
 */
#include "projects/screens/must_outcome_screen.h"

#include <QLabel>
#include <QPainter>

#include "projects/project_print_table.h"
#include "projects/screens/must_outcome_panes.h"

CProjectMustOutcomeScreen::CProjectMustOutcomeScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      header_(new CProjectMustOutcomeHeaderPane(context, this)),
      grid_(new CProjectMustOutcomeGrid(context, this)),
      total_(new QLabel(QStringLiteral("Total Must Time: 0 min"), this)) {
  header_->setObjectName(QStringLiteral("mustOutcomeHeader"));
  grid_->setObjectName(QStringLiteral("mustOutcomeGrid"));
  total_->setObjectName(QStringLiteral("mustOutcomeTotal"));
  header_->Create(QRect(), this);
  grid_->Create(QRect(), this);
  total_->setAlignment(Qt::AlignCenter);
  grid_->SetTotalLabel(total_);
}

void CProjectMustOutcomeScreen::SetView(int group, int screen, velm::Time date) {
  header_->SetView(group, screen, date);
  grid_->SetView(group, screen, date);
}

void CProjectMustOutcomeScreen::SetScreenFont(const QFont& font) {
  header_->SetFont(font);
  grid_->SetFont(font);
}

std::vector<PrintSection> CProjectMustOutcomeScreen::PrintedSections() {
  return {{project_print::kMustOutcomeHeader, {header_}}, {project_print::kMustOutcomeGrid, {grid_}}};
}

void CProjectMustOutcomeScreen::resizeEvent(QResizeEvent*) {
  constexpr int kGap = 3;
  constexpr int kLabelHeight = 14;
  constexpr int kBottomGap = 20;
  const int cx = width();
  const int cy = height();
  header_->setGeometry(0, 0, cx, cy / 3);
  // For a height of 300 the header takes 100, the grid runs from 103 to 283 and the label starts
  // at 286. The 20 taken off is the gap of 3 above the grid, another 3 below it and the label's
  // 14.
  grid_->setGeometry(0, cy / 3 + kGap, cx, cy - cy / 3 - kBottomGap);
  total_->setGeometry(0, cy - kLabelHeight, cx, kLabelHeight);
}

void CProjectMustOutcomeScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
