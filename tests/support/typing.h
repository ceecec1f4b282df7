#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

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

inline void PressKey(QWidget& widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

}  // namespace velm::test
