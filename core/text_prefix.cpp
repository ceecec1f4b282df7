/*
 * Cuts texts to a length in characters for menus, pickers and nick names. The functions for stored
 * texts convert RTF to plain text first, so markup takes up none of the length.
 */
#include "core/text_prefix.h"

#include "platform/cp1252.h"
#include "platform/rtf_to_plain.h"

namespace velm {

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
  const std::u32string characters = DecodeUtf8(utf8);
  std::string out;
  // Counting decoded characters keeps multi-byte ones whole: "é" is two bytes but counts as one.
  for (std::size_t i = 0; i < characters.size() && i < count; ++i) AppendUtf8(out, characters[i]);
  return out;
}

std::size_t CharacterCount(std::string_view utf8) { return DecodeUtf8(utf8).size(); }

std::string PlainPrefix(std::string_view text, std::size_t count) {
  return FirstCharacters(RtfToPlainText(text), count);
}

std::string DefaultNickName(std::string_view outcome) {
  constexpr std::size_t kNickNameLength = 50;
  return PlainPrefix(outcome, kNickNameLength);
}

std::string OutcomeMenuText(std::string_view nickName, std::string_view outcome, bool showNickNames) {
  constexpr std::size_t kMenuNickNameLength = 70;
  constexpr std::size_t kMenuOutcomeLength = 65;
  return showNickNames ? ShortenedPlain(nickName, kMenuNickNameLength) : ShortenedPlain(outcome, kMenuOutcomeLength);
}

std::string_view TrimmedWhiteSpace(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  // A last character surely exists once a first was found. For "  ab " the positions are 2 and 3,
  // giving length 2. The result points into the caller's text.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ShortenedPlain(std::string_view text, std::size_t count) {
  const std::string plain = RtfToPlainText(text);
  // The dots come on top of the limit: with a count of 50, 50 characters stay whole and 51 become
  // 53.
  if (CharacterCount(plain) <= count) return plain;
  return FirstCharacters(plain, count) + "...";
}

}  // namespace velm
