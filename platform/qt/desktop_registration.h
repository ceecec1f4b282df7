#pragma once

#include <QString>

namespace velm {

// The plan file type and the program's desktop entry, under the user's data
// folder ($XDG_DATA_HOME), brought up to date at every start.
struct DesktopRegistration {
  static constexpr const char* kMimeType = "application/x-velm-document";

  // Writes the mime type and the desktop entry where they differ from what
  // is there; false when a file cannot be written.
  static bool Register(const QString& executablePath);
  // Removes both files and the program's settings; false when one remains.
  static bool Unregister(const QString& settingsFile);

  static QString DesktopEntryPath();
  static QString MimePackagePath();
};

}  // namespace velm
