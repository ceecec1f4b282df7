#include "categories/screens/improvement_screen.h"

#include "categories/screens/overview_grid.h"

CImprovementScreen::CImprovementScreen(ScreenContext& context, QWidget* parent)
    : CZuviScreen(context, parent), overviewGrid_(new CImprovementOverviewGrid(context, this)) {}

void CImprovementScreen::ShowCurrentArea(int screen) {
  if (screen == screen::kZuviProfessional) {
    kind_ = kProfessionalArea;
    SetArea(areas().FindProfessional(areas().GetCurrentProfessionalId()));
  } else if (screen == screen::kZuviCompany) {
    kind_ = kCompanyArea;
    SetArea(areas().FindCompany(areas().GetCurrentCompanyId()));
  }
}

void CImprovementScreen::SetArea(CImprovementArea* area) { areaId_ = area ? area->id : -1; }

CImprovementArea* CImprovementScreen::area() const {
  return kind_ == kCompanyArea ? areas().FindCompany(areaId_) : areas().FindProfessional(areaId_);
}
