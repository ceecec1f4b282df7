#pragma once

#include <QSettings>
#include <memory>

#include "platform/profile.h"

namespace velm {

// The profile kept in an INI file under the user's configuration folder.
class SettingsProfile : public Profile {
 public:
  // "Velm Wendrel/Velm Wendrel.conf" under $XDG_CONFIG_HOME, or the given file.
  SettingsProfile();
  explicit SettingsProfile(const QString& file);

  int GetInt(const std::string& section, const std::string& name, int defaultValue) const override;
  std::string GetString(const std::string& section, const std::string& name,
                        const std::string& defaultValue = {}) const override;
  void WriteInt(const std::string& section, const std::string& name, int value) override;
  void WriteString(const std::string& section, const std::string& name, const std::string& value) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace velm
