/*
 * Connects a statement editor to one string member of whichever category chosen_ returns at that
 * moment.
 */
#include "categories/screens/improvement_text_pane.h"

#include "framework/statement_edit.h"

CImprovementTextPane::CImprovementTextPane(ScreenContext& context, std::string CImprovementCategory::*text,
                                           Chosen chosen, QWidget* parent)
    : CStatementPane(context, parent), text_(text), chosen_(std::move(chosen)) {}

void CImprovementTextPane::ShowCategory() {
  if (!editor()) return;
  const CImprovementCategory* category = chosen_();
  if (!category) {
    editor()->clear();
    editor()->setEnabled(false);
    return;
  }
  // Enabled first, since Qt gives no focus to a disabled widget.
  editor()->setEnabled(true);
  editor()->setFocus(Qt::OtherFocusReason);
  ShowText(category->*text_);
}

void CImprovementTextPane::StoreText(const std::string& text) {
  // With no category chosen, the text is dropped.
  if (CImprovementCategory* category = chosen_()) category->*text_ = text;
}
