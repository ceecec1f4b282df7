#include "platform/cp1252.h"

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

// The UTF-8 form of every byte, worked out once.
constexpr std::array<Utf8Form, 256> kUtf8OfByte = [] {
  std::array<Utf8Form, 256> forms{};
  for (int b = 0; b <= 0xFF; ++b) forms[b] = Utf8Of(ByteToCodePoint(static_cast<unsigned char>(b)));
  return forms;
}();

}  // namespace

// U+0000 has byte 0 but is never looked up.
constinit const std::array<std::uint8_t, kBeyondCp1252> kCp1252ByteOfCodePoint = [] {
  std::array<std::uint8_t, kBeyondCp1252> bytes{};
  for (int b = 1; b <= 0xFF; ++b) bytes[ByteToCodePoint(static_cast<unsigned char>(b))] = static_cast<std::uint8_t>(b);
  return bytes;
}();

namespace {

std::optional<unsigned char> CodePointToByte(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (!HasCp1252Byte(c)) return std::nullopt;
  return kCp1252ByteOfCodePoint[c];
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The code point of the UTF-8 sequence at `i`, moving `i` past it. ASCII and
// two- and three-byte sequences, which hold every character Windows-1252
// has, are taken here; the rest as NextCodePoint takes them.
char32_t NextCp1252Candidate(std::string_view utf8, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  const std::size_t left = utf8.size() - i;
  if ((lead & 0xE0) == 0xC0 && left >= 2 && IsContinuation(utf8[i + 1])) {
    const char32_t c = (char32_t{lead & 0x1Fu} << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
    i += 2;
    return c;
  }
  if ((lead & 0xF0) == 0xE0 && left >= 3 && IsContinuation(utf8[i + 1]) && IsContinuation(utf8[i + 2])) {
    const char32_t c = (char32_t{lead & 0x0Fu} << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                       (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
    i += 3;
    return c;
  }
  return NextCodePoint(utf8, i);
}

constexpr std::size_t kWord = sizeof(std::uint64_t);

// How many bytes of a word have their high bit set in `highBits`.
std::size_t CountHighBits(std::uint64_t highBits) {
  constexpr std::uint64_t kOneInEachByte = 0x0101010101010101;
  return ((highBits >> 7) * kOneInEachByte) >> 56;
}

// How many bytes more than the word's eight its UTF-8 takes at most: one for
// each byte from 0x80, one more for each from 0x80 to 0x9F (bits 6 and 5
// clear), whose characters take three (but for the five unassigned ones).
std::size_t MostExtraUtf8Bytes(std::uint64_t word) {
  const std::uint64_t high = word & kHighBitOfEachByte;
  const std::uint64_t highControls = high & ~(word << 1) & ~(word << 2);
  return CountHighBits(high) + CountHighBits(highControls);
}

// The last word of a text of a word or more, shifted so that only its last
// `tail` bytes are left.
std::uint64_t TailOfLastWord(std::string_view text, std::size_t tail) {
  return WordAt(text, text.size() - kWord) >> (8 * (kWord - tail));
}

// The text ends in a word of ASCII, of which the bytes before the last
// `tail` are already out one for one before `to`: the tail goes as one word.
bool PutAsciiTail(std::string_view text, std::size_t tail, char*& to) {
  if (text.size() < kWord) return false;
  const std::uint64_t last = WordAt(text, text.size() - kWord);
  if ((last & kHighBitOfEachByte) != 0) return false;
  std::memcpy(to - (kWord - tail), &last, sizeof last);
  to += tail;
  return true;
}

// Copies the word of the text at `i` to `to`, whose room goes on as far as
// the text does, and moves both past its run of ASCII: whether that is the
// whole word. The bytes after the run are written again.
bool CopyAsciiOfWord(std::string_view text, std::size_t& i, char*& to) {
  const std::uint64_t word = WordAt(text, i);
  std::memcpy(to, &word, sizeof word);
  const std::uint64_t high = word & kHighBitOfEachByte;
  const std::size_t ascii = high == 0 ? kWord : static_cast<std::size_t>(std::countr_zero(high)) / 8;
  to += ascii;
  i += ascii;
  return ascii == kWord;
}

// Writes the UTF-8 of one byte at `to`; where it ends.
char* PutUtf8OfByte(unsigned char byte, char* to) {
  if (byte < 0x80) {
    *to = static_cast<char>(byte);
    return to + 1;
  }
  const Utf8Form& form = kUtf8OfByte[byte];
  to[0] = form.bytes[0];
  to[1] = form.bytes[1];
  if (form.length == 3) to[2] = form.bytes[2];
  return to + form.length;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  const Utf8Form form = Utf8Of(c);
  out.append(form.bytes.data(), form.length);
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

// A plan holds hundreds of thousands of short texts: they go a word at a
// time, into a string with room for the most their UTF-8 can take.
std::string DecodeCp1252(std::string_view bytes) {
  const std::size_t size = bytes.size();
  std::size_t extra = 0;
  std::size_t i = 0;
  for (; i + kWord <= size; i += kWord) extra += MostExtraUtf8Bytes(WordAt(bytes, i));
  if (i < size && size >= kWord) {
    extra += MostExtraUtf8Bytes(TailOfLastWord(bytes, size - i));
  } else {
    for (; i < size; ++i) extra += kUtf8OfByte[static_cast<unsigned char>(bytes[i])].length - 1u;
  }
  if (extra == 0) return std::string(bytes);
  // Room for the most the text can take: as many bytes are left of it at
  // every step as of what is still to be read.
  std::string out(size + extra, '\0');
  char* to = out.data();
  for (i = 0; i + kWord <= size;) {
    if (!CopyAsciiOfWord(bytes, i, to)) to = PutUtf8OfByte(static_cast<unsigned char>(bytes[i++]), to);
  }
  if (i < size && !PutAsciiTail(bytes, size - i, to)) {
    for (; i < size; ++i) to = PutUtf8OfByte(static_cast<unsigned char>(bytes[i]), to);
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

// `out` is never written beyond what is read of `utf8`, so a word of ASCII
// goes whole, also ahead of where the next character beyond ASCII lands.
std::optional<std::size_t> EncodeCp1252To(std::string_view utf8, char* out) {
  char* to = out;
  std::size_t i = 0;
  while (i + kWord <= utf8.size()) {
    if (CopyAsciiOfWord(utf8, i, to)) continue;
    const auto byte = CodePointToByte(NextCp1252Candidate(utf8, i));
    if (!byte) return std::nullopt;
    *to++ = static_cast<char>(*byte);
  }
  if (i < utf8.size() && PutAsciiTail(utf8, utf8.size() - i, to)) return static_cast<std::size_t>(to - out);
  while (i < utf8.size()) {
    const auto byte = CodePointToByte(NextCp1252Candidate(utf8, i));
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
