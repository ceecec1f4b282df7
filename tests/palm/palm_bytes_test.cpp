/*
 * Tests the byte layer of the Palm files by writing strings, comparing the raw bytes and reading
 * them back.
 */
#include "palm/palm_bytes.h"

#include <gtest/gtest.h>

namespace velm::palm {
namespace {

TEST(PalmBytes, StringLengthPrefixes) {
  struct Case {
    std::size_t length;
    std::vector<std::uint8_t> prefix;
  };
  // A length of 255 already needs the long form, since 0xFF marks it. 300 is 0x012C and is stored
  // as 2C 01, low byte first.
  for (const Case& c : {Case{0, {0}}, Case{254, {254}}, Case{255, {0xFF, 255, 0}}, Case{300, {0xFF, 0x2C, 0x01}}}) {
    const std::string text(c.length, 'x');
    PalmWriter writer;
    writer.PalmString(text);
    ASSERT_EQ(writer.bytes().size(), c.prefix.size() + c.length);
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), writer.bytes().begin())) << c.length;
    PalmReader reader(writer.bytes());
    EXPECT_EQ(reader.PalmString(), text);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(PalmBytes, TextsTravelAsWindows1252) {
  PalmWriter writer;
  writer.PalmString("Caf\u00e9 \u20ac \u4e2d");
  // The prefix counts encoded bytes: 8 here, against 13 in UTF-8. A character without a
  // Windows-1252 code turns into a question mark for good.
  EXPECT_EQ(writer.bytes(), (std::vector<std::uint8_t>{8, 'C', 'a', 'f', 0xE9, ' ', 0x80, ' ', '?'}));
  PalmReader reader(writer.bytes());
  EXPECT_EQ(reader.PalmString(), "Caf\u00e9 \u20ac ?");
}

// The string announces 16 bytes but has one, and a four-byte number meets three. The failed number
// read leaves the offset where it was.
TEST(PalmBytes, ReadsNeverRunPastTheBytes) {
  const std::vector<std::uint8_t> bytes{0xFF, 0x10, 0x00, 'a'};
  PalmReader text(bytes);
  EXPECT_THROW(text.PalmString(), PalmFormatError);
  PalmReader number(std::span<const std::uint8_t>(bytes).first(3));
  EXPECT_THROW(number.Long(), PalmFormatError);
  EXPECT_EQ(number.offset(), 0u);
}

}  // namespace
}  // namespace velm::palm
