#include "categories/zuvi_accomplishments.h"

namespace {

void CollectUncleared(const std::vector<std::unique_ptr<CMustOutcome>>& outcomes, std::vector<CMustOutcome*>& found) {
  for (const auto& outcome : outcomes) {
    if (outcome->accomplished && !outcome->accomplishmentCleared) found.push_back(outcome.get());
  }
}

// Within a category its unassigned must outcomes come first, then each key
// result area's. No tab lists those of a key result area once they are
// sent, so this is the one place that shows and clears them.
template <class Areas>
void Collect(const Areas& areas, std::vector<CMustOutcome*>& found) {
  for (const auto& area : areas) {
    for (int c = 0; c < area->GetCount(); ++c) {
      const CMasterCategory& category = *area->GetAt(c);
      CollectUncleared(category.mustOutcomes, found);
      for (const auto& kra : category.kras) CollectUncleared(kra->mustOutcomes, found);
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
