/*
 * Checks the start of an archive: the signature and version name, the time zone field and text
 * conversion. The version name is turned into a number, and that number tells the later readers
 * which fields exist and how texts are treated, so a wrong mapping would derail everything read
 * after it.
 */
#include "core/file_header.h"

#include <gtest/gtest.h>

#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace velm {
namespace {

using test::ByteBuilder;

int ReadHeader(std::string_view versionName, FileKind kind) {
  const auto bytes = ByteBuilder().Header(versionName).bytes();
  ArchiveReader archive(bytes);
  return ReadFileHeader(archive, kind);
}

TEST(FileHeader, WritesSignatureAndCurrentVersion) {
  ArchiveWriter archive;
  WriteFileHeader(archive);
  EXPECT_EQ(archive.bytes(), ByteBuilder().Str("ZUVAN").Str("Version 1.6.2").bytes());
  // A string is one length byte plus its characters. The signature fills bytes 0 to 5, so byte 6
  // is the length of the version name, 13.
  EXPECT_EQ(archive.bytes()[6], 0x0D);
}

TEST(FileHeader, LadderMapsEveryNameForThePlanLoader) {
  // The numbers mostly follow the digits of the name, but 1.5 is 147 and not 150. Comparisons by
  // number depend on this table staying in ascending order.
  const std::pair<const char*, int> ladder[] = {
      {"Version 1.0", 100},   {"Version 1.1", 110},   {"Version 1.2", 120},   {"Version 1.3", 130},
      {"Version 1.3.1", 131}, {"Version 1.3.2", 132}, {"Version 1.3.3", 133}, {"Version 1.4", 140},
      {"Version 1.4.1", 141}, {"Version 1.4.2", 142}, {"Version 1.4.3", 143}, {"Version 1.4.4", 144},
      {"Version 1.4.5", 145}, {"Version 1.4.6", 146}, {"Version 1.5", 147},   {"Version 1.6", 160},
      {"Version 1.6.1", 161}, {"Version 1.6.2", 162}};
  for (const auto& [name, number] : ladder) {
    EXPECT_EQ(ReadHeader(name, FileKind::Plan), number) << name;
    // Block and project files start at 1.2; older names are valid for plans only.
    if (number >= 120) {
      EXPECT_EQ(ReadHeader(name, FileKind::BlockOrProject), number) << name;
    } else {
      EXPECT_THROW(ReadHeader(name, FileKind::BlockOrProject), ArchiveError) << name;
    }
  }
}

TEST(FileHeader, RefusesNamesOutsideTheLadderAndForeignSignatures) {
  // Names must match exactly, including case and trailing spaces, and a gap such as 1.4.7 is not
  // filled in from its neighbours.
  for (const char* name : {"version 1.6.2", "Version 1.6.2 ", "Version 1.7", "Version 1.4.7", ""}) {
    for (const FileKind kind : {FileKind::Plan, FileKind::BlockOrProject}) {
      // Caught by hand because the kind of the error is checked as well as its type.
      try {
        ReadHeader(name, kind);
        ADD_FAILURE() << "accepted '" << name << "'";
      } catch (const ArchiveError& error) {
        EXPECT_EQ(error.kind(), ArchiveError::Kind::BadSchema);
      }
    }
  }
  const auto foreign = ByteBuilder().Str("ZUVAX").Str("Version 1.6.2").bytes();
  ArchiveReader archive(foreign);
  EXPECT_THROW(ReadFileHeader(archive, FileKind::Plan), ArchiveError);
}

TEST(TimeZoneShift, IsReaderMinusWriterFrom146AndNothingBefore) {
  const test::ScopedTimeZone losAngeles(test::kLosAngeles);  // reader at UTC-8: 28800
  const auto withOffset = ByteBuilder().Int(18000).Int(77).bytes();  // writer at UTC-5

  ArchiveReader v146(withOffset);
  // Offsets are seconds west of UTC, so 28800 - 18000 = 10800, or three hours.
  EXPECT_EQ(ReadTimeZoneShift(v146, 146), 10800);
  // The next value shows that exactly one field was consumed.
  EXPECT_EQ(v146.ReadInt(), 77);

  ArchiveReader v145(withOffset);
  EXPECT_EQ(ReadTimeZoneShift(v145, 145), 0);
  EXPECT_EQ(v145.ReadInt(), 18000) << "no offset field below 146";
}

TEST(ReadText, ConvertsRichTextFrom147Only) {
  const std::string rich = "{\\rtf1\\ansi Hello\\par}";
  const auto bytes = ByteBuilder().Str(rich).bytes();
  ArchiveReader v146(bytes);
  // Before 147 the markup is returned untouched, as the conversion depends on the version and not
  // on what the text looks like.
  EXPECT_EQ(ReadText(v146, 146), rich);
  ArchiveReader v147(bytes);
  EXPECT_EQ(ReadText(v147, 147), "Hello");
}

}  // namespace
}  // namespace velm
