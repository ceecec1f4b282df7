#include "platform/utf8_check.h"

namespace velm {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts, and the range its second
// byte must lie in to rule out overlong forms, surrogates and code points
// past U+10FFFF; length 0 for a byte that cannot lead.
struct Lead {
  int length;
  unsigned char secondLow;
  unsigned char secondHigh;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

bool IsWellFormedUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const Lead lead = LeadOf(static_cast<unsigned char>(bytes[i]));
    if (lead.length == 0 || bytes.size() - i < static_cast<std::size_t>(lead.length)) return false;
    if (lead.length > 1) {
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      if (second < lead.secondLow || second > lead.secondHigh) return false;
      for (int k = 2; k < lead.length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]))) return false;
      }
    }
    i += static_cast<std::size_t>(lead.length);
  }
  return true;
}

}  // namespace velm
