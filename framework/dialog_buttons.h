#pragma once

#include <QString>

class QDialog;
class QVBoxLayout;

// The column of buttons at a dialog's side: the default button on top, which
// accepts, then Cancel when asked for, which rejects.
QVBoxLayout* CloseButtonColumn(QDialog& dialog, const QString& acceptCaption, const QString& acceptName,
                               bool withCancel);
