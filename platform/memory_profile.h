#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/profile.h"

namespace velm {

// Settings held in memory, for tests and for a run without a settings file.
class MemoryProfile : public Profile {
 public:
  int GetInt(const std::string& section, const std::string& name, int defaultValue) const override;
  std::string GetString(const std::string& section, const std::string& name,
                        const std::string& defaultValue = {}) const override;
  void WriteInt(const std::string& section, const std::string& name, int value) override;
  void WriteString(const std::string& section, const std::string& name, const std::string& value) override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace velm
