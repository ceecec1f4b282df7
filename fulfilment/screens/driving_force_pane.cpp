/*
 * Moves one statement between the plan and its editor: SetView copies it into the editor,
 * StoreText assigns the edited text back to the same place in the plan. A pane does nothing on
 * entry until Create has given it an editor, which is why MakeStatementPane constructs, creates
 * and names it in one go.
 */
#include "fulfilment/screens/driving_force_pane.h"

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "framework/statement_edit.h"

CDrivingForcePane::CDrivingForcePane(ScreenContext& context, Statement statement, int screen, QWidget* parent)
    : CStatementPane(context, parent), statement_(statement), screen_(screen) {}

bool CDrivingForcePane::Create(const QString& title, QWidget* parent) {
  if (!CStatementPane::Create(title, 100, parent)) return false;
  // The editor exists only once the base has been created, so this cannot move above the check.
  editor()->SetHandsOverEveryChange(statement_ == Statement::Identity);
  return true;
}

void CDrivingForcePane::SetView(int group, int screen, velm::Time) {
  if (group != group::kDrivingForce || screen != screen_ || !editor()) return;
  // A copy taken before the focus moves, so anything stored by the focus change does not alter
  // what is shown.
  const std::string text = StatementText(context().Document().plan(), statement_);
  // The goals' reason is filled before it takes the focus, the others after.
  if (statement_ == Statement::GoalsWhy) {
    ShowText(text);
    editor()->setFocus(Qt::OtherFocusReason);
  } else {
    editor()->setFocus(Qt::OtherFocusReason);
    ShowText(text);
  }
}

void CDrivingForcePane::StoreText(const std::string& text) {
  StatementText(context().Document().plan(), statement_) = text;
}

CDrivingForcePane* MakeStatementPane(ScreenContext& context, const StatementPaneEntry& entry, int screen,
                                     QWidget* parent) {
  auto* pane = new CDrivingForcePane(context, entry.statement, screen, parent);
  pane->Create(QString::fromLatin1(entry.title), parent);
  pane->setObjectName(QString::fromLatin1(entry.objectName));
  return pane;
}

PrintSection StatementPrintSection(const StatementPaneEntry& entry, CDrivingForcePane* pane) {
  return TitledSection(entry.marker, {pane}, QString::fromLatin1(entry.pageTitle));
}
