#pragma once

#include "framework/record_chooser_button.h"
#include "opportunity/assessment.h"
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

// Chooses, creates, renames and deletes assessments.
using CAssessmentButton = CRecordChooserButton<CAssessment>;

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
