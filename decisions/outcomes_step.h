#pragma once

#include "decisions/decision_step_rules.h"

// Step 1's outcomes: ranked, each with its purpose and evidence procedure,
// and an empty row for a new outcome while there are fewer than ten.
class DecisionOutcomes : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kRank, kOutcome, kPurpose, kEvidence };
  static std::vector<velm::GridColumn> Columns();

  DecisionOutcomes(CVELMDoc& doc, CDecision& decision) : DecisionStepModel(doc, decision) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  int MinLines(const velm::GridCell&) const override { return 2; }
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;
};

// Step 1's problem solver: eight fixed questions, the decision's answers beside them.
class ProblemSolver : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kQuestion, kAnswer };
  static std::vector<velm::GridColumn> Columns();
  static const char* Question(int row);

  ProblemSolver(CVELMDoc& doc, CDecision& decision) : DecisionStepModel(doc, decision) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override { return cell.column == kAnswer; }
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
};

// Step 2's outcome priorities: the outcomes ranked, not edited here.
class OutcomeRanks : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kRank, kOutcome };
  static std::vector<velm::GridColumn> Columns();

  OutcomeRanks(CVELMDoc& doc, CDecision& decision) : DecisionStepModel(doc, decision) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  int MinLines(const velm::GridCell&) const override { return 2; }
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;
};
