/*
 * Reads and writes settings through one QSettings object in INI format; both constructors end in
 * the one that takes a file.
 */
#include "platform/qt/settings_profile.h"

#include <QStandardPaths>

namespace velm {
namespace {

// QSettings takes the part before the slash as the INI group, so each section gets its own.
QString Key(const std::string& section, const std::string& name) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(name);
}

QString DefaultFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/Velm Wendrel/Velm Wendrel.conf";
}

}  // namespace

SettingsProfile::SettingsProfile() : SettingsProfile(DefaultFile()) {}

SettingsProfile::SettingsProfile(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

int SettingsProfile::GetInt(const std::string& section, const std::string& name, int defaultValue) const {
  bool ok = false;
  const int value = settings_->value(Key(section, name)).toInt(&ok);
  // A missing value and text that isn't wholly a number both give the default, so "12abc" does
  // too.
  return ok ? value : defaultValue;
}

std::string SettingsProfile::GetString(const std::string& section, const std::string& name,
                                       const std::string& defaultValue) const {
  return settings_->value(Key(section, name), QString::fromStdString(defaultValue)).toString().toStdString();
}

void SettingsProfile::WriteInt(const std::string& section, const std::string& name, int value) {
  // QSettings holds the change in memory and writes the file later, from the event loop or when it
  // is destroyed.
  settings_->setValue(Key(section, name), value);
}

void SettingsProfile::WriteString(const std::string& section, const std::string& name, const std::string& value) {
  settings_->setValue(Key(section, name), QString::fromStdString(value));
}

}  // namespace velm
