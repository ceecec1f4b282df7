#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dates.h"

namespace velm {

// A file that cannot be read raises one of these; the document turns any of
// them into "Unexpected file format.".
class ArchiveError : public std::runtime_error {
 public:
  enum class Kind { BadSchema, EndOfFile, Generic };
  ArchiveError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

using IdList = std::vector<std::int32_t>;

// Bytes read as they are needed: asked for the first `end`, it gives at least
// those, or all there are when there are fewer.
using ReadTo = std::function<std::span<const std::uint8_t>(std::size_t end)>;

// Where a writer hands its bytes a piece at a time: it takes the piece
// written and gives back room for the next, of any size.
using PieceSink = std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t> piece)>;

// Writes the stored forms of the program's files into memory, little-endian.
class ArchiveWriter {
 public:
  ArchiveWriter() = default;
  // Writes into `room`: its bytes go, its memory serves again.
  explicit ArchiveWriter(std::vector<std::uint8_t> room);
  // Hands the bytes to `sink` in pieces of about `pieceSize` bytes, and the
  // last when Flush is called; bytes() holds only those not yet handed over.
  ArchiveWriter(PieceSink sink, std::size_t pieceSize) : sink_(std::move(sink)), step_(pieceSize) {}

  // The fixed-size writers are inline: a plan holds millions of values.
  void WriteInt(std::int32_t value) { WriteRaw(&value, sizeof value); }
  void WriteBool(bool value) { WriteInt(value ? 1 : 0); }
  void WriteFloat(float value) { WriteRaw(&value, sizeof value); }
  void WriteDouble(double value) { WriteRaw(&value, sizeof value); }
  void WriteTime(Time value) { WriteInt(static_cast<std::int32_t>(value)); }
  void WriteSpan(TimeSpan value) { WriteInt(static_cast<std::int32_t>(value)); }
  // UTF-8 in, Windows-1252 on disk; text that Windows-1252 cannot hold goes
  // in the UTF-16 form so no typed character is lost.
  void WriteString(std::string_view utf8);
  void WriteIdList(const IdList& ids);
  void WriteCount(std::size_t count) { WriteInt(static_cast<std::int32_t>(count)); }
  void WriteBytes(std::span<const std::uint8_t> bytes);

  // The bytes written so far.
  const std::vector<std::uint8_t>& bytes() const;
  // Hands the written bytes over without copying them; the writer is empty afterwards.
  std::vector<std::uint8_t> TakeBytes();
  // Hands the bytes written so far to the sink.
  void Flush();

 private:
  // Room for `size` more bytes at the end: where they go.
  std::uint8_t* Extend(std::size_t size) {
    if (bytes_.size() - written_ < size) Grow(size);
    std::uint8_t* const at = bytes_.data() + written_;
    written_ += size;
    return at;
  }
  void WriteRaw(const void* data, std::size_t size) { std::memcpy(Extend(size), data, size); }
  void Grow(std::size_t size);
  void WriteLengthPrefix(std::size_t length);
  void WriteUtf16(std::string_view utf8);

  // Its size runs ahead of the `written_` bytes written, so that writing a
  // value only copies it; bytes() cuts it to them.
  mutable std::vector<std::uint8_t> bytes_;
  std::size_t written_ = 0;
  PieceSink sink_;
  // The room runs ahead in steps: filling a step costs a little, writing
  // into it nothing more.
  std::size_t step_ = std::size_t{1} << 16;
};

// Reads the stored forms from a byte buffer it does not own. Every count and
// length is checked against the bytes that remain before anything is
// allocated, so a damaged file fails cleanly.
class ArchiveReader {
 public:
  explicit ArchiveReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), size_(bytes.size()) {}
  // The reader keeps no copy: its bytes must outlive it.
  explicit ArchiveReader(std::vector<std::uint8_t>&&) = delete;
  // `size` bytes that `readTo` reads as they are needed, so that no more is
  // read than the values read so far reach.
  ArchiveReader(std::size_t size, ReadTo readTo) : size_(size), readTo_(std::move(readTo)) {}

  // The fixed-size readers are inline: a plan holds millions of values.
  std::int32_t ReadInt() { return Read<std::int32_t>(); }
  bool ReadBool() {
    const std::int32_t value = ReadInt();
    if (value != 0 && value != 1) NoteChanged();
    return value != 0;
  }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  Time ReadTime() { return ReadInt(); }
  TimeSpan ReadSpan() { return ReadInt(); }
  std::string ReadString();
  IdList ReadIdList();
  // A list's count; each item takes at least minItemBytes on disk.
  std::size_t ReadCount(std::size_t minItemBytes);

  std::size_t remaining() const { return size_ - position_; }
  std::size_t position() const { return position_; }

  // Whether every value read so far stood in the one form the writer gives
  // it and was kept as read, so that writing the records again yields the
  // very bytes read. A loader that changes what it read says so.
  bool readAsWritten() const { return readAsWritten_; }
  void NoteChanged() { readAsWritten_ = false; }

  // Shared by the loaders of one file.
  WeekKeyNormalizer& weekKeys() { return weekKeys_; }

  // Tells `passed` how far the reading has come, each time it has gone on by
  // `step` bytes or more. The bytes before a told position are read again,
  // if at all, only by the value being read, at most 16 bytes back.
  void TellProgress(std::function<void(std::size_t position)> passed, std::size_t step);

 private:
  std::span<const std::uint8_t> Take(std::size_t size) {
    if (position_ >= nextProgress_) TellPassed();
    if (size > bytes_.size() - position_) ReadOn(size);
    const auto taken = bytes_.subspan(position_, size);
    position_ += size;
    return taken;
  }
  template <typename Value>
  Value Read() {
    Value value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  void TellPassed();
  // Reads on until `size` more bytes are there, or throws.
  void ReadOn(std::size_t size);
  [[noreturn]] static void ThrowEndOfFile();
  std::size_t ReadLengthPrefix();

  // The bytes read so far.
  std::span<const std::uint8_t> bytes_;
  std::size_t size_ = 0;
  ReadTo readTo_;
  std::size_t position_ = 0;
  std::function<void(std::size_t)> passed_;
  std::size_t progressStep_ = 0;
  std::size_t nextProgress_ = static_cast<std::size_t>(-1);
  bool readAsWritten_ = true;
  WeekKeyNormalizer weekKeys_;
};

}  // namespace velm
