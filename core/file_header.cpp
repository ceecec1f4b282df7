/*
 * Reads and writes the signature and version name that open a file, and holds the conversions that
 * depend on the version. ReadFileHeader comes first, because the number it returns decides whether
 * ReadTimeZoneShift takes an offset from the archive and whether ReadText looks for rich text. A
 * conversion that alters what was loaded marks the archive as changed.
 */
#include "core/file_header.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/rtf_to_plain.h"

namespace velm {
namespace {

// The numbers rise with the versions so that loaders can compare them, but they are not always the
// digits of the name: Version 1.5 is 147, right after 146 for Version 1.4.6.
constexpr std::array<std::pair<std::string_view, int>, 18> kVersionLadder = {{
    {"Version 1.0", 100},   {"Version 1.1", 110},   {"Version 1.2", 120},   {"Version 1.3", 130},
    {"Version 1.3.1", 131}, {"Version 1.3.2", 132}, {"Version 1.3.3", 133}, {"Version 1.4", 140},
    {"Version 1.4.1", 141}, {"Version 1.4.2", 142}, {"Version 1.4.3", 143}, {"Version 1.4.4", 144},
    {"Version 1.4.5", 145}, {"Version 1.4.6", 146}, {"Version 1.5", 147},   {"Version 1.6", 160},
    {"Version 1.6.1", 161}, {"Version 1.6.2", 162},
}};

constexpr int kOldestBlockOrProjectVersion = 120;
constexpr int kFirstVersionWithTimeZone = 146;
constexpr int kFirstVersionWithRichText = 147;

}  // namespace

std::optional<int> VersionNumber(std::string_view versionName) {
  const auto found = std::find_if(kVersionLadder.begin(), kVersionLadder.end(),
                                  [&](const auto& rung) { return rung.first == versionName; });
  if (found == kVersionLadder.end()) return std::nullopt;
  return found->second;
}

int ReadFileHeader(ArchiveReader& archive, FileKind kind) {
  if (archive.ReadString() != kSignature) {
    throw ArchiveError(ArchiveError::Kind::BadSchema, "not a file of this program");
  }
  const auto version = VersionNumber(archive.ReadString());
  // Version 1.1 gives 110, below 120: refused for a block or project file, accepted for a plan.
  if (!version || (kind == FileKind::BlockOrProject && *version < kOldestBlockOrProjectVersion)) {
    throw ArchiveError(ArchiveError::Kind::BadSchema, "a version this loader does not read");
  }
  return *version;
}

void WriteFileHeader(ArchiveWriter& archive) {
  archive.WriteString(kSignature);
  archive.WriteString(kCurrentVersionName);
}

TimeSpan ReadTimeZoneShift(ArchiveReader& archive, int version) {
  // Nothing may be read for these versions, as they hold no offset and the reads that follow would
  // fall out of step.
  if (version < kFirstVersionWithTimeZone) return 0;
  const std::int32_t writerOffset = archive.ReadInt();
  const TimeSpan shift = static_cast<TimeSpan>(TimeZoneOffset()) - writerOffset;
  if (shift != 0) archive.NoteChanged();
  return shift;
}

void WriteTimeZoneOffset(ArchiveWriter& archive) { archive.WriteInt(TimeZoneOffset()); }

std::string ReadText(ArchiveReader& archive, int version) {
  std::string text = archive.ReadString();
  if (version >= kFirstVersionWithRichText) MakePlainText(archive, text);
  return text;
}

void MakePlainText(ArchiveReader& archive, std::string& text) {
  // Text that is already plain leaves the archive unmarked, so only a real conversion counts as a
  // change.
  if (!IsRichText(text)) return;
  text = RtfToPlainText(text);
  archive.NoteChanged();
}

}  // namespace velm
