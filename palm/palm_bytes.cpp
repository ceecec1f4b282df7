/*
 * Converts between little-endian file bytes and the numbers and UTF-8 texts of the program.
 * PalmReader moves one offset forward through a span it does not own, and its reads pass through
 * Need before they touch a byte. PalmWriter appends to its own buffer and returns itself so that
 * calls can be chained. Text lengths count Windows-1252 bytes, not UTF-8 bytes.
 */
#include "palm/palm_bytes.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace velm::palm {

void PalmReader::Need(std::size_t count) const {
  // Compares with what remains instead of adding to the offset, so a huge count cannot wrap around
  // and pass.
  if (count > remaining()) throw PalmFormatError("The file ends inside a value it announces.");
}

std::uint8_t PalmReader::Byte() {
  Need(1);
  return bytes_[offset_++];
}

std::uint16_t PalmReader::Short() {
  Need(2);
  const auto value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
  offset_ += 2;
  return value;
}

std::int32_t PalmReader::Long() {
  Need(4);
  std::uint32_t value = 0;
  // Starts at the highest byte: 78 56 34 12 becomes 0x12345678. The unsigned type keeps the shifts
  // clear of the sign bit.
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[offset_ + static_cast<std::size_t>(i)];
  offset_ += 4;
  return static_cast<std::int32_t>(value);
}

void PalmReader::Skip(std::size_t count) {
  Need(count);
  offset_ += count;
}

std::string PalmReader::Chars(std::size_t count) {
  Need(count);
  const auto* first = reinterpret_cast<const char*>(bytes_.data() + offset_);
  offset_ += count;
  return DecodeCp1252(std::string_view(first, count));
}

std::string PalmReader::PalmString() {
  std::size_t length = Byte();
  if (length == 0xFF) length = Short();
  return Chars(length);
}

std::string PalmReader::ArchiveString() {
  std::size_t length = Byte();
  if (length == 0xFF) {
    length = Short();
    // Passing through an unsigned type keeps a length with the top bit set from being
    // sign-extended.
    if (length == 0xFFFF) length = static_cast<std::uint32_t>(Long());
  }
  return Chars(length);
}

PalmWriter& PalmWriter::Byte(std::uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

PalmWriter& PalmWriter::Short(std::uint16_t value) {
  return Byte(static_cast<std::uint8_t>(value & 0xFF)).Byte(static_cast<std::uint8_t>(value >> 8));
}

PalmWriter& PalmWriter::Long(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
  return *this;
}

PalmWriter& PalmWriter::Bytes(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

PalmWriter& PalmWriter::PalmString(std::string_view utf8, std::size_t maxCharacters) {
  std::string characters = ToPalmCharacters(utf8);
  // The smallest of the three limits wins, so resize can only shorten. Stopping at 65534 keeps
  // 0xFFFF out of the length field.
  characters.resize(std::min({characters.size(), maxCharacters, std::size_t{65534}}));
  // A length of 254 is the single byte FE; 255 must become FF FF 00, since FF alone announces the
  // longer form.
  if (characters.size() < 255) {
    Byte(static_cast<std::uint8_t>(characters.size()));
  } else {
    Byte(0xFF).Short(static_cast<std::uint16_t>(characters.size()));
  }
  bytes_.insert(bytes_.end(), characters.begin(), characters.end());
  return *this;
}

PalmWriter& PalmWriter::ArchiveString(std::string_view utf8) {
  const std::string characters = ToPalmCharacters(utf8);
  if (characters.size() < 255) {
    Byte(static_cast<std::uint8_t>(characters.size()));
  } else if (characters.size() < 0xFFFE) {
    Byte(0xFF).Short(static_cast<std::uint16_t>(characters.size()));
  } else {
    // Lengths from 65534 upward take this form, whereas PalmString still writes 65534 in 16 bits.
    Byte(0xFF).Short(0xFFFF).Long(static_cast<std::int32_t>(characters.size()));
  }
  bytes_.insert(bytes_.end(), characters.begin(), characters.end());
  return *this;
}

std::string ToPalmCharacters(std::string_view utf8) {
  // Only a text that fails as a whole is encoded again character by character, which confines each
  // "?" to the character that needs it.
  if (auto whole = EncodeCp1252(utf8)) return *whole;
  std::string result;
  for (const char32_t codePoint : DecodeUtf8(utf8)) {
    std::string one;
    AppendUtf8(one, codePoint);
    const auto encoded = EncodeCp1252(one);
    result += encoded ? *encoded : std::string("?");
  }
  return result;
}

void WriteLongAt(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Overwrites four existing bytes and never grows the buffer; at() throws when the offset reaches
  // past the end.
  for (std::size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace velm::palm
