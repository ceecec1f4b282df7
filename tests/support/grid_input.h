#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

#include "framework/cell_grid.h"

namespace velm::test {

// Mouse input as the user gives it, at the centre of a cell.
inline QPoint CellCentre(CCellGrid& grid, int s, int c, int i) {
  const QRect cell = grid.GetCellRect(s, c, i).ToScreen();
  return cell.center() - QPoint(grid.scrollX(), grid.scrollY());
}

inline void SendMouse(CCellGrid& grid, QEvent::Type type, const QPoint& at,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(grid.viewport(), &event);
}

inline void Click(CCellGrid& grid, int s, int c, int i, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint at = CellCentre(grid, s, c, i);
  SendMouse(grid, QEvent::MouseButtonPress, at, modifiers);
  SendMouse(grid, QEvent::MouseButtonRelease, at, modifiers);
}

// A click at a point of the grid's window, received by whatever widget is
// there (an open editor may lie over it), as the window system delivers it.
inline void ClickWhereShown(CCellGrid& grid, const QPoint& at) {
  QWidget* target = grid.viewport()->childAt(at);
  if (!target) target = grid.viewport();
  const QPoint local = target->mapFrom(grid.viewport(), at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

inline void RightClick(CCellGrid& grid, int s, int c, int i) {
  const QPoint at = CellCentre(grid, s, c, i);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid.viewport(), &event);
}

}  // namespace velm::test
