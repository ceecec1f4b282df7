#pragma once

#include "decisions/aos_rows.h"

// Step 5: each option not eliminated with its summary, its downsides as
// scored on step 4 (read only), and beside each downside its AOS rows, each
// AOS with five upside and five downside texts.
class Mitigate : public velm::decision_steps::AosStepModel {
 public:
  enum Column {
    kRank,
    kOption,
    kSummary,
    kDownside,
    kAffected,
    kImportance,
    kProbability,
    kEmotionalBenefit,
    kAosRank,
    kAos,
    kAosUpside,
    kAosDownside
  };
  static std::vector<velm::GridColumn> Columns();
  // The rows of the upside and downside texts beside each AOS row.
  static constexpr int kTextRows = 5;
  static constexpr int kAosLines = 10;
  static constexpr int kTextLines = 2;

  Mitigate(CVELMDoc& doc, CDecision& decision) : AosStepModel(doc, decision) {}

  int ItemCount(int s, int column, bool printing) const override;
  std::optional<std::string> Text(const velm::GridCell& cell, bool forEdit) const override;
  int MinLines(const velm::GridCell& cell) const override;
  velm::GridResult EndEdit(const velm::GridCell& cell, const std::string& text) override;
  std::optional<velm::PopupMenu> CellMenu(const velm::GridCell& cell) const override;
  std::optional<velm::PopupMenu> ContextMenu(const velm::GridCell& cell) const override;
  velm::GridResult RunCommand(const velm::GridCell& cell, int command) override;
  int FirstDownsideRow(int) const override { return 0; }
  int FirstAosRow(int) const override { return 0; }

 private:
  velm::GridResult EditAos(const velm::GridCell& cell, const std::string& text);
  velm::GridResult EditAosText(const velm::GridCell& cell, const std::string& text);
};
