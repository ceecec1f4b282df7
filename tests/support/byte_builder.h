#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace velm::test {

// How a writer spells its strings: as this program does (a length of one
// byte when it fits), with a three-byte length for every string, or every
// string in UTF-16 as Unicode builds of other writers keep them.
enum class StringForm { Ansi, LongLengths, Utf16 };

// Builds file bytes by hand, value by value, as the stored forms lay them
// out, so readers are checked against bytes our own writer did not make.
class ByteBuilder {
 public:
  explicit ByteBuilder(StringForm form = StringForm::Ansi) : form_(form) {}

  ByteBuilder& Byte(std::uint8_t value);
  ByteBuilder& Bytes(std::initializer_list<std::uint8_t> values);
  ByteBuilder& U16(std::uint16_t value);
  ByteBuilder& Int(std::int32_t value);
  ByteBuilder& Ints(std::initializer_list<std::int32_t> values);
  // A short string (under 255 bytes) of Windows-1252 bytes in the builder's
  // form: by default the length byte, then the bytes.
  ByteBuilder& Str(std::string_view cp1252);
  ByteBuilder& Header(std::string_view versionName);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  StringForm form_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace velm::test
