/*
 * Names a PNG under the resource root for each size, such as :/icons/48x48/apps for 48, and
 * gathers them into one QIcon.
 */
#include "shell/program_icons.h"

#include "platform/qt/desktop_registration.h"

namespace program_icons {

QString IconRoot() { return QStringLiteral(":/icons"); }

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kSizes) {
    icon.addFile(QStringLiteral("%1/%2x%2/apps/%3.png").arg(IconRoot()).arg(size).arg(velm::DesktopRegistration::kProgramIcon), QSize(size, size));
  }
  return icon;
}

}  // namespace program_icons
