#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "decisions/decision_step_rules.h"

namespace velm {

using AffectedFlags = std::vector<std::uint32_t>;

// Dialog 264, "Affected Outcomes": the outcomes an upside or downside
// touches, one check per outcome; the checks as left on OK, nullopt on Cancel.
class AffectedOutcomesDialog {
 public:
  virtual ~AffectedOutcomesDialog() = default;
  virtual std::optional<AffectedFlags> ChooseAffected(CDecision& decision, const AffectedFlags& stored) = 0;
};

}  // namespace velm

// Step 4: each option, eliminated ones too, with its upsides and downsides
// under their header rows, the outcomes each touches, their three scores
// and the option's summary.
class Evaluate : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kRank, kOption, kItem, kAffected, kImportance, kProbability, kEmotionalBenefit, kSummary };
  static std::vector<velm::GridColumn> Columns();

  Evaluate(CVELMDoc& doc, CDecision& decision, velm::AffectedOutcomesDialog& dialog)
      : DecisionStepModel(doc, decision), dialog_(dialog) {}

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override;
  ColorRef Color(const velm::GridCell& cell) const override;
  int MinLines(const velm::GridCell& cell) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  velm::GridResult ClickDialog(const velm::GridCell& cell) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 private:
  bool IsHeaderCell(const velm::GridCell& cell) const;

  velm::AffectedOutcomesDialog& dialog_;
};

// The check grid of dialog 264: the decision's outcomes with their ranks,
// checked as stored. Marks stored while the decision had other outcomes
// stay with the outcomes still there; an outcome added since starts clear.
class AffectedOutcomes : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kCheck, kRank, kOutcome };
  static std::vector<velm::GridColumn> Columns();

  AffectedOutcomes(CVELMDoc& doc, CDecision& decision, const velm::AffectedFlags& stored);

  const velm::AffectedFlags& flags() const { return flags_; }
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Check(const velm::GridCell& cell) const override;
  int MinLines(const velm::GridCell&) const override { return 2; }
  velm::GridResult Toggle(const velm::GridCell& cell) override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 private:
  velm::AffectedFlags flags_;
};
