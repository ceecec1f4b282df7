/*
 * Reads a whole help file and normalises its line breaks.
 */
#include "decisions/decision_help.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velm {

std::optional<std::string> ReadHelpText(const std::string& folder, const std::string& fileName) {
  // Binary mode leaves carriage returns in place on Windows too, so the loop below sees the same
  // bytes everywhere.
  std::ifstream file(std::filesystem::path(folder) / fileName, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string raw{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // Only the pair is shortened; a lone carriage return stays.
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    if (raw[i] == '%' && i + 1 < raw.size() && raw[i + 1] == 'n') {
      text += '\n';
      ++i;
      continue;
    }
    text += raw[i];
  }
  return text;
}

}  // namespace velm
