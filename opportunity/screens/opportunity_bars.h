#pragma once

#include "core/velm_doc.h"
#include "framework/drop_down_button.h"
#include "planners/screens/planner_banner.h"
#include "planners/screens/planner_toolbar.h"

class ScreenContext;

// The five tabs of the Windows of Opportunity in the top bar; the
// Assessment tab stands for the explanation and the four zones.
class CWOPTabBar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CWOPTabBar(ScreenContext& context, QWidget* parent);
};

// Chooses, creates, renames and deletes assessments. It owns the current
// assessment: it keeps it while the group is shown, drops it on leaving the
// group and with the plan it came from, and hands it to the screens.
class CAssessmentButton : public CDropDownButton, public PlanRecordHolder {
  Q_OBJECT

 public:
  CAssessmentButton(ScreenContext& context, QWidget* parent);
  ~CAssessmentButton() override;

  void SetView(int group, int screen, velm::Time date) override;
  velm::PopupMenu BuildMenu() override;
  void OnCommand(int commandId) override;
  void PlanReplaced() override;
  std::int32_t currentId() const { return currentId_; }
  void Refresh();

 private:
  ScreenContext& context_;
  // Kept apart from the context, which ends before this button does.
  CVELMDoc& doc_;
  std::int32_t currentId_ = -1;
};

// The banner: the shown screen's title, the assessment chooser, and NEXT
// and BACK, which step through the explanation and the four zones.
class CWOPBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CWOPBanner(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  CAssessmentButton* chooser() const { return chooser_; }
  CPictureButton* nextButton() const { return next_; }
  CPictureButton* backButton() const { return back_; }
  void OnNext();
  void OnBack();

 private:
  void Step(int from, int to, int target);

  ScreenContext& context_;
  CAssessmentButton* chooser_;
  CPictureButton* next_;
  CPictureButton* back_;
};
