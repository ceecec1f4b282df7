#pragma once

#include "decisions/decision_step_rules.h"

// Step 2's options, eliminated ones too, ranked, with an empty row for a new
// option; the Option dialog edits an option's full text and nick name.
class DecisionOptions : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kRank, kOption };
  static std::vector<velm::GridColumn> Columns();

  DecisionOptions(CVELMDoc& doc, CDecision& decision, velm::OutcomeDialog& dialog)
      : DecisionStepModel(doc, decision), dialog_(dialog) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  int MinLines(const velm::GridCell&) const override { return 2; }
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;

 private:
  velm::OutcomeDialog& dialog_;
};

// Step 3: one section for each option, its upsides and downsides ranked
// beside it, each list with an empty row for a new entry, and its summary.
class Consequences : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kOptionRank, kOption, kUpsideRank, kUpside, kDownsideRank, kDownside, kSummary };
  static std::vector<velm::GridColumn> Columns();

  Consequences(CVELMDoc& doc, CDecision& decision) : DecisionStepModel(doc, decision) {}

  int SectionCount(bool printing) const override;
  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  int MinLines(const velm::GridCell& cell) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;
};
