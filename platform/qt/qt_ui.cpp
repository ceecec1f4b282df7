#include "platform/qt/qt_ui.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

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
    default:
      return Answer::Ok;
  }
}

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
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(';').join(' ');
    filters << (parts[i].contains(patterns) ? parts[i] : parts[i] + " (" + patterns + ")");
  }
  return filters.join(";;");
}

Answer QtUi::Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) {
  QMessageBox box(ToQt(icon), caption.empty() ? QString(kProgramTitle) : QString::fromStdString(caption),
                  QString::fromStdString(text), ToQt(buttons), parent_);
  return FromQt(box.exec());
}

std::optional<std::string> QtUi::OpenFile(const FileDialogRequest& request) {
  const QString path = QFileDialog::getOpenFileName(parent_, QString::fromStdString(request.title),
                                                    QString::fromStdString(request.fileName),
                                                    QtFileFilter(request.filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtUi::SaveFile(const FileDialogRequest& request) {
  const QFileDialog::Options options =
      request.overwritePrompt ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
  const QString path = QFileDialog::getSaveFileName(parent_, QString::fromStdString(request.title),
                                                    QString::fromStdString(request.fileName),
                                                    QtFileFilter(request.filter), nullptr, options);
  if (path.isEmpty()) return std::nullopt;
  return WithDefaultExtension(path, request.defaultExtension).toStdString();
}

}  // namespace velm
