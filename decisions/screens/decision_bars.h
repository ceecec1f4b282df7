#pragma once

#include "decisions/decision.h"
#include "framework/drop_down_button.h"
#include "framework/record_chooser_button.h"
#include "planners/screens/planner_banner.h"
#include "planners/screens/planner_toolbar.h"

class ScreenContext;

// The decision maker's step buttons in the top bar, the shown step's
// pressed, and the help button at the bar's right end.
class CDecisionStepBar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CDecisionStepBar(ScreenContext& context, QWidget* parent);

  // Command 1179: "Decision Maker Help".
  void OnHelp();
  CPictureButton* helpButton() const { return help_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CPictureButton* help_;
};

// The pop-up list of the current decision's outcomes, by nick name.
class CDecisionOutcomesButton : public CDropDownButton, public RecordView<CDecision> {
  Q_OBJECT

 public:
  explicit CDecisionOutcomesButton(QWidget* parent);

  void ShowRecord(CDecision* decision, RecordChange) override { decision_ = decision; }
  velm::PopupMenu BuildMenu() override;

 private:
  CDecision* decision_ = nullptr;
};

// Chooses, creates, renames and deletes decisions.
using CDecisionChooserButton = CRecordChooserButton<CDecision>;

// The banner: the shown step's picture, the decision chooser and the
// outcomes button.
class CDecisionMakerBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CDecisionMakerBanner(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  CDecisionChooserButton* chooser() const { return chooser_; }
  CDecisionOutcomesButton* outcomesButton() const { return outcomes_; }

 private:
  CDecisionOutcomesButton* outcomes_;
  CDecisionChooserButton* chooser_;
};
