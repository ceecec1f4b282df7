#pragma once

#include <optional>
#include <string>

class CDecisionOption;
struct CDecisionConsequence;

// An option's upsides and downsides as the Evaluate and Resolve grids list
// them: the header row "UPSIDES", the upsides, the header row "DOWNSIDES",
// the downsides.
namespace velm::decision_steps {

enum class ConsequenceField { Text, Affected, Importance, Probability, EmotionalBenefit };

int ConsequenceRowCount(const CDecisionOption& option);
bool IsConsequenceHeader(const CDecisionOption& option, int row);
// The row of the first downside.
int FirstDownsideRow(const CDecisionOption& option);
// The upside or downside of a row; none on the header rows.
CDecisionConsequence* ConsequenceAt(const CDecisionOption& option, int row);
// A header row shows its title and nothing else; scores show as numbers.
std::optional<std::string> ConsequenceText(const CDecisionOption& option, int row, ConsequenceField field);

}  // namespace velm::decision_steps
