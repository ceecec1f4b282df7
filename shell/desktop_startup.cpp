/*
 * Carries out the steps of the start by passing each on to the class that does it: the single
 * instance, the welcome dialog, the splash window or the desktop registration.
 */
#include "shell/desktop_startup.h"

#include "platform/qt/desktop_registration.h"
#include "shell/program_icons.h"
#include "shell/splash_wnd.h"
#include "shell/startup_dialog.h"

DesktopStartup::DesktopStartup(QString executablePath, QString settingsFile)
    : executablePath_(std::move(executablePath)), settingsFile_(std::move(settingsFile)) {}

bool DesktopStartup::HandOverToRunningInstance() {
  // Listening begins only when no running copy took over, so a start that returns true does not
  // listen itself.
  if (instance_.HandOverToRunningInstance()) return true;
  instance_.Listen();
  return false;
}

StartupServices::StartupChoice DesktopStartup::RunStartupDialog() {
  CStartupDlg dialog;
  // Leaving the dialog without accepting it means quit; an accepted choice other than kOpen means
  // create.
  if (dialog.exec() != QDialog::Accepted) return StartupChoice::Quit;
  return dialog.choice() == CStartupDlg::kOpen ? StartupChoice::Open : StartupChoice::Create;
}

void DesktopStartup::ShowSplash(bool enabled) {
  CSplashWnd::EnableSplashScreen(enabled);
  CSplashWnd::ShowSplashScreen();
}

void DesktopStartup::RegisterFileType() {
  velm::DesktopRegistration::Register(executablePath_, program_icons::IconRoot());
}

bool DesktopStartup::UnregisterFileType() {
  return velm::DesktopRegistration::Unregister(settingsFile_, program_icons::IconRoot());
}
