/*
 * Builds a MIME package and a desktop entry as text and copies icon files, all into the user's
 * data folder, and writes a file only where its bytes differ. Register goes through icons, MIME
 * package and desktop entry in that order and stops at the first failure. Unregister works out the
 * same paths again, so it finds the icons only when given the iconRoot they were registered from.
 */
#include "platform/qt/desktop_registration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace velm {
namespace {

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// A missing or unreadable file counts as different, which leads the callers to write it.
bool Holds(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// QSaveFile writes to a temporary file that commit puts in place of the target, so a failure
// leaves the old file whole. An error in write makes commit return false, so its own result needs
// no check.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

// A write waits for the disk, and the start waits for the write.
bool WriteWhereChanged(const QString& path, const QByteArray& bytes) { return Holds(path, bytes) || WriteBytes(path, bytes); }

QString MimePackage() {
  return QString(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <comment>VELM Document</comment>\n"
             "    <glob pattern=\"*.kvx\"/>\n"
             "    <glob pattern=\"*.KVX\"/>\n"
             "    <icon name=\"%2\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(DesktopRegistration::kMimeType, DesktopRegistration::kDocumentIcon);
}

// Exec quoting of the desktop entry format: the path in double quotes with
// backslash, quote, backtick and dollar escaped.
QString QuotedExec(const QString& path) {
  QString quoted;
  for (const QChar c : path) {
    if (c == '\\') {
      // The path is escaped twice, because a reader undoes the escapes of the entry's string
      // values before it undoes the Exec quoting. One backslash in the path becomes four in the
      // file, and a dollar gets two backslashes before it.
      quoted += "\\\\\\\\";
      continue;
    }
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    quoted += c;
  }
  return '"' + quoted + '"';
}

QString DesktopEntry(const QString& executablePath) {
  // The three values go in through a single arg call, so a "%2" inside the path is not taken for a
  // placeholder. "%f" is no placeholder for arg and stays for the launcher to fill in with the
  // opened file.
  return QString(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Velm Wendrel\n"
             "GenericName=Life Planner\n"
             "Comment=Dalen Corvans' Velm Wendrel (TM)\n"
             "Exec=%1 %f\n"
             "Icon=%3\n"
             "MimeType=%2;\n"
             "Categories=Office;ProjectManagement;\n"
             "Terminal=false\n")
      .arg(QuotedExec(executablePath), DesktopRegistration::kMimeType, DesktopRegistration::kProgramIcon);
}

// The icon files under the root, as paths relative to it.
QStringList IconFiles(const QString& iconRoot) {
  QStringList files;
  // Qt takes an empty path for the current folder, whose files would otherwise be listed as icons.
  if (iconRoot.isEmpty()) return files;
  QDirIterator found(iconRoot, QDir::Files, QDirIterator::Subdirectories);
  while (found.hasNext()) files << QDir(iconRoot).relativeFilePath(found.next());
  return files;
}

bool WriteIcons(const QString& iconRoot) {
  for (const QString& file : IconFiles(iconRoot)) {
    QFile source(iconRoot + '/' + file);
    if (!source.open(QIODevice::ReadOnly)) return false;
    if (!WriteWhereChanged(DesktopRegistration::IconThemePath() + '/' + file, source.readAll())) return false;
  }
  return true;
}

// The tool runs detached, so the caller doesn't wait for it, and a system without it is no
// failure.
void RefreshMimeDatabase() {
  const QString tool = QStandardPaths::findExecutable("update-mime-database");
  if (!tool.isEmpty()) QProcess::startDetached(tool, {DataHome() + "/mime"});
}

}  // namespace

QString DesktopRegistration::DesktopEntryPath() { return DataHome() + "/applications/velm-wendrel.desktop"; }

QString DesktopRegistration::MimePackagePath() { return DataHome() + "/mime/packages/velm-wendrel.xml"; }

QString DesktopRegistration::IconThemePath() { return DataHome() + "/icons/hicolor"; }

bool DesktopRegistration::Register(const QString& executablePath, const QString& iconRoot) {
  if (!WriteIcons(iconRoot)) return false;
  // The check stands apart from the write here because the database needs a refresh only after the
  // package was written.
  if (!Holds(MimePackagePath(), MimePackage().toUtf8())) {
    if (!WriteBytes(MimePackagePath(), MimePackage().toUtf8())) return false;
    RefreshMimeDatabase();
  }
  return WriteWhereChanged(DesktopEntryPath(), DesktopEntry(executablePath).toUtf8());
}

bool DesktopRegistration::Unregister(const QString& settingsFile, const QString& iconRoot) {
  bool removed = true;
  QStringList paths{DesktopEntryPath(), MimePackagePath(), settingsFile};
  for (const QString& icon : IconFiles(iconRoot)) paths << IconThemePath() + '/' + icon;
  for (const QString& path : paths) {
    // A file already gone counts as removed, and a failure doesn't keep the later paths from being
    // tried.
    if (QFile::exists(path) && !QFile::remove(path)) removed = false;
  }
  RefreshMimeDatabase();
  return removed;
}

}  // namespace velm
