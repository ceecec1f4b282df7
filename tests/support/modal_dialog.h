#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace velm::test {

// The user's hand on the next modal dialog: once it is open and active, as
// it is when the user sees it, `user` works its controls and must close it.
// A dialog of another kind is cancelled as a failure, so a test never waits
// on it.
template <class Dialog>
void WhenOpen(std::function<void(Dialog&)> user) {
  QTimer::singleShot(0, [user = std::move(user)] {
    QWidget* modal = QApplication::activeModalWidget();
    for (int round = 0; modal && !modal->isActiveWindow() && round < 10; ++round) QApplication::processEvents();
    if (auto* dialog = qobject_cast<Dialog*>(modal)) return user(*dialog);
    ADD_FAILURE() << "the expected dialog is not open";
    if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
  });
}

}  // namespace velm::test
