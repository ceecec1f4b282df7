#include "platform/qt/desktop_registration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace velm {
namespace {

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

bool Holds(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

bool WriteText(const QString& path, const QString& text) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

QString MimePackage() {
  return QString(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <comment>VELM Document</comment>\n"
             "    <glob pattern=\"*.kvx\"/>\n"
             "    <glob pattern=\"*.KVX\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(DesktopRegistration::kMimeType);
}

// Exec quoting of the desktop entry format: the path in double quotes with
// backslash, quote, backtick and dollar escaped.
QString QuotedExec(const QString& path) {
  QString quoted;
  for (const QChar c : path) {
    if (c == '\\') {
      quoted += "\\\\\\\\";
      continue;
    }
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    quoted += c;
  }
  return '"' + quoted + '"';
}

QString DesktopEntry(const QString& executablePath) {
  return QString(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Velm Wendrel\n"
             "GenericName=Life Planner\n"
             "Comment=Dalen Corvans' Velm Wendrel (TM)\n"
             "Exec=%1 %f\n"
             "MimeType=%2;\n"
             "Categories=Office;ProjectManagement;\n"
             "Terminal=false\n")
      .arg(QuotedExec(executablePath), DesktopRegistration::kMimeType);
}

void RefreshMimeDatabase() {
  const QString tool = QStandardPaths::findExecutable("update-mime-database");
  if (!tool.isEmpty()) QProcess::startDetached(tool, {DataHome() + "/mime"});
}

}  // namespace

QString DesktopRegistration::DesktopEntryPath() { return DataHome() + "/applications/velm-wendrel.desktop"; }

QString DesktopRegistration::MimePackagePath() { return DataHome() + "/mime/packages/velm-wendrel.xml"; }

bool DesktopRegistration::Register(const QString& executablePath) {
  if (!Holds(MimePackagePath(), MimePackage().toUtf8())) {
    if (!WriteText(MimePackagePath(), MimePackage())) return false;
    RefreshMimeDatabase();
  }
  // A write waits for the disk, and the start waits for the write.
  const QString entry = DesktopEntry(executablePath);
  return Holds(DesktopEntryPath(), entry.toUtf8()) || WriteText(DesktopEntryPath(), entry);
}

bool DesktopRegistration::Unregister(const QString& settingsFile) {
  bool removed = true;
  for (const QString& path : {DesktopEntryPath(), MimePackagePath(), settingsFile}) {
    if (QFile::exists(path) && !QFile::remove(path)) removed = false;
  }
  RefreshMimeDatabase();
  return removed;
}

}  // namespace velm
