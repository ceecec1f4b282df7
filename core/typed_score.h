#pragma once

#include <optional>
#include <string_view>

namespace velm {

// A whole number typed into a score cell, read as the C library's atoi
// reads it: leading blanks skipped, an optional sign, the digits that follow
// (anything after them ignored), 0 when there are none. Refused (nullopt)
// outside lowest..highest, and as 0 unless the text begins with "0", so that
// a text that is no number is not taken for 0. Rich text is read as its
// plain text.
std::optional<int> ReadScore(std::string_view text, int lowest, int highest);

}  // namespace velm
