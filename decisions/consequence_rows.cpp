/*
 * Lays an option's consequences out in one column: a heading, the upsides, a second heading and
 * the downsides. With 2 upsides and 3 downsides, rows 0 and 3 are headings, 1 and 2 upsides and 4
 * to 6 downsides, 7 rows in all. Texts are looked up by the same arithmetic.
 */
#include "decisions/consequence_rows.h"

#include "decisions/decision.h"

namespace velm::decision_steps {

int ConsequenceRowCount(const CDecisionOption& option) {
  return option.GetUpsideCount() + option.GetDownsideCount() + 2;
}

int FirstDownsideRow(const CDecisionOption& option) { return option.GetUpsideCount() + 2; }

bool IsConsequenceHeader(const CDecisionOption& option, int row) {
  return row == 0 || row == option.GetUpsideCount() + 1;
}

CDecisionConsequence* ConsequenceAt(const CDecisionOption& option, int row) {
  if (row <= 0) return nullptr;
  if (row <= option.GetUpsideCount()) return option.GetUpside(row - 1);
  // On the second heading this index is -1, so ConsequenceText deals with headings before it asks.
  return option.GetDownside(row - FirstDownsideRow(option));
}

std::optional<std::string> ConsequenceText(const CDecisionOption& option, int row, ConsequenceField field) {
  if (IsConsequenceHeader(option, row)) {
    // Headings show in the text column only.
    if (field != ConsequenceField::Text) return std::nullopt;
    return row == 0 ? "UPSIDES" : "DOWNSIDES";
  }
  const CDecisionConsequence* item = ConsequenceAt(option, row);
  if (!item) return std::nullopt;
  switch (field) {
    case ConsequenceField::Text: return item->text;
    case ConsequenceField::Affected: return item->affectedText;
    case ConsequenceField::Importance: return std::to_string(item->importance);
    case ConsequenceField::Probability: return std::to_string(item->probability);
    case ConsequenceField::EmotionalBenefit: return std::to_string(item->emotionalBenefit);
  }
  return std::nullopt;
}

}  // namespace velm::decision_steps
