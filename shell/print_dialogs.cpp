/*
 * Runs Qt's own print and page setup dialogs over the program's dialog owner; the choices end up
 * in the caller's QPrinter.
 */
#include "shell/print_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/dialog_owner.h"

bool QtPrintDialogs::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, velm::DialogOwner());
  // Qt offers the page range only when this option is set.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::SetUpPrinter(QPrinter& printer) { QPageSetupDialog(&printer, velm::DialogOwner()).exec(); }
