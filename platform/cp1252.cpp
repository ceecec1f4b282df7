#include "platform/cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace velm {
namespace {

// Unicode of the bytes 0x80..0x9F; the unassigned ones keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t ByteToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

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

// The UTF-8 form of every byte, worked out once.
constexpr std::array<Utf8Form, 256> kUtf8OfByte = [] {
  std::array<Utf8Form, 256> forms{};
  for (int b = 0; b <= 0xFF; ++b) forms[b] = Utf8Of(ByteToCodePoint(static_cast<unsigned char>(b)));
  return forms;
}();

std::optional<unsigned char> CodePointToByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  const auto* found = std::find(kHighControls.begin(), kHighControls.end(), c);
  if (found == kHighControls.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kHighControls.begin()));
}

}  // namespace

bool HasCp1252Byte(char32_t c) { return CodePointToByte(c).has_value(); }

namespace {

// The high bit of each byte of a word.
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Where the run of ASCII that begins at `from` ends, eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view text, std::size_t from) {
  for (; from + sizeof(std::uint64_t) <= text.size(); from += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + from, sizeof word);
    if (const std::uint64_t high = word & kHighBits) return from + std::countr_zero(high) / 8;
  }
  while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80) ++from;
  return from;
}

// The UTF-8 length of Windows-1252 bytes, eight at a time.
std::size_t Utf8LengthOf(std::string_view bytes) {
  const auto extra = [&](std::size_t at) { return kUtf8OfByte[static_cast<unsigned char>(bytes[at])].length - 1u; };
  std::size_t size = bytes.size();
  std::size_t from = 0;
  for (; from + sizeof(std::uint64_t) <= bytes.size(); from += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + from, sizeof word);
    for (std::uint64_t high = word & kHighBits; high != 0; high &= high - 1) size += extra(from + std::countr_zero(high) / 8);
  }
  for (; from < bytes.size(); ++from) size += extra(from);
  return size;
}

// Copies the run of ASCII that begins at `from` and returns where it ends.
std::size_t CopyAsciiRun(std::string_view text, std::size_t from, char*& to) {
  const std::size_t end = AsciiRunEnd(text, from);
  std::memcpy(to, text.data() + from, end - from);
  to += end - from;
  return end;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  const Utf8Form form = Utf8Of(c);
  out.append(form.bytes.data(), form.length);
}

char* PutUtf8(char32_t c, char* to) {
  const Utf8Form form = Utf8Of(c);
  std::memcpy(to, form.bytes.data(), form.length);
  return to + form.length;
}

char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(utf8[i]);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  int continuation = 0;
  while (continuation < extra && i + 1 + continuation < utf8.size() &&
         (static_cast<unsigned char>(utf8[i + 1 + continuation]) & 0xC0) == 0x80) {
    c = (c << 6) | (static_cast<unsigned char>(utf8[i + 1 + continuation]) & 0x3F);
    ++continuation;
  }
  i += 1 + continuation;
  return continuation < extra ? kReplacement : c;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) out += NextCodePoint(utf8, i);
  return out;
}

std::string DecodeCp1252(std::string_view bytes) {
  const std::size_t size = Utf8LengthOf(bytes);
  if (size == bytes.size()) return std::string(bytes);
  std::string out(size, '\0');
  char* to = out.data();
  for (std::size_t i = CopyAsciiRun(bytes, 0, to); i < bytes.size(); i = CopyAsciiRun(bytes, i + 1, to)) {
    const Utf8Form& form = kUtf8OfByte[static_cast<unsigned char>(bytes[i])];
    std::memcpy(to, form.bytes.data(), form.length);
    to += form.length;
  }
  return out;
}

std::optional<std::size_t> EncodeCp1252To(std::string_view utf8, char* out) {
  char* to = out;
  for (std::size_t i = CopyAsciiRun(utf8, 0, to); i < utf8.size(); i = CopyAsciiRun(utf8, i, to)) {
    const auto byte = CodePointToByte(NextCodePoint(utf8, i));
    if (!byte) return std::nullopt;
    *to++ = static_cast<char>(*byte);
  }
  return static_cast<std::size_t>(to - out);
}

std::optional<std::string> EncodeCp1252(std::string_view utf8) {
  std::string out(utf8.size(), '\0');
  const std::optional<std::size_t> length = EncodeCp1252To(utf8, out.data());
  if (!length) return std::nullopt;
  out.resize(*length);
  return out;
}

}  // namespace velm
