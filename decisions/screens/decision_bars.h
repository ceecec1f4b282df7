#pragma once

#include "core/velm_doc.h"
#include "framework/drop_down_button.h"
#include "planners/screens/planner_banner.h"
#include "planners/screens/planner_toolbar.h"

class CDecision;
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
class CDecisionOutcomesButton : public CDropDownButton {
  Q_OBJECT

 public:
  explicit CDecisionOutcomesButton(QWidget* parent);

  void SetDecision(CDecision* decision) { decision_ = decision; }
  velm::PopupMenu BuildMenu() override;

 private:
  CDecision* decision_ = nullptr;
};

// Chooses, creates, renames and deletes decisions. It owns the current
// decision: it checks it on every address of the group, drops it on leaving
// the group and with the plan it came from, and hands it to the steps and
// the outcomes button.
class CDecisionChooserButton : public CDropDownButton, public PlanRecordHolder {
  Q_OBJECT

 public:
  CDecisionChooserButton(ScreenContext& context, CDecisionOutcomesButton& outcomes, QWidget* parent);
  ~CDecisionChooserButton() override;

  void SetView(int group, int screen, velm::Time date) override;
  velm::PopupMenu BuildMenu() override;
  void OnCommand(int commandId) override;
  void PlanReplaced() override;
  std::int32_t currentId() const { return currentId_; }

 private:
  void ApplyCurrentDecision();

  ScreenContext& context_;
  // Kept apart from the context, which ends before this button does.
  CVELMDoc& doc_;
  CDecisionOutcomesButton& outcomes_;
  std::int32_t currentId_ = -1;
};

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
