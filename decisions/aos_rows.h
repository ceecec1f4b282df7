#pragma once

#include <optional>
#include <vector>

#include "decisions/decision_step_rules.h"

class CDecisionDownside;
class CDecisionOption;
struct CMitigation;

// The AOS rows of an option's downsides, as the Mitigate and Resolve grids
// show them beside each downside: its mitigations, then an empty row for a
// new one while it has fewer than three.
namespace velm::decision_steps {

inline constexpr int kMostMitigations = 3;

struct AosRow {
  CDecisionDownside* downside = nullptr;
  // Its position among the downside's mitigations; the count on the empty row.
  int position = 0;
  CMitigation* Mitigation() const;
};

// The number of AOS rows of each downside, in list order.
std::vector<int> AosRowCounts(const CDecisionOption& option);
int AosRowTotal(const CDecisionOption& option);
std::optional<AosRow> AosRowAt(const CDecisionOption& option, int row);

// The steps whose grids set each downside beside its AOS rows, over the
// options not eliminated; the pane lays their rows out level by these.
class AosStepModel : public DecisionStepModel {
 public:
  int SectionCount(bool printing) const override;
  std::vector<int> AosRowsPerDownside(int s) const;
  // Where the downsides begin in their columns, and the AOS rows in theirs.
  virtual int FirstDownsideRow(int s) const = 0;
  virtual int FirstAosRow(int s) const = 0;

 protected:
  using DecisionStepModel::DecisionStepModel;
  CDecisionOption* OptionOf(int s) const;
  // The AOS row at a row of the AOS column.
  std::optional<AosRow> AosAt(int s, int row) const;
};

}  // namespace velm::decision_steps
