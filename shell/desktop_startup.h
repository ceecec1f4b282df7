#pragma once

#include <QString>

#include "platform/qt/single_instance.h"
#include "shell/startup_services.h"

// The start as the user meets it: the local socket of the running copy, the
// welcome dialog, the splash picture and the desktop's file type.
class DesktopStartup : public StartupServices {
 public:
  DesktopStartup(QString executablePath, QString settingsFile);

  bool HandOverToRunningInstance() override;
  StartupChoice RunStartupDialog() override;
  void ShowSplash(bool enabled) override;
  void RegisterFileType() override;
  bool UnregisterFileType() override;

  velm::SingleInstance& instance() { return instance_; }

 private:
  QString executablePath_;
  QString settingsFile_;
  velm::SingleInstance instance_;
};
