/*
 * Shortens a UTF-8 text for one log line, counting lengths in bytes.
 */
#include "tests/monkey/event_log.h"

namespace velm::monkey {

std::string Shown(const std::string& text, std::size_t length) {
  // With length 1, "é" (two bytes) is first cut at 1, a continuation byte, and so steps back to 0.
  std::size_t cut = std::min(length, text.size());
  // Never in the middle of a character.
  while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string shown;
  for (const char c : text.substr(0, cut)) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c != '\r') {
      shown += c;
    }
  }
  return cut < text.size() ? shown + "... (" + std::to_string(text.size()) + " bytes)" : shown;
}

}  // namespace velm::monkey
