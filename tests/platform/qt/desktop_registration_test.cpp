/*
 * Registers the program with the desktop inside a temporary folder and reads back the files this
 * makes. ScopedVariable points XDG_DATA_HOME and PATH into that folder, so that the user's own
 * data folder stays out of play. Contents shows what was written, and FileNumber whether a second
 * Register replaced a file or left it alone. The last test also undoes the registration and looks
 * for leftovers.
 */
#include "platform/qt/desktop_registration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"

namespace velm {
namespace {

// An environment variable set for one test, as it was afterwards.
class ScopedVariable {
 public:
  // Keeps the pointer, not a copy of the name, so name must outlive the object; the string
  // literals passed here do.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv runs, because the text getenv points to may be changed or freed by it.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      // A variable that was not set has to be removed again: set to an empty string, it would
      // still count as present.
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A file put in place of another gets its own inode number, while an untouched file keeps the one
// it has. 0 stands for a failed stat, so a test must rule it out before comparing two numbers.
ino_t FileNumber(const QString& path) {
  struct stat status {};
  return ::stat(path.toLocal8Bit().constData(), &status) == 0 ? status.st_ino : 0;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every start registers: a write it does not need costs the start the wait
// for the disk, so an entry already up to date stays the same file.
TEST(DesktopRegistration, RewritesTheEntryOnlyWhenItChanges) {
  const test::TempFolder folder;
  const ScopedVariable dataHome("XDG_DATA_HOME", folder.Path("data"));
  // Nothing creates this folder, so programs looked up through PATH are not found, and Register
  // must succeed without them.
  const ScopedVariable noTools("PATH", folder.Path("no-tools"));

  ASSERT_TRUE(DesktopRegistration::Register("/opt/velm/velm-wendrel"));
  const QString entry = DesktopRegistration::DesktopEntryPath();
  EXPECT_TRUE(Contents(entry).contains("Exec=\"/opt/velm/velm-wendrel\" %f\n"));
  EXPECT_TRUE(Contents(DesktopRegistration::MimePackagePath()).contains("<glob pattern=\"*.kvx\"/>"));
  const ino_t written = FileNumber(entry);
  ASSERT_NE(written, 0u);

  ASSERT_TRUE(DesktopRegistration::Register("/opt/velm/velm-wendrel"));
  EXPECT_EQ(FileNumber(entry), written) << "an entry up to date is left as it is";

  ASSERT_TRUE(DesktopRegistration::Register("/home/ann/velm-wendrel"));
  EXPECT_TRUE(Contents(entry).contains("Exec=\"/home/ann/velm-wendrel\" %f\n")) << "a moved program is written anew";
}

// The icons go into the user's icon theme beside the entry, which names them,
// and leave with it.
TEST(DesktopRegistration, InstallsTheIconsAndUnregisteringRemovesThemWithTheRest) {
  const test::TempFolder folder;
  const ScopedVariable dataHome("XDG_DATA_HOME", folder.Path("data"));
  const ScopedVariable noTools("PATH", folder.Path("no-tools"));
  // Source icons lie in size and kind folders, and the same relative paths are expected below the
  // theme folder.
  std::filesystem::create_directories(folder.Path("icons/48x48/apps"));
  std::filesystem::create_directories(folder.Path("icons/16x16/mimetypes"));
  folder.Write("icons/48x48/apps/velm-wendrel.png", {'p', 'n', 'g'});
  folder.Write("icons/16x16/mimetypes/application-x-velm-document.png", {'d', 'o', 'c'});
  folder.Write("Velm Wendrel.conf", {});
  const QString icons = QString::fromStdString(folder.Path("icons"));
  const QString theme = DesktopRegistration::IconThemePath();
  EXPECT_EQ(theme, QString::fromStdString(folder.Path("data/icons/hicolor")));

  ASSERT_TRUE(DesktopRegistration::Register("/opt/velm/velm-wendrel", icons));
  EXPECT_EQ(Contents(theme + "/48x48/apps/velm-wendrel.png"), "png");
  EXPECT_EQ(Contents(theme + "/16x16/mimetypes/application-x-velm-document.png"), "doc");
  // An icon is named without folder, size or extension; the desktop finds the fitting file in the
  // theme by that name.
  EXPECT_TRUE(Contents(DesktopRegistration::DesktopEntryPath()).contains("\nIcon=velm-wendrel\n"));
  EXPECT_TRUE(Contents(DesktopRegistration::MimePackagePath()).contains("<icon name=\"application-x-velm-document\"/>"));
  const ino_t icon = FileNumber(theme + "/48x48/apps/velm-wendrel.png");
  ASSERT_TRUE(DesktopRegistration::Register("/opt/velm/velm-wendrel", icons));
  EXPECT_EQ(FileNumber(theme + "/48x48/apps/velm-wendrel.png"), icon) << "an icon up to date is left as it is";

  // Takes the settings file and the source icons as well. The checks above found the installed
  // files in place, so their absence below is the work of this call.
  ASSERT_TRUE(DesktopRegistration::Unregister(QString::fromStdString(folder.Path("Velm Wendrel.conf")), icons));
  for (const QString& path : {theme + "/48x48/apps/velm-wendrel.png", theme + "/16x16/mimetypes/application-x-velm-document.png",
                              DesktopRegistration::DesktopEntryPath(), DesktopRegistration::MimePackagePath(),
                              QString::fromStdString(folder.Path("Velm Wendrel.conf"))}) {
    EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  }
}

}  // namespace
}  // namespace velm
