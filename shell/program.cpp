/*
 * Starts the application, builds the objects it runs on and stays in the event loop until it ends.
 * The style and names are set first, then the services, then CVELMApp, which borrows them.
 */
#include "shell/program.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStyle>
#include <string>
#include <vector>

#include "framework/screen_services.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/settings_profile.h"
#include "shell/deferred_icon_style.h"
#include "shell/desktop_startup.h"
#include "shell/main_frame.h"
#include "shell/velm_app.h"

namespace {

QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velm Wendrel/Velm Wendrel.conf";
}

std::vector<std::string> Arguments(const QStringList& all) {
  std::vector<std::string> arguments;
  // Starts at 1 because the first argument is the program itself.
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());
  return arguments;
}

}  // namespace

int RunVelmWendrel(QApplication& application) {
  QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
  QApplication::setApplicationName("Velm Wendrel");
  QApplication::setOrganizationName("Velm Wendrel");

  const velm::ProgramSounds sounds;
  // Locals are destroyed in reverse order, so ui, profile and startup outlive the app that uses
  // them.
  velm::QtUi ui;
  velm::SettingsProfile profile(SettingsFile());
  velm::SetScreenUi(&ui);
  DesktopStartup startup(QApplication::applicationFilePath(), SettingsFile());
  CVELMApp app(ui, profile, startup);
  // When the start is refused, the program ends with code 0 without entering the event loop.
  if (!app.InitInstance(Arguments(QApplication::arguments()))) return 0;

  CMainFrame& frame = *app.mainFrame();
  QObject::connect(&startup.instance(), &velm::SingleInstance::raiseRequested, &frame, [&frame] {
    // Raising alone would leave a minimized window minimized.
    if (frame.isMinimized()) frame.showNormal();
    frame.raise();
    frame.activateWindow();
  });
  frame.ShowAsPlaced();
  return application.exec();
}
