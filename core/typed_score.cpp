/*
 * Reads a whole number from the text of a cell, which may be RTF. Leading blanks and one sign are
 * skipped, then digits are taken up to the first other character, so "-12x" reads as -12; the
 * range is checked last.
 */
#include "core/typed_score.h"

#include <algorithm>
#include <string>

#include "platform/rtf_to_plain.h"

namespace velm {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int> ReadScore(std::string_view text, int lowest, int highest) {
  const std::string plain = RtfToPlainText(text);
  std::string_view rest(plain);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // Long digit runs stop growing once past any range a cell takes.
  constexpr long long kPastAnyRange = 1LL << 40;
  long long magnitude = 0;
  for (const char c : rest) {
    if (!IsDigit(c)) break;
    magnitude = std::min(magnitude * 10 + (c - '0'), kPastAnyRange);
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < lowest || value > highest) return std::nullopt;
  // Text without digits also ends up as 0, so a zero needs plain text that begins with '0': "0" is
  // a score, "abc" is none.
  if (value == 0 && !plain.starts_with('0')) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace velm
