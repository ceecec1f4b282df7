#pragma once

#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace velm::test {

// Saves a picture of the widget as it is drawn now, as NAME.png in the folder
// named by VELM_SCREENSHOTS, for a person to look at; nothing without it.
inline void SaveScreenshot(QWidget& widget, const std::string& name) {
  const char* folder = std::getenv("VELM_SCREENSHOTS");
  if (!folder || !*folder) return;
  QDir().mkpath(folder);
  widget.grab().save(QDir(folder).filePath(QString::fromStdString(name) + ".png"));
}

}  // namespace velm::test
