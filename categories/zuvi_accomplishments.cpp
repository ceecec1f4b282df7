#include "categories/zuvi_accomplishments.h"

namespace {

template <class Areas>
void Collect(const Areas& areas, std::vector<CMustOutcome*>& found) {
  for (const auto& area : areas) {
    for (int c = 0; c < area->GetCount(); ++c) {
      const CMasterCategory& category = *area->GetAt(c);
      for (int m = 0; m < category.GetMustOutcomeCount(); ++m) {
        CMustOutcome* outcome = category.GetMustOutcomeAt(m);
        if (outcome && outcome->accomplished && !outcome->accomplishmentCleared) found.push_back(outcome);
      }
    }
  }
}

}  // namespace

std::vector<CMustOutcome*> ZuviAccomplishments(const CAreaOfManagementList& areas) {
  std::vector<CMustOutcome*> found;
  Collect(areas.personalAreas, found);
  Collect(areas.professionalAreas, found);
  Collect(areas.companyAreas, found);
  return found;
}

void ClearZuviAccomplishments(const CAreaOfManagementList& areas) {
  for (CMustOutcome* outcome : ZuviAccomplishments(areas)) outcome->accomplishmentCleared = true;
}
