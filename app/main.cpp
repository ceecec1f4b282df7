#include <QApplication>

#include "core/velm_doc.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/settings_profile.h"
#include "shell/main_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velm Wendrel");

  velm::QtUi ui;
  velm::SettingsProfile profile;
  CVELMDoc doc(ui, profile);

  const std::string lastPlan = profile.GetString(velm::kSettingsSection, "Plan path");
  if (profile.GetInt(velm::kSettingsSection, "Plan on disk", 0) != 0 && !lastPlan.empty()) {
    doc.OpenFile(lastPlan);
  }

  CMainFrame frame(doc);
  ui.SetParent(&frame);
  frame.show();
  return QApplication::exec();
}
