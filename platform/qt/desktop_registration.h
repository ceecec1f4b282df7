#pragma once

#include <QString>

namespace velm {

// The plan file type and the program's desktop entry, under the user's data
// folder ($XDG_DATA_HOME), brought up to date at every start.
struct DesktopRegistration {
  static constexpr const char* kMimeType = "application/x-velm-document";
  static constexpr const char* kProgramIcon = "velm-wendrel";
  static constexpr const char* kDocumentIcon = "application-x-velm-document";

  // Writes the mime type, the desktop entry and the icons where they differ
  // from what is there; false when a file cannot be written. The icons are
  // the files under iconRoot, laid out as in an icon theme ("48x48/apps/...").
  static bool Register(const QString& executablePath, const QString& iconRoot = {});
  // Removes those files and the program's settings; false when one remains.
  static bool Unregister(const QString& settingsFile, const QString& iconRoot = {});

  static QString DesktopEntryPath();
  static QString MimePackagePath();
  // The user's own hicolor icon theme folder.
  static QString IconThemePath();
};

}  // namespace velm
