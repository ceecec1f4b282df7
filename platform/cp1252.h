#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velm {

// Files hold Windows-1252 text; the program holds UTF-8.
// Every byte decodes to some character (the five unassigned bytes to the
// C1 controls of the same value), so decoding loses nothing.
std::string DecodeCp1252(std::string_view bytes);

// Whether Windows-1252 has a byte for the code point.
bool HasCp1252Byte(char32_t codePoint);
// nullopt when the text holds a character Windows-1252 cannot hold.
std::optional<std::string> EncodeCp1252(std::string_view utf8);
// The same into `out`, which has room for utf8.size() bytes (each
// character takes one byte here and at least one in UTF-8): the length
// written, or nullopt when a character has no byte in Windows-1252.
std::optional<std::size_t> EncodeCp1252To(std::string_view utf8, char* out);

// The code point that begins at `i`, moving `i` past it; a malformed
// sequence yields U+FFFD once for all of its bytes.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);
// Code points of a UTF-8 text.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);
// Writes the UTF-8 form of a code point at `to`; where it ends.
char* PutUtf8(char32_t codePoint, char* to);

}  // namespace velm
