#include "framework/velm_data_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "framework/cell_grid.h"

CVELMDataEdit::CVELMDataEdit(CCellGrid& grid, bool rich, QWidget* parent)
    : CVELMRichEditCtrl(parent), grid_(grid), rich_(rich) {
  setObjectName(rich ? QStringLiteral("richCellEditor") : QStringLiteral("plainCellEditor"));
  if (rich) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  } else {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  setTabChangesFocus(false);
  hide();
}

void CVELMDataEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Tab:
      grid_.EndEdit();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      grid_.AdvanceEdit();
      return;
    default:
      CVELMRichEditCtrl::keyPressEvent(event);
  }
}

// Focus moving to the grid, the pane or the screen keeps the edit open.
void CVELMDataEdit::focusOutEvent(QFocusEvent* event) {
  const QWidget* next = QApplication::focusWidget();
  const bool stays = next && (next == this || next->isAncestorOf(this));
  if (!stays && grid_.openEditor() == this) grid_.EndEdit();
  CVELMRichEditCtrl::focusOutEvent(event);
}

void CVELMDataEdit::contextMenuEvent(QContextMenuEvent* event) {
  grid_.ContextMenuAt(grid_.viewport()->mapFromGlobal(event->globalPos()));
}
