/*
 * Turns keys, clicks and focus changes in a cell's editor into calls on the grid, which owns the
 * course of the edit. Those calls may end the edit, so the handlers compare grid_.openEditor()
 * with this editor before acting on an edit as still open. Positions are mapped to the grid's
 * viewport first, since the grid finds its cells in those coordinates.
 */
#include "framework/velm_data_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <cmath>

#include "framework/cell_grid.h"

CVELMDataEdit::CVELMDataEdit(CCellGrid& grid, bool rich, QWidget* parent)
    : CVELMRichEditCtrl(parent), grid_(grid), rich_(rich) {
  setObjectName(rich ? QStringLiteral("richCellEditor") : QStringLiteral("plainCellEditor"));
  // Flat on its cell: no frame or margin that would take it past the cell.
  setFrameShape(QFrame::NoFrame);
  document()->setDocumentMargin(0);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (rich) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  } else {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  setTabChangesFocus(false);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // Text set while this is not the grid's open editor must not resize whichever editor is.
    if (grid_.openEditor() == this) grid_.FitEditor();
  });
  hide();
}

int CVELMDataEdit::TextHeight() const {
  qreal height = 0;
  // The blocks are summed because QPlainTextEdit's document layout gives its height in lines, not
  // pixels.
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    height += blockBoundingRect(block).height();
  }
  return static_cast<int>(std::ceil(height));
}

void CVELMDataEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Tab:
      // Without Shift the argument is true, for the next cell. Qt usually reports Shift+Tab as
      // Key_Backtab, handled below.
      grid_.MoveEdit(!(event->modifiers() & Qt::ShiftModifier));
      return;
    case Qt::Key_Backtab:
      grid_.MoveEdit(false);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      grid_.AdvanceEdit();
      return;
    case Qt::Key_Escape:
      grid_.DropEdit();
      return;
    default:
      CVELMRichEditCtrl::keyPressEvent(event);
  }
}

// Focus moving to the grid, the pane or the screen keeps the edit open.
void CVELMDataEdit::focusOutEvent(QFocusEvent* event) {
  const QWidget* next = QApplication::focusWidget();
  // The test covers the editor and the widgets that contain it. With no focus widget at all, as
  // when another application comes to the front, the edit ends.
  const bool stays = next && (next == this || next->isAncestorOf(this));
  // Ending the edit may move the focus, so it runs inside KeepFocusWhereItGoes, which returns it
  // to the widget the user went to.
  if (!stays && grid_.openEditor() == this) KeepFocusWhereItGoes(event->reason(), [this] { grid_.EndEdit(); });
  CVELMRichEditCtrl::focusOutEvent(event);
}

void CVELMDataEdit::contextMenuEvent(QContextMenuEvent* event) {
  grid_.ContextMenuAt(grid_.viewport()->mapFromGlobal(event->globalPos()));
}

void CVELMDataEdit::mousePressEvent(QMouseEvent* event) {
  // Mouse events reach the editor through its viewport, in its coordinates.
  const QPoint at = viewport()->mapTo(grid_.viewport(), event->position().toPoint());
  // The editor can reach over cells below its own, so a left press outside the edited cell goes to
  // the grid and is kept from the editor's cursor.
  if (event->button() == Qt::LeftButton && !grid_.IsEditedCellAt(at)) {
    grid_.PressAt(at, event->modifiers());
    return;
  }
  CVELMRichEditCtrl::mousePressEvent(event);
}

// The release of a press that ended the edit comes here still.
void CVELMDataEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The widget that took the press also gets its release; with the edit over, the grid needs it to
  // complete the click.
  if (grid_.openEditor() != this && event->button() == Qt::LeftButton) {
    grid_.ReleaseAt(viewport()->mapTo(grid_.viewport(), event->position().toPoint()), event->modifiers());
    return;
  }
  CVELMRichEditCtrl::mouseReleaseEvent(event);
}
