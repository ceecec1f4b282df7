/*
 * Turns clicks, keys, wheel turns and pastes into Qt events for the program's widgets, and times
 * how long each takes to be handled. Mouse, wheel and context menu events go to the widget given,
 * while typed keys look up the keyboard's target each time. All of them run inside AsInput, whose
 * record is shared by the whole process and can nest, since an input may open a dialog that takes
 * further inputs before it returns.
 */
#include "tests/monkey/user_hand.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPointer>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace velm::monkey {
namespace {

struct AnswerTimes {
  qint64 slowest = 0;
  // For each input under way, the time its inner inputs took.
  std::vector<qint64> inner;
};

AnswerTimes& Answers() {
  static AnswerTimes times;
  return times;
}

// As from the desktop: a press on a widget gives it the focus by its policy.
void Send(QWidget& widget, QEvent& event) {
  QSpontaneKeyEvent::setSpontaneous(&event);
  // Calls notify directly because sendEvent would clear the spontaneous mark again.
  AsInput([&] { QApplication::instance()->notify(&widget, &event); });
}

void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  // The buttons still held after the event: a release no longer counts its own button, a press and
  // a double-click do.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
  Send(widget, event);
}

// Upper and lower case share a key, so 'c' and 'C' both give Key_C; the case travels in the
// event's text. Other characters have no key here and are carried by their text alone.
int KeyOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return Qt::Key_A + static_cast<int>(c - 'a');
  if (c >= 'A' && c <= 'Z') return Qt::Key_A + static_cast<int>(c - 'A');
  if (c >= '0' && c <= '9') return Qt::Key_0 + static_cast<int>(c - '0');
  if (c == ' ') return Qt::Key_Space;
  return Qt::Key_unknown;
}

QWidget* KeyboardTarget() {
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QString TextOf(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\r");
  if (key == Qt::Key_Tab) return QStringLiteral("\t");
  if (key == Qt::Key_Escape) return QString(QChar(0x1b));
  if (key == Qt::Key_Delete) return QString(QChar(0x7f));
  return {};
}

// Through the shortcut map first, as the desktop's keys go: Delete on a
// grid is the frame's Edit > Delete, in an editor it deletes a character.
bool KeyWithText(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 QWidget* to = nullptr) {
  QWidget* target = to ? to : KeyboardTarget();
  if (!target) return false;
  // Press and release are timed together as one input, while a mouse click is timed as two.
  AsInput([&] { QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key), text, modifiers); });
  return true;
}

}  // namespace

void AsInput(const std::function<void()>& input) {
  AnswerTimes& times = Answers();
  QElapsedTimer clock;
  clock.start();
  times.inner.push_back(0);
  input();
  const qint64 took = clock.elapsed();
  // If an input took 500 ms and the dialog it opened took inputs of 300 and 100 ms meanwhile, its
  // own share is 100 ms. The entry is looked up again after the input, as nested ones may have
  // moved the vector's storage.
  const qint64 own = took - times.inner.back();
  times.inner.pop_back();
  // The outer input is charged the full time, not just the own share, because its clock ran
  // through all of it.
  if (!times.inner.empty()) times.inner.back() += took;
  times.slowest = std::max(times.slowest, own);
}

qint64 TakeSlowestAnswer() { return std::exchange(Answers().slowest, 0); }

void Click(QWidget& widget, QPoint at, Qt::MouseButton button) {
  // The press may delete the widget; the guard then turns null and no release is sent to it.
  QPointer<QWidget> alive(&widget);
  Mouse(widget, QEvent::MouseButtonPress, at, button);
  if (alive) Mouse(widget, QEvent::MouseButtonRelease, at, button);
}

void DoubleClick(QWidget& widget, QPoint at) {
  QPointer<QWidget> alive(&widget);
  // Qt's order for a double-click is press, release, double-click, release; this gives the first
  // two.
  Click(widget, at);
  if (alive) Mouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  if (alive) Mouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void RightClick(QWidget& widget, QPoint at) {
  QPointer<QWidget> alive(&widget);
  Click(widget, at, Qt::RightButton);
  if (!alive) return;
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
  Send(widget, event);
}

bool PressKey(int key, Qt::KeyboardModifiers modifiers) { return KeyWithText(key, TextOf(key), modifiers); }

void PressKeyOn(QWidget& widget, int key) { KeyWithText(key, TextOf(key), Qt::NoModifier, &widget); }

void TypeText(const QString& text) {
  // Each character finds its target anew, so after a Tab the rest of the text goes to the next
  // field. A '\r' is skipped, so "\r\n" gives one Enter.
  for (const char32_t c : text.toUcs4()) {
    if (c == '\n') {
      PressKey(Qt::Key_Return);
    } else if (c == '\t') {
      PressKey(Qt::Key_Tab);
    } else if (c != '\r') {
      KeyWithText(KeyOf(c), QString::fromUcs4(&c, 1));
    }
  }
}

void Wheel(QWidget& widget, QPoint at, int notches) {
  // Qt counts 120 units to a notch, so two notches give 240.
  QWheelEvent wheel(at, widget.mapToGlobal(at), {}, QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  Send(widget, wheel);
}

void PasteText(const QString& text) {
  // This replaces whatever the clipboard held before.
  QApplication::clipboard()->setText(text);
  KeyWithText(Qt::Key_V, {}, Qt::ControlModifier);
}

}  // namespace velm::monkey
