/*
 * Remembers one main window, without owning it, as the fallback parent for dialogs.
 */
#include "platform/qt/dialog_owner.h"

#include <QApplication>
#include <QWidget>

namespace velm {
namespace {

QWidget* mainWindow = nullptr;

}  // namespace

void SetMainWindow(QWidget* window) { mainWindow = window; }

void ForgetMainWindow(QWidget* window) {
  // A window other than the remembered one leaves the pointer as it is.
  if (mainWindow == window) mainWindow = nullptr;
}

QWidget* DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return mainWindow;
}

QWidget* DialogParent(QWidget* given) { return given ? given : DialogOwner(); }

}  // namespace velm
