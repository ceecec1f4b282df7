#include "shell/print_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

bool QtPrintDialogs::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::SetUpPrinter(QPrinter& printer) { QPageSetupDialog(&printer).exec(); }
