#pragma once

#include <string>

namespace velm {

// The user's settings, by section and value name.
class Profile {
 public:
  virtual ~Profile() = default;
  virtual int GetInt(const std::string& section, const std::string& name, int defaultValue) const = 0;
  virtual std::string GetString(const std::string& section, const std::string& name,
                                const std::string& defaultValue = {}) const = 0;
  virtual void WriteInt(const std::string& section, const std::string& name, int value) = 0;
  virtual void WriteString(const std::string& section, const std::string& name, const std::string& value) = 0;
};

// The section that holds the program's settings.
inline constexpr const char* kSettingsSection = "Version 1.0";

}  // namespace velm
