/*
 * Keeps each value as text in one map keyed by section and name, so a number from WriteInt reads
 * back through GetString, and text through GetInt.
 */
#include "platform/memory_profile.h"

#include <charconv>

namespace velm {

int MemoryProfile::GetInt(const std::string& section, const std::string& name, int defaultValue) const {
  const auto found = values_.find({section, name});
  if (found == values_.end()) return defaultValue;
  // The default survives text that starts with no number or with one too large for an int; "12abc"
  // still gives 12.
  int value = defaultValue;
  const std::string& text = found->second;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string MemoryProfile::GetString(const std::string& section, const std::string& name,
                                     const std::string& defaultValue) const {
  const auto found = values_.find({section, name});
  return found == values_.end() ? defaultValue : found->second;
}

void MemoryProfile::WriteInt(const std::string& section, const std::string& name, int value) {
  values_[{section, name}] = std::to_string(value);
}

void MemoryProfile::WriteString(const std::string& section, const std::string& name, const std::string& value) {
  values_[{section, name}] = value;
}

}  // namespace velm
