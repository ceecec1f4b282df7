// Draws the program's icon and the plan file's icon in every size, into the
// layout of an icon theme under the folder given.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "platform/qt/desktop_registration.h"
#include "shell/program_icons.h"

using velm::DesktopRegistration;

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velm-draw-icons FOLDER\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString programIcon = DesktopRegistration::kProgramIcon;
  const QString documentIcon = DesktopRegistration::kDocumentIcon;
  for (const int size : program_icons::kSizes) {
    const QString folder = QStringLiteral("%1/%2x%2/").arg(root).arg(size);
    if (!QDir().mkpath(folder + "apps") || !QDir().mkpath(folder + "mimetypes") ||
        !program_icons::DrawProgramIcon(size).save(folder + "apps/" + programIcon + ".png") ||
        !program_icons::DrawDocumentIcon(size).save(folder + "mimetypes/" + documentIcon + ".png")) {
      std::fprintf(stderr, "velm-draw-icons: cannot write the icons of size %d under %s\n", size, argv[1]);
      return 1;
    }
  }
  return 0;
}
