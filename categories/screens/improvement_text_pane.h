#pragma once

#include <functional>
#include <string>

#include "categories/improvement_category.h"
#include "framework/statement_pane.h"

// A text of the chosen improvement category under its header: "Owner /
// Identity / Role", "Ultimate Vision" or "Ultimate Purpose". What is typed
// goes into the category when the editor loses the focus; while no category
// is chosen the editor is empty and takes nothing.
class CImprovementTextPane : public CStatementPane {
  Q_OBJECT

 public:
  using Chosen = std::function<CImprovementCategory*()>;

  CImprovementTextPane(ScreenContext& context, std::string CImprovementCategory::*text, Chosen chosen,
                       QWidget* parent);
  // The chosen category's text shows, and the editor takes the focus.
  void ShowCategory();

 protected:
  void StoreText(const std::string& text) override;

 private:
  std::string CImprovementCategory::*text_;
  Chosen chosen_;
};
