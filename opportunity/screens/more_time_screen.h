#pragma once

#include <array>

#include "opportunity/assessment.h"
#include "opportunity/screens/assessment_screens.h"

// 1109: each zone's activities with their weekly hours, NET time marked in
// the Fulfillment zone, and the hours the week has left. Print Screen
// prints the four lists, each under its own title.
class CMoreTimeScreen : public CAssessmentScreen {
  Q_OBJECT

 public:
  CMoreTimeScreen(ScreenContext& context, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;
  CAssessmentPane* zoneList(int zone) const { return lists_[static_cast<std::size_t>(zone)]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CFixedTextPane* intro_;
  std::array<CAssessmentPane*, kZoneCount> lists_{};
  CAssessmentPane* available_;
};
