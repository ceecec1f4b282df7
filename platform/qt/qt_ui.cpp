/*
 * Turns requests free of Qt types into Qt dialogs, and what the user chose back into plain values.
 * Message maps the buttons and icon to Qt and the pressed button back to an Answer. OpenFile and
 * SaveFile both build their dialog with MakeFileDialog, and saving may add an extension to the
 * chosen path. Each call blocks in exec until its dialog closes, and a cancelled file dialog gives
 * nullopt.
 */
#include "platform/qt/qt_ui.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "platform/qt/dialog_owner.h"

namespace velm {
namespace {

QMessageBox::StandardButtons ToQt(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return QMessageBox::Ok;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  // Reached only by a value outside the enumeration; a case without a return of its own would also
  // end here.
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

Answer FromQt(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Retry:
      return Answer::Retry;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    // Covers the Ok button and any value without a case above.
    default:
      return Answer::Ok;
  }
}

// Windows matches file names in any letter case; a pattern with each
// letter in brackets ("*.[kK][vV][xX]") does so in every dialog here.
QString AnyCase(const QString& pattern) {
  QString result;
  for (const QChar c : pattern) {
    // Characters whose two cases are equal, such as the dot, the star and digits, stay as they
    // are: "*.a1" becomes "*.[aA]1".
    result += c.toLower() == c.toUpper() ? QString(c) : QString("[%1%2]").arg(c.toLower(), c.toUpper());
  }
  return result;
}

// The extension is added as given, so it must bring its own dot: "plan" with ".KVX" becomes
// "plan.kvx", while "plan.txt" keeps its suffix. An empty path stays empty.
QString WithDefaultExtension(QString path, const std::string& extension) {
  if (!path.isEmpty() && !extension.empty() && QFileInfo(path).suffix().isEmpty()) {
    path += QString::fromStdString(extension).toLower();
  }
  return path;
}

}  // namespace

QString QtFileFilter(const std::string& windowsFilter) {
  const QStringList parts = QString::fromStdString(windowsFilter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
  // Names and patterns alternate, so the loop steps by two, and a last name without patterns is
  // dropped. "Plan|*.kvx||" splits into two parts, as the empty ones are skipped, and gives one
  // filter.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) patterns << AnyCase(pattern);
    filters << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return filters.join(";;");
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request, bool save) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title),
                                              QString::fromStdString(request.fileName),
                                              QtFileFilter(request.filter));
  // Each filter shows the name it has on Windows, without the patterns.
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets the user type the name of a file that doesn't exist yet, while opening demands
  // one that does.
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's option turns the question off, hence the negated flag.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  return dialog;
}

Answer QtUi::Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) {
  QMessageBox box(ToQt(icon), caption.empty() ? QString(kProgramTitle) : QString::fromStdString(caption),
                  QString::fromStdString(text), ToQt(buttons), DialogOwner());
  return FromQt(box.exec());
}

std::optional<std::string> QtUi::OpenFile(const FileDialogRequest& request) {
  const auto dialog = MakeFileDialog(DialogOwner(), request, false);
  // The dialog may be accepted with nothing selected, and first() needs a list that isn't empty.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().first().toStdString();
}

std::optional<std::string> QtUi::SaveFile(const FileDialogRequest& request) {
  const auto dialog = MakeFileDialog(DialogOwner(), request, true);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return WithDefaultExtension(dialog->selectedFiles().first(), request.defaultExtension).toStdString();
}

}  // namespace velm
