#pragma once

#include "core/screen_ids.h"
#include "framework/print_sections.h"
#include "framework/statement_pane.h"
#include "fulfilment/statements.h"

// A Driving Force statement of the plan in its pane. Entering the pane's
// screen fills the editor from the plan and gives it the focus; the editor
// hands its text back when it loses the focus, the identity also at every
// change.
class CDrivingForcePane : public CStatementPane {
  Q_OBJECT

 public:
  CDrivingForcePane(ScreenContext& context, Statement statement, int screen, QWidget* parent);

  bool Create(const QString& title, QWidget* parent);
  void SetView(int group, int screen, velm::Time date);

 protected:
  void StoreText(const std::string& text) override;

 private:
  Statement statement_;
  int screen_;
};

// A Driving Force statement as its screen shows and prints it.
struct StatementPaneEntry {
  Statement statement;
  const char* title;
  const char* objectName;
  // The pane's printed pages: their marker and page header.
  int marker;
  const char* pageTitle;
};

CDrivingForcePane* MakeStatementPane(ScreenContext& context, const StatementPaneEntry& entry, int screen,
                                     QWidget* parent);
// The pane's printed pages: the pane alone under its page header.
PrintSection StatementPrintSection(const StatementPaneEntry& entry, CDrivingForcePane* pane);
