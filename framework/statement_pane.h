#pragma once

#include <string>

#include "framework/planner_pane.h"
#include "framework/statement_pages.h"

class CStatementEdit;
class ScreenContext;

// A free text of the plan under a titled header, written in a statement
// editor below it; the pane has no grid. The derived pane says where the
// text is kept and when the editor shows it; whatever the editor hands over
// goes there, and the plan is marked modified. Printed, the text takes
// pages of its own under the title.
class CStatementPane : public CPlannerPane {
  Q_OBJECT

 public:
  // What is read back from the editor at most.
  static constexpr int kMostCharacters = 63999;

  // The header column `width` percent wide, its button disabled.
  bool Create(const QString& title, int width, QWidget* parent);
  CStatementEdit* editor() const { return editor_; }
  QString Title() const;

  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;

 protected:
  CStatementPane(ScreenContext& context, QWidget* parent);
  ScreenContext& context() const { return context_; }
  // Puts the stored text into the editor, a rich text as its plain text.
  void ShowText(const std::string& text);
  virtual void StoreText(const std::string& text) = 0;
  // The editor the pane is made with.
  virtual CStatementEdit* NewEditor();
  void resizeEvent(QResizeEvent* event) override;

 private:
  void HandOver();

  ScreenContext& context_;
  CStatementEdit* editor_ = nullptr;
  StatementPrint print_;
};
