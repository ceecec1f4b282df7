#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace velm::test {

// Types over a field's whole text, key by key as a user does (an empty text
// is typed as Backspace over it), so the field reports each edit.
inline void TypeOver(QLineEdit& edit, const QString& text) {
  edit.setFocus();
  edit.selectAll();
  if (text.isEmpty()) {
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&edit, &backspace);
  }
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&edit, &press);
  }
}

// Keys typed where the focus is.
inline void TypeAtFocus(const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
}

// A click where a widget shows, delivered as the window system delivers it
// to whatever child lies there (a text editor's viewport), so the focus
// moves as a click moves it.
inline void ClickInto(QWidget& widget) {
  const QPoint centre = widget.rect().center();
  QWidget* target = widget.childAt(centre);
  if (!target) target = &widget;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&widget, centre));
}

// A click at a widget's centre made on its window, as the window system
// delivers it: an open pop-up takes it first.
inline void ClickThroughWindow(QWidget& widget) {
  QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    widget.mapTo(widget.window(), widget.rect().center()));
}

inline void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&widget, &press);
}

}  // namespace velm::test
