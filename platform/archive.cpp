/*
 * Writes and reads the program's little-endian file format: fixed-size values, counted lists, and
 * strings behind a length prefix of 1, 3 or 7 bytes. The writer reserves room through Extend, and
 * Grow either enlarges the buffer or hands the finished piece to a sink. The reader takes its
 * bytes through Take, which reports progress and fetches more input when it runs short. It also
 * notes input that the writer would have stored differently, so string rules changed on one side
 * must be changed on the other.
 */
#include "platform/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/cp1252.h"

namespace velm {
namespace {

static_assert(std::endian::native == std::endian::little, "stored forms are little-endian");

// A first byte of 0xFF announces a 16-bit value. There 0xFFFF announces a 32-bit length and 0xFFFE
// a UTF-16 text, so neither can stand for a length itself.
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kVeryLongLength = 0xFFFF;
constexpr std::uint16_t kUtf16Marker = 0xFFFE;

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = NextCodePoint(utf8, i);
    if (c >= 0x10000) {
      // U+1F600 becomes 0xF600 here, which splits into 0x3D and 0x200 and gives the pair D83D
      // DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// Walks UTF-16 units stored little-endian: `ascii` takes each four ASCII
// units in a row as the eight bytes that hold them, `other` every other code
// point and whether it stood as written; an unpaired surrogate stands for
// U+FFFD and did not.
template <typename Ascii, typename Other>
void ForEachUtf16CodePoint(std::span<const std::uint8_t> raw, Ascii ascii, Other other) {
  // Zero under this mask means that each of the four units is below 0x80.
  constexpr std::uint64_t kBeyondAscii = 0xFF80FF80FF80FF80;
  const std::size_t units = raw.size() / sizeof(char16_t);
  const auto unit = [&](std::size_t i) {
    char16_t value;
    std::memcpy(&value, raw.data() + i * sizeof value, sizeof value);
    return value;
  };
  for (std::size_t i = 0; i < units; ++i) {
    if (i + 4 <= units) {
      std::uint64_t four;
      std::memcpy(&four, raw.data() + i * sizeof(char16_t), sizeof four);
      if ((four & kBeyondAscii) == 0) {
        ascii(four);
        // The loop's own ++i adds the fourth unit.
        i += 3;
        continue;
      }
    }
    char32_t c = unit(i);
    const bool highSurrogate = c >= 0xD800 && c < 0xDC00;
    if (highSurrogate && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
      // The inner ++i consumes the low surrogate too. D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      other(char32_t{0xFFFD}, false);
      continue;
    }
    other(c, true);
  }
}

std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

struct Utf16Text {
  std::string utf8;
  // Whether writing the text gives these very units: the writer keeps the
  // UTF-16 form only for text Windows-1252 cannot hold.
  bool asWritten = false;
};

// Walks the text twice, first to measure and then to fill a string of exactly that size, so
// Utf8Length and PutUtf8 must agree for every code point. Text that fits Windows-1252 does not
// count as written, because the writer would store it in the shorter form.
Utf16Text FromUtf16(std::span<const std::uint8_t> raw) {
  std::size_t size = 0;
  bool wellFormed = true;
  bool beyondCp1252 = false;
  ForEachUtf16CodePoint(
      raw, [&](std::uint64_t) { size += 4; },
      [&](char32_t c, bool asRead) {
        size += Utf8Length(c);
        wellFormed = wellFormed && asRead;
        beyondCp1252 = beyondCp1252 || !HasCp1252Byte(c);
      });
  Utf16Text text{std::string(size, '\0'), wellFormed && beyondCp1252};
  char* to = text.utf8.data();
  ForEachUtf16CodePoint(
      raw,
      [&](std::uint64_t four) {
        // The low byte of each unit, side by side.
        const auto bytes = static_cast<std::uint32_t>((four & 0xFF) | ((four >> 8) & 0xFF00) |
                                                      ((four >> 16) & 0xFF0000) | ((four >> 24) & 0xFF000000));
        // "Week" is read as 0x006B006500650057 and packed into 0x6B656557, whose bytes in memory
        // are W, e, e, k.
        std::memcpy(to, &bytes, sizeof bytes);
        to += sizeof bytes;
      },
      [&](char32_t c, bool) { to = PutUtf8(c, to); });
  return text;
}

// Lengths up to 254 take one byte, 255 to 65533 take three, and from 65534 on seven, since 0xFFFE
// and 0xFFFF are markers.
std::size_t LengthPrefixSize(std::size_t length) {
  if (length < kLongLength) return 1;
  return length < kUtf16Marker ? 3 : 7;
}

void PutLengthPrefix(std::size_t length, std::uint8_t* to) {
  if (length < kLongLength) {
    *to = static_cast<std::uint8_t>(length);
    return;
  }
  *to++ = kLongLength;
  if (length < kUtf16Marker) {
    const auto shortLength = static_cast<std::uint16_t>(length);
    std::memcpy(to, &shortLength, sizeof shortLength);
    return;
  }
  std::memcpy(to, &kVeryLongLength, sizeof kVeryLongLength);
  const auto longLength = static_cast<std::uint32_t>(length);
  std::memcpy(to + sizeof kVeryLongLength, &longLength, sizeof longLength);
}

}  // namespace

ArchiveWriter::ArchiveWriter(std::vector<std::uint8_t> room) : bytes_(std::move(room)) { bytes_.clear(); }

// Cuts off the room that runs ahead; the next write grows it again. A later write can move or
// change the bytes behind the returned reference.
const std::vector<std::uint8_t>& ArchiveWriter::bytes() const {
  bytes_.resize(written_);
  return bytes_;
}

std::vector<std::uint8_t> ArchiveWriter::TakeBytes() {
  bytes_.resize(std::exchange(written_, 0));
  return std::exchange(bytes_, {});
}

// With a sink, the pending bytes leave first, and the room it gives back is used if it is large
// enough. Otherwise the buffer grows by a step, or by `size` if that is more. Pointers from an
// earlier Extend are invalid afterwards.
void ArchiveWriter::Grow(std::size_t size) {
  if (sink_ && written_ > 0) {
    Flush();
    if (bytes_.size() >= size) return;
  }
  bytes_.resize(written_ + std::max(size, step_));
}

// Needs a writer built with a sink; calling an empty std::function throws.
void ArchiveWriter::Flush() {
  bytes_.resize(std::exchange(written_, 0));
  bytes_ = sink_(std::move(bytes_));
}

void ArchiveWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  // An empty span may have a null pointer, which memcpy must not be given.
  if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
}

void ArchiveWriter::WriteLengthPrefix(std::size_t length) { PutLengthPrefix(length, Extend(LengthPrefixSize(length))); }

// The text goes in once, behind room for the prefix its UTF-8 length would
// take; Windows-1252 is never longer, and a shorter prefix moves it back.
void ArchiveWriter::WriteString(std::string_view utf8) {
  // Most texts are ASCII, the same in both.
  if (IsAscii(utf8)) {
    WriteLengthPrefix(utf8.size());
    if (!utf8.empty()) std::memcpy(Extend(utf8.size()), utf8.data(), utf8.size());
    return;
  }
  const std::size_t room = LengthPrefixSize(utf8.size());
  const std::size_t taken = room + utf8.size();
  // Prefix and text are reserved in one call, because a second Extend could move the buffer and
  // leave `start` dangling.
  std::uint8_t* const start = Extend(taken);
  std::uint8_t* const text = start + room;
  const std::optional<std::size_t> length = EncodeCp1252To(utf8, reinterpret_cast<char*>(text));
  if (!length) {
    // Gives back the whole reservation, so the UTF-16 form starts where this attempt did.
    written_ -= taken;
    WriteUtf16(utf8);
    return;
  }
  const std::size_t prefix = LengthPrefixSize(*length);
  // For 200 letters "é", 400 bytes of UTF-8 reserve 3 + 400. The encoded text needs only 1 + 200,
  // so it moves back two bytes and written_ drops by 202.
  if (prefix != room) std::memmove(start + prefix, text, *length);
  written_ -= taken - prefix - *length;
  PutLengthPrefix(*length, start);
}

// Text that Windows-1252 cannot hold.
void ArchiveWriter::WriteUtf16(std::string_view utf8) {
  const std::u16string units = ToUtf16(utf8);
  *Extend(1) = kLongLength;
  WriteRaw(&kUtf16Marker, sizeof kUtf16Marker);
  // The length counts 16-bit units, not bytes: U+1F600 is stored as FF FE FF 02 3D D8 00 DE.
  WriteLengthPrefix(units.size());
  WriteRaw(units.data(), units.size() * sizeof(char16_t));
}

void ArchiveWriter::WriteIdList(const IdList& ids) {
  WriteCount(ids.size());
  if (!ids.empty()) WriteRaw(ids.data(), ids.size() * sizeof(std::int32_t));
}

void ArchiveReader::TellProgress(std::function<void(std::size_t)> passed, std::size_t step) {
  passed_ = std::move(passed);
  progressStep_ = step;
  // Without a callback the threshold is the largest size_t, which keeps Take from calling an empty
  // function.
  nextProgress_ = passed_ ? position_ + step : static_cast<std::size_t>(-1);
}

void ArchiveReader::TellPassed() {
  // Counted from the current position, so one long value leads to a single report rather than one
  // per step passed.
  nextProgress_ = position_ + progressStep_;
  passed_(position_);
}

void ArchiveReader::ReadOn(std::size_t size) {
  // Checking against remaining() first keeps position_ + size within the file. A reader over a
  // plain buffer has no readTo_, so running short there is the end of the file.
  if (size > remaining() || !readTo_) ThrowEndOfFile();
  // The new span again starts at the beginning of the file, so position_ stays valid, but spans
  // taken earlier may not.
  bytes_ = readTo_(position_ + size);
  if (size > bytes_.size() - position_) ThrowEndOfFile();
}

void ArchiveReader::ThrowEndOfFile() {
  throw ArchiveError(ArchiveError::Kind::EndOfFile, "the file ends before a value is complete");
}

std::size_t ArchiveReader::ReadLengthPrefix() {
  const std::size_t start = position_;
  std::size_t length = Read<std::uint8_t>();
  if (length == kLongLength) {
    length = Read<std::uint16_t>();
    // ReadString handles the marker before calling this, so one found here would be nested or
    // belong to no text.
    if (length == kUtf16Marker) throw ArchiveError(ArchiveError::Kind::Generic, "a UTF-16 marker inside a length");
    if (length == kVeryLongLength) length = Read<std::uint32_t>();
  }
  // A longer prefix than the length needs reads well but is written shorter.
  if (position_ - start != LengthPrefixSize(length)) NoteChanged();
  return length;
}

std::string ArchiveReader::ReadString() {
  // Nearly every string has a one-byte length and Windows-1252 text, read
  // already with the bytes before it.
  if (position_ < nextProgress_ && position_ < bytes_.size()) {
    const std::size_t length = bytes_[position_];
    // The strict comparison leaves room for the length byte itself. Longer or not yet loaded
    // strings go through Take below.
    if (length < kLongLength && length < bytes_.size() - position_) {
      const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + position_ + 1), length);
      position_ += 1 + length;
      return IsAscii(text) ? std::string(text) : DecodeCp1252(text);
    }
  }
  const std::size_t mark = position_;
  if (Read<std::uint8_t>() == kLongLength && Read<std::uint16_t>() == kUtf16Marker) {
    const std::size_t units = ReadLengthPrefix();
    const auto raw = Take(units * sizeof(char16_t));
    Utf16Text text = FromUtf16(raw);
    if (!text.asWritten) NoteChanged();
    return std::move(text.utf8);
  }
  // No marker was found, so the bytes looked at are an ordinary length and are read again.
  position_ = mark;
  const std::size_t length = ReadLengthPrefix();
  const auto raw = Take(length);
  return DecodeCp1252(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
}

std::size_t ArchiveReader::ReadCount(std::size_t minItemBytes) {
  const std::int32_t count = ReadInt();
  if (count < 0) throw ArchiveError(ArchiveError::Kind::Generic, "a negative count");
  const auto size = static_cast<std::size_t>(count);
  // Dividing avoids an overflow in count times size. With 10 bytes left and 4 per item, a count of
  // 3 is refused; a minItemBytes of 0 skips the check.
  if (minItemBytes > 0 && size > remaining() / minItemBytes) {
    throw ArchiveError(ArchiveError::Kind::EndOfFile, "a count larger than the file");
  }
  return size;
}

IdList ArchiveReader::ReadIdList() {
  const std::size_t count = ReadCount(sizeof(std::int32_t));
  IdList ids(count);
  if (count > 0) std::memcpy(ids.data(), Take(count * sizeof(std::int32_t)).data(), count * sizeof(std::int32_t));
  return ids;
}

}  // namespace velm
