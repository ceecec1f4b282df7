/*
 * Sets up the tab bar and the banner of the opportunity screens. The tables tie each tab and each
 * banner picture to a screen, and the planner base classes are built from them. The banner adds an
 * assessment chooser and the Next and Back buttons, which walk through the consecutive time
 * assessment and zone screens only. Both buttons go through one range-checked step, and their
 * highlight is set from the same range.
 */
#include "opportunity/screens/opportunity_bars.h"

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "framework/screen_context.h"
#include "opportunity/assessment_chooser.h"
#include "opportunity/screens/opportunity_dialogs.h"
#include "opportunity/screens/opportunity_pictures.h"
#include "platform/dates.h"

namespace {

// `through` names the last screen of a tab that stands for a run of screens; 0 means the tab has
// just its own.
CPlannerToolbar::Step Tab(int commandId, int screen, int up, int pressed, int x, int width, int through = 0) {
  return {commandId, screen, up, pressed, "", QRect(x, 1, width, 32), through};
}

// The pictures are registered before the bases load them.
std::vector<CPlannerToolbar::Step> Tabs() {
  RegisterOpportunityPictures();
  // The tabs abut, so each x is the sum of the widths before it: 0, 60, 145, 225, 305. Changing a
  // width means moving every tab after it.
  return {Tab(command::kDesireTab, screen::kDesire, 278, 286, 0, 60),
          Tab(command::kAssessmentTab, screen::kTimeAssessment, 280, 279, 60, 85, screen::kFulfillmentZone),
          Tab(command::kBigPictureTab, screen::kBigPicture, 282, 281, 145, 80),
          Tab(command::kMoreTimeTab, screen::kMoreTime, 284, 283, 225, 80),
          Tab(command::kOptimizationTab, screen::kZoneSummary, 277, 285, 305, 85)};
}

std::vector<CPlannerBanner::ScreenPicture> Pictures() {
  // Registering here as well keeps the banner independent of whether the tab bar was built first.
  RegisterOpportunityPictures();
  return {{screen::kDesire, 276},          {screen::kTimeAssessment, 269}, {screen::kEscapeZone, 270},
          {screen::kMadZone, 271},         {screen::kFrustratedZone, 272}, {screen::kFulfillmentZone, 273},
          {screen::kBigPicture, 274},      {screen::kMoreTime, 275},       {screen::kZoneSummary, 268}};
}

// Relies on the ids from kTimeAssessment to kFulfillmentZone being consecutive, with no other
// screen between them.
bool IsZoneStep(int screen) { return screen >= screen::kTimeAssessment && screen <= screen::kFulfillmentZone; }

}  // namespace

CWOPTabBar::CWOPTabBar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kOpportunity, Tabs(), parent) {}

CWOPBanner::CWOPBanner(ScreenContext& context, QWidget* parent)
    : CPlannerBanner(group::kOpportunity, Pictures(), parent),
      context_(context),
      chooser_(new CAssessmentButton(
          context, group::kOpportunity, velm::AssessmentChooserTexts(),
          [](CVELMDoc& doc) { return AssessmentChooserList(doc); }, this)),
      next_(new CPictureButton(this)),
      back_(new CPictureButton(this)) {
  chooser_->setObjectName(QStringLiteral("assessmentChooser"));
  chooser_->Create({}, QRect(11, 24, 292, 25), this, 0);
  chooser_->LoadBitmap(424);
  next_->Create({}, QRect(400, 24, 62, 26), this, command::kOpportunityNext);
  next_->LoadBitmaps(267, 440);
  next_->setObjectName(QStringLiteral("opportunityNext"));
  back_->Create({}, QRect(468, 24, 64, 26), this, command::kOpportunityBack);
  back_->LoadBitmaps(266, 440);
  back_->setObjectName(QStringLiteral("opportunityBack"));
  connect(next_, &QAbstractButton::clicked, this, &CWOPBanner::OnNext);
  connect(back_, &QAbstractButton::clicked, this, &CWOPBanner::OnBack);
}

void CWOPBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  if (group == group::kOpportunity) {
    // Within the group, each button is highlighted exactly where its click would not move: outside
    // the run of steps, on the last step for Next and on the first for Back. A change to the
    // ranges in OnNext or OnBack must be matched here.
    next_->SetHighlight(!IsZoneStep(screen) || screen == screen::kFulfillmentZone);
    back_->SetHighlight(!IsZoneStep(screen) || screen == screen::kTimeAssessment);
  }
  // Taking the focus ends an edit still open in a screen.
  setFocus(Qt::OtherFocusReason);
  // The chooser gets the address after the focus has moved, so an edit ended by that is finished
  // first.
  chooser_->SetView(group, screen, date);
}

// Moves by `step` if the screen shown lies within `from` and `to`, both included, and otherwise
// does nothing more than take the focus. The focus is taken before leaving so that an open edit
// ends on its own screen. The new screen is opened at today's date.
void CWOPBanner::Step(int from, int to, int step) {
  setFocus(Qt::OtherFocusReason);
  const int shown = shownScreen();
  if (shownGroup() != group::kOpportunity || shown < from || shown > to) return;
  context_.GoTo(group::kOpportunity, shown + step, velm::GetToday());
}

// The range stops one short of the last step: from kFrustratedZone a click leads to
// kFulfillmentZone, and there the next click is ignored.
void CWOPBanner::OnNext() { Step(screen::kTimeAssessment, screen::kFrustratedZone, 1); }

// The mirror of OnNext: starting at kEscapeZone, the lowest screen it can reach is
// kTimeAssessment.
void CWOPBanner::OnBack() { Step(screen::kEscapeZone, screen::kFulfillmentZone, -1); }
