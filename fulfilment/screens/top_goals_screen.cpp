/*
 * Puts the goals list above the statement that gives the reasons for them, and prints the two as
 * separate sections. The list works on a TopGoals model that is made anew on each entry to this
 * screen. The statement is a pane like those of the other Driving Force screens.
 */
#include "fulfilment/screens/top_goals_screen.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "fulfilment/top_goals.h"

namespace {

const StatementPaneEntry kWhy{Statement::GoalsWhy, "Why will I achieve these goals?", "goalsWhyPane", 61,
                             "Driving Force - Top 12 Goals Why?"};

constexpr int kGap = 3;

}  // namespace

CTopGoalsPane::CTopGoalsPane(ScreenContext& context, QWidget* parent)
    : CModelPane(context, TopGoals::Columns(), PaneOptions{}, parent) {}

void CTopGoalsPane::SetView(int group, int screen, velm::Time) {
  if (group == group::kDrivingForce && screen == screen::kTopTwelveGoals) {
    // The model holds only a reference to the document, so replacing it loses nothing. For another
    // group or screen the old model stays bound.
    Bind(std::make_unique<TopGoals>(context().Document()));
    Renew();
  }
}

CTopGoalsScreen::CTopGoalsScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      goals_(new CTopGoalsPane(context, this)),
      why_(MakeStatementPane(context, kWhy, screen::kTopTwelveGoals, this)) {
  goals_->Create(QRect(), this);
  goals_->setObjectName(QStringLiteral("topGoalsPane"));
}

void CTopGoalsScreen::SetView(int group, int screen, velm::Time date) {
  goals_->SetView(group, screen, date);
  why_->SetView(group, screen, date);
}

std::vector<PrintSection> CTopGoalsScreen::PrintedSections() {
  return {TitledSection(60, {goals_}, QStringLiteral("Driving Force - Top 12 Goals")),
          StatementPrintSection(kWhy, why_)};
}

void CTopGoalsScreen::resizeEvent(QResizeEvent*) {
  const int cy = height();
  // The statement gets 35 per cent, rounded down: at a height of 610 that is 213, so the list is
  // 394 high and the statement starts at 397.
  const int why = static_cast<int>(0.35 * cy);
  goals_->setGeometry(0, 0, width(), cy - why - kGap);
  why_->setGeometry(0, cy - why, width(), why - kGap);
}
