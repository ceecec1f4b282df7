#pragma once

#include <optional>
#include <string_view>

#include "platform/archive.h"

namespace velm {

inline constexpr std::string_view kSignature = "ZUVAN";
inline constexpr std::string_view kCurrentVersionName = "Version 1.6.2";
inline constexpr int kCurrentVersion = 162;

// The plan loader reads every version; block and project files began at 1.2.
enum class FileKind { Plan, BlockOrProject };

std::optional<int> VersionNumber(std::string_view versionName);

// Checks the signature and the version name; returns the version number.
// Throws ArchiveError (bad schema) for anything the loader does not accept.
int ReadFileHeader(ArchiveReader& archive, FileKind kind);
void WriteFileHeader(ArchiveWriter& archive);

// Plan files from 146 on carry the writer's time-zone offset; the shift moves
// their dates so that the writer's local midnight is the reader's.
TimeSpan ReadTimeZoneShift(ArchiveReader& archive, int version);
void WriteTimeZoneOffset(ArchiveWriter& archive);

// A text of a record: rich text of files from 147 on becomes plain text.
std::string ReadText(ArchiveReader& archive, int version);
// A text already read becomes plain text the same way.
void MakePlainText(ArchiveReader& archive, std::string& text);

}  // namespace velm
