/*
 * Builds the top bar's step buttons and the banner under which the decision maker's steps are
 * shown. Both classes hand their base a table that ties screens to picture numbers, and building
 * either table registers the pictures first. The child buttons are created in the constructor
 * bodies, after the bases, so their pictures are registered by then too.
 */
#include "decisions/screens/decision_bars.h"

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "decisions/decision_chooser.h"
#include "decisions/screens/decision_dialogs.h"
#include "decisions/screens/decision_pictures.h"
#include "framework/picture_button.h"
#include "framework/screen_context.h"

namespace {

// Equals the width at which the help picture is drawn, so the two have to change together.
constexpr int kHelpWidth = 60;

// The released picture comes before the pressed one, and all steps share the top offset of 1 and
// the height of 32.
CPlannerToolbar::Step Step(int commandId, int screen, int up, int pressed, int x, int width) {
  return {commandId, screen, up, pressed, "", QRect(x, 1, width, 32)};
}

// The pictures are registered before the bases load them.
std::vector<CPlannerToolbar::Step> Steps() {
  RegisterDecisionPictures();
  // Each x is the previous x plus the previous width: 120 + 85 = 205, 205 + 85 = 290, and the row
  // ends at 375 + 60 = 435. Widening one step shifts all that follow, and its picture's width has
  // to follow as well.
  return {Step(command::kDecisionOutcomesStep, screen::kDecisionOutcomes, 295, 371, 0, 60),
          Step(command::kDecisionOptionsStep, screen::kDecisionOptions, 297, 296, 60, 60),
          Step(command::kDecisionConsequencesStep, screen::kDecisionConsequences, 299, 298, 120, 85),
          Step(command::kDecisionEvaluateStep, screen::kDecisionEvaluate, 305, 329, 205, 85),
          Step(command::kDecisionMitigateStep, screen::kDecisionMitigate, 369, 368, 290, 85),
          Step(command::kDecisionResolveStep, screen::kDecisionResolve, 294, 370, 375, 60)};
}

std::vector<CPlannerBanner::ScreenPicture> Pictures() {
  RegisterDecisionPictures();
  return {{screen::kDecisionOutcomes, 292}, {screen::kDecisionOptions, 288}, {screen::kDecisionConsequences, 289},
          {screen::kDecisionEvaluate, 290},  {screen::kDecisionMitigate, 291}, {screen::kDecisionResolve, 287}};
}

}  // namespace

CDecisionStepBar::CDecisionStepBar(ScreenContext& context, QWidget* parent)
    : CPlannerToolbar(context, group::kDecisionMaker, Steps(), parent), help_(new CPictureButton(this)) {
  // The rectangle is empty because the place depends on the bar's width; resizeEvent sets it.
  help_->Create({}, QRect(), this, command::kDecisionMakerHelp);
  help_->LoadBitmaps(413, 412);
  help_->setObjectName(QStringLiteral("decisionMakerHelp"));
  connect(help_, &QAbstractButton::clicked, this, &CDecisionStepBar::OnHelp);
}

void CDecisionStepBar::OnHelp() { ShowDecisionHelp(this, DecisionHelp::MakerHelp); }

void CDecisionStepBar::resizeEvent(QResizeEvent* event) {
  CPlannerToolbar::resizeEvent(event);
  // Keeps the button at the right edge: in a bar 800 wide it starts at 740.
  help_->setGeometry(width() - kHelpWidth, 1, kHelpWidth, 32);
}

CDecisionOutcomesButton::CDecisionOutcomesButton(QWidget* parent) : CDropDownButton(parent) {
  setObjectName(QStringLiteral("decisionOutcomesButton"));
}

// Uses the decision last given to ShowRecord, which is null until the first one arrives. The
// button does not own it.
velm::PopupMenu CDecisionOutcomesButton::BuildMenu() { return velm::BuildDecisionOutcomesMenu(decision_); }

CDecisionMakerBanner::CDecisionMakerBanner(ScreenContext& context, QWidget* parent)
    : CPlannerBanner(group::kDecisionMaker, Pictures(), parent),
      outcomes_(new CDecisionOutcomesButton(this)),
      chooser_(new CDecisionChooserButton(
          context, group::kDecisionMaker, velm::DecisionChooserTexts(),
          [](CVELMDoc& doc) { return DecisionChooserList(doc); }, this)) {
  chooser_->setObjectName(QStringLiteral("decisionChooser"));
  // The size has to match the face drawn for picture 424, 292 by 25, just as the outcomes button
  // below matches picture 293 at 112 by 25.
  chooser_->Create({}, QRect(11, 24, 292, 25), this, 0);
  chooser_->LoadBitmap(424);
  outcomes_->Create({}, QRect(457, 24, 112, 25), this, command::kDecisionOutcomesButton);
  outcomes_->LoadBitmap(293);
}

void CDecisionMakerBanner::SetView(int group, int screen, velm::Time date) {
  // The base handles its own view first; the two buttons are then told separately, so a further
  // button in the banner needs its own call here.
  CPlannerBanner::SetView(group, screen, date);
  chooser_->SetView(group, screen, date);
  outcomes_->SetView(group, screen, date);
}
