#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace velm {

// Texts are scanned a word of eight bytes at a time: a word without a high
// bit in any byte is ASCII throughout.
inline constexpr std::uint64_t kHighBitOfEachByte = 0x8080808080808080;

// The eight bytes of the text from `at` on, as one word.
inline std::uint64_t WordAt(std::string_view text, std::size_t at) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + at, sizeof word);
  return word;
}

// Whether every byte of the text is below 0x80: such text reads the same in
// Windows-1252 and UTF-8. Inline: a plan holds hundreds of thousands of texts.
inline bool IsAscii(std::string_view text) {
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + sizeof seen <= text.size(); i += sizeof seen) seen |= WordAt(text, i);
  if (i < text.size() && text.size() >= sizeof seen) {
    seen |= WordAt(text, text.size() - sizeof seen);
  } else {
    for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
  }
  return (seen & kHighBitOfEachByte) == 0;
}

// Files hold Windows-1252 text; the program holds UTF-8.
// Every byte decodes to some character (the five unassigned bytes to the
// C1 controls of the same value), so decoding loses nothing.
std::string DecodeCp1252(std::string_view bytes);

// Every character Windows-1252 holds lies below this.
inline constexpr char32_t kBeyondCp1252 = 0x2200;
// The Windows-1252 byte of every code point below kBeyondCp1252, 0 for none.
extern const std::array<std::uint8_t, kBeyondCp1252> kCp1252ByteOfCodePoint;

// Whether Windows-1252 has a byte for the code point. Inline: it is asked of
// every character beyond ASCII that a plan reads in UTF-16.
inline bool HasCp1252Byte(char32_t codePoint) {
  return codePoint < 0x80 || (codePoint < kBeyondCp1252 && kCp1252ByteOfCodePoint[codePoint] != 0);
}
// nullopt when the text holds a character Windows-1252 cannot hold.
std::optional<std::string> EncodeCp1252(std::string_view utf8);
// The same into `out`, which has room for utf8.size() bytes (each
// character takes one byte here and at least one in UTF-8): the length
// written, or nullopt when a character has no byte in Windows-1252. The
// room beyond that length may be written too.
std::optional<std::size_t> EncodeCp1252To(std::string_view utf8, char* out);

// The code point that begins at `i`, moving `i` past it; a malformed
// sequence yields U+FFFD once for all of its bytes.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);
// Code points of a UTF-8 text.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);

// The UTF-8 bytes of one code point.
struct Utf8Form {
  std::uint8_t length = 0;
  std::array<char, 4> bytes{};
};

constexpr Utf8Form Utf8Of(char32_t c) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (c < 0x80) return {1, {byte(c)}};
  if (c < 0x800) return {2, {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))}};
  if (c < 0x10000) return {3, {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))}};
  return {4,
          {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
           byte(0x80 | (c & 0x3F))}};
}

// Writes the UTF-8 form of a code point at `to`; where it ends. Inline: a
// plan's texts pass through it character by character.
inline char* PutUtf8(char32_t codePoint, char* to) {
  const Utf8Form form = Utf8Of(codePoint);
  for (std::uint8_t k = 0; k < form.length; ++k) to[k] = form.bytes[k];
  return to + form.length;
}

}  // namespace velm
