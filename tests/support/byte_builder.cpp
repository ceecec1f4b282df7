/*
 * Appends values to one growing byte vector, least significant byte first. Each method returns the
 * builder, so a chain of calls reads in file order. Only strings depend on the form chosen at
 * construction.
 */
#include "tests/support/byte_builder.h"

#include <stdexcept>
#include <string>

#include "platform/cp1252.h"

namespace velm::test {

ByteBuilder& ByteBuilder::Byte(std::uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

ByteBuilder& ByteBuilder::Bytes(std::initializer_list<std::uint8_t> values) {
  bytes_.insert(bytes_.end(), values);
  return *this;
}

ByteBuilder& ByteBuilder::U16(std::uint16_t value) {
  return Byte(value & 0xFF).Byte(value >> 8);
}

ByteBuilder& ByteBuilder::Int(std::int32_t value) {
  // Shifting the unsigned bits keeps negative values exact: -2 becomes FE FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
  return *this;
}

ByteBuilder& ByteBuilder::Ints(std::initializer_list<std::int32_t> values) {
  for (const std::int32_t value : values) Int(value);
  return *this;
}

ByteBuilder& ByteBuilder::Str(std::string_view cp1252) {
  // A length byte of 255 is the mark for the longer forms below, so 254 is the longest string
  // allowed.
  if (cp1252.size() >= 255) throw std::invalid_argument("short strings only");
  switch (form_) {
    case StringForm::Ansi:
      Byte(static_cast<std::uint8_t>(cp1252.size()));
      break;
    case StringForm::LongLengths:
      Byte(0xFF).U16(static_cast<std::uint16_t>(cp1252.size()));
      break;
    case StringForm::Utf16: {
      // Windows-1252 holds no character beyond the first plane.
      const std::string utf8 = DecodeCp1252(cp1252);
      // The length counts characters, not UTF-8 bytes: the one-letter string A becomes FF FE FF 01
      // 41 00.
      Byte(0xFF).U16(0xFFFE).Byte(static_cast<std::uint8_t>(cp1252.size()));
      for (std::size_t i = 0; i < utf8.size();) U16(static_cast<std::uint16_t>(NextCodePoint(utf8, i)));
      return *this;
    }
  }
  for (const char c : cp1252) Byte(static_cast<std::uint8_t>(c));
  return *this;
}

ByteBuilder& ByteBuilder::Header(std::string_view versionName) { return Str("ZUVAN").Str(versionName); }

}  // namespace velm::test
