#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velm::palm {

// A Palm Desktop file that cannot be read or written; the text is what the user is told.
class PalmFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a Palm Desktop file ended before a value it announced.
class PalmFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads little-endian values from a file image; every read is checked
// against the bytes that remain, so a damaged count or length ends the read
// with PalmFormatError instead of running past the image.
class PalmReader {
 public:
  explicit PalmReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  std::uint8_t Byte();
  std::uint16_t Short();
  std::int32_t Long();
  void Skip(std::size_t count);
  // Windows-1252 characters, returned as UTF-8.
  std::string Chars(std::size_t count);
  // Length below 255 in one byte, else 0xFF and a 16-bit length.
  std::string PalmString();
  // The archive form of the date book: as PalmString, and a 16-bit 0xFFFF
  // announces a 32-bit length.
  std::string ArchiveString();

 private:
  void Need(std::size_t count) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

class PalmWriter {
 public:
  PalmWriter& Byte(std::uint8_t value);
  PalmWriter& Short(std::uint16_t value);
  PalmWriter& Long(std::int32_t value);
  PalmWriter& Bytes(std::span<const std::uint8_t> bytes);
  // Texts longer than a 16-bit length can announce are cut to 65534 characters.
  PalmWriter& PalmString(std::string_view utf8, std::size_t maxCharacters = 65534);
  PalmWriter& ArchiveString(std::string_view utf8);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Windows-1252 bytes of a UTF-8 text; a character the code page lacks becomes "?".
std::string ToPalmCharacters(std::string_view utf8);

void WriteLongAt(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value);

}  // namespace velm::palm
