/*
 * Lays out a plan grid with two total labels along the bottom edge and connects them. The
 * constructor creates the grid and both labels, then hands the labels to the grid, which fills in
 * their text from then on. The Grid type must therefore offer SetTotalLabels and a constructor
 * taking the context and a parent.
 */
#pragma once

#include <QLabel>

#include "framework/screen_context.h"
#include "planners/screens/planner_screen.h"

// A Create screen, daily or weekly: the navigator, the Master Plan grid and,
// under it, the estimated and must time of the page's actions. It prints
// the grid under "Master Plan".
template <class Grid>
class CCreateScreen : public CPlannerScreen {
 public:
  std::vector<PrintSection> PrintedSections() override {
    // The title is a callback, so DateTitle() is read when the heading is wanted and not when the
    // section list is built.
    return {{screen_, {grid_}, [this] { return std::pair(QStringLiteral("Master Plan"), DateTitle()); }}};
  }
  Grid* grid() const { return grid_; }
  QLabel* estimatedLabel() const { return estimated_; }
  QLabel* mustLabel() const { return must_; }

 protected:
  CCreateScreen(ScreenContext& context, chooser::NavigatorMode mode, int screen, QWidget* parent)
      : CPlannerScreen(context, mode, parent),
        screen_(screen),
        grid_(AddPane(new Grid(context, this))),
        estimated_(TotalLabel("Total Est. Time: 0 min", "estimatedTime")),
        must_(TotalLabel("Total Must Time: 0 min", "mustTime")) {
    // Done in the body, once the grid and both labels exist.
    grid_->SetTotalLabels(estimated_, must_);
  }
  void resizeEvent(QResizeEvent* event) override {
    constexpr int kLabelHeight = 14;
    constexpr int kBottomGap = 17;
    CPlannerScreen::resizeEvent(event);
    // For a height of 600 and a content top of 50, the grid is 533 high and ends at 583. The
    // labels start at 586, which leaves 3 pixels between them.
    grid_->setGeometry(0, ContentTop(), width(), height() - ContentTop() - kBottomGap);
    const int top = height() - kLabelHeight;
    estimated_->setGeometry(0, top, width() / 2, kLabelHeight);
    must_->setGeometry(width() / 2, top, width() / 2, kLabelHeight);
  }

 private:
  // The label is a child of the screen, which deletes it.
  QLabel* TotalLabel(const char* text, const char* name) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
  }

  int screen_;
  Grid* grid_;
  QLabel* estimated_;
  QLabel* must_;
};
