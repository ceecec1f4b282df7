/*
 * Keeps one free text in an editor laid over the pane where a grid would otherwise show. Create
 * builds the header and the editor, ShowText fills the editor, and the editor's handOver signal
 * brings the text back through HandOver to the derived pane's StoreText, after which the document
 * is marked modified. Printing reads the editor's present text, so it includes typing not handed
 * over yet.
 */
#include "framework/statement_pane.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "framework/screen_context.h"
#include "framework/statement_edit.h"

CStatementPane::CStatementPane(ScreenContext& context, QWidget* parent) : CPlannerPane(parent), context_(context) {}

bool CStatementPane::Create(const QString& title, int width, QWidget* parent) {
  if (!CPlannerPane::Create(QRect(), parent, {.selection = SelectionMode::Cell, .verticalScroll = false})) return false;
  if (!AddColumn(title, velm::ColumnWidth::Share(width), nullptr, velm::CellKind::Text, velm::CellClick::Edit, true)) {
    return false;
  }
  GetGrid()->hide();
  editor_ = NewEditor();
  editor_->setObjectName(QStringLiteral("statementEditor"));
  connect(editor_, &CStatementEdit::handOver, this, &CStatementPane::HandOver);
  // The editor did not exist during the base Create, and resizeEvent skips a null editor, so this
  // call gives it its first place below the header.
  resizeEvent(nullptr);
  return true;
}

CStatementEdit* CStatementPane::NewEditor() { return new CStatementEdit(this); }

QString CStatementPane::Title() const {
  QString title;
  GetHeaderBar()->GetColumnTitle(0, &title);
  return title;
}

void CStatementPane::ShowText(const std::string& text) { editor_->SetRichText(QString::fromStdString(text)); }

void CStatementPane::HandOver() {
  // GetText returns one character fewer than it is asked for, so the 1 added here lets all 63999
  // through.
  StoreText(editor_->GetText(kMostCharacters + 1).toStdString());
  context_.Document().SetModifiedFlag();
}

void CStatementPane::resizeEvent(QResizeEvent* event) {
  CPlannerPane::resizeEvent(event);
  if (editor_) editor_->setGeometry(0, CColumnHeaderBar::kHeight, width(), height() - CColumnHeaderBar::kHeight);
}

int CStatementPane::PreparePrinting(CPrintContext* ctx) {
  return print_.Prepare(*ctx, editor_ ? editor_->WindowText() : QString());
}

void CStatementPane::PrintPage(CPrintContext* ctx) { print_.PrintPage(*ctx, Title()); }
