/*
 * Maps an option's flat AOS row number to a downside and a position among its mitigations, by
 * taking each downside's row count off the number in turn.
 */
#include "decisions/aos_rows.h"

#include <numeric>

#include "decisions/decision.h"

namespace velm::decision_steps {

CMitigation* AosRow::Mitigation() const { return downside ? downside->GetMitigation(position) : nullptr; }

std::vector<int> AosRowCounts(const CDecisionOption& option) {
  std::vector<int> counts;
  for (int d = 0; d < option.GetDownsideCount(); ++d) {
    const int mitigations = option.GetDownside(d)->GetMitigationCount();
    // Downsides with 0, 2 and 3 mitigations get 1, 3 and 3 rows.
    counts.push_back(mitigations < kMostMitigations ? mitigations + 1 : mitigations);
  }
  return counts;
}

int AosRowTotal(const CDecisionOption& option) {
  const std::vector<int> counts = AosRowCounts(option);
  return std::accumulate(counts.begin(), counts.end(), 0);
}

std::optional<AosRow> AosRowAt(const CDecisionOption& option, int row) {
  if (row < 0) return std::nullopt;
  const std::vector<int> counts = AosRowCounts(option);
  for (std::size_t d = 0; d < counts.size(); ++d) {
    // With counts 2 and 3, row 3 becomes 1 after the first downside, which is position 1 of the
    // second.
    if (row < counts[d]) return AosRow{option.GetDownside(static_cast<int>(d)), row};
    row -= counts[d];
  }
  return std::nullopt;
}

int AosStepModel::SectionCount(bool) const { return decision_->GetOptionCount(false); }

// Passes the same false as SectionCount, so that section numbers match.
CDecisionOption* AosStepModel::OptionOf(int s) const { return decision_->GetOption(s, false); }

std::vector<int> AosStepModel::AosRowsPerDownside(int s) const {
  const CDecisionOption* option = OptionOf(s);
  return option ? AosRowCounts(*option) : std::vector<int>{};
}

std::optional<AosRow> AosStepModel::AosAt(int s, int row) const {
  const CDecisionOption* option = OptionOf(s);
  if (!option) return std::nullopt;
  // A row above the first AOS row turns negative here and gives no result.
  return AosRowAt(*option, row - FirstAosRow(s));
}

}  // namespace velm::decision_steps
