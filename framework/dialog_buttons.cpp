/*
 * Builds a column of dialog buttons wired to accept and reject. The dialog is the buttons' parent,
 * but the column is returned without one, so the caller has to add it to a layout.
 */
#include "framework/dialog_buttons.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* CloseButtonColumn(QDialog& dialog, const QString& acceptCaption, const QString& acceptName,
                               bool withCancel) {
  auto* column = new QVBoxLayout;
  auto* accept = new QPushButton(acceptCaption, &dialog);
  accept->setObjectName(acceptName);
  accept->setDefault(true);
  QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
  column->addWidget(accept);
  if (withCancel) {
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    column->addWidget(cancel);
  }
  // The stretch takes the spare height, which keeps the buttons at the top.
  column->addStretch();
  return column;
}
