#pragma once

#include <string>
#include <string_view>

namespace velm {

// Texts of older plans may hold rich text. A text that begins with "{\rtf"
// becomes its plain text (paragraphs joined by CR LF); any other text is
// returned unchanged.
std::string RtfToPlainText(std::string_view text);
// Inline: every text of a plan is asked as it loads.
inline bool IsRichText(std::string_view text) { return text.starts_with("{\\rtf"); }

}  // namespace velm
