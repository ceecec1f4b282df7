#pragma once

#include "decisions/aos_rows.h"

// Step 6's overview, read only: each option not eliminated with its summary,
// its upsides and downsides as scored on step 4, and each downside's AOS.
class Resolve : public velm::decision_steps::AosStepModel {
 public:
  enum Column { kRank, kOption, kSummary, kItem, kAffected, kImportance, kProbability, kEmotionalBenefit, kAos };
  static std::vector<velm::GridColumn> Columns();
  static constexpr int kAosLines = 3;

  Resolve(CVELMDoc& doc, CDecision& decision) : AosStepModel(doc, decision) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override;
  ColorRef Color(const velm::GridCell& cell) const override;
  int MinLines(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;
  int FirstDownsideRow(int s) const override;
  int FirstAosRow(int s) const override { return FirstDownsideRow(s); }
};

// Step 6's result: the prompt beside the option the user chose.
class DecisionResult : public velm::decision_steps::DecisionStepModel {
 public:
  enum Column { kPrompt, kChoice };
  static std::vector<velm::GridColumn> Columns();
  static const char* const kPromptText;

  DecisionResult(CVELMDoc& doc, CDecision& decision) : DecisionStepModel(doc, decision) {}

  int ItemCount(int, int, bool) const override { return 1; }
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  bool Enabled(const velm::GridCell& cell) const override { return cell.column == kChoice; }
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
};
