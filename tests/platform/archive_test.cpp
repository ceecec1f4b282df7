/*
 * Pins down the archive's byte format from both sides. What ArchiveWriter puts out is compared
 * with bytes spelled out by hand, and ArchiveReader is given either the writer's output or bytes
 * built by hand. Three parameterized suites cover the length prefix at its steps, stored forms the
 * writer would not choose itself, and damaged input. A reader is asked readAsWritten() only after
 * the read, since the answer depends on the values it has met by then.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/byte_builder.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::ByteBuilder;

// Needs n no greater than bytes.size(): the iterator is not checked, so callers that compare a
// prefix assert the size first where a short result is possible.
Bytes Prefix(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

TEST(ArchiveWriter, WritesNumbersLittleEndian) {
  ArchiveWriter out;
  out.WriteInt(-2);
  out.WriteBool(true);
  out.WriteFloat(1.0f);
  out.WriteDouble(-2.5);
  out.WriteTime(0x01020304);
  out.WriteSpan(-60);
  // Every value but the double takes four bytes, the bool included. -2 is 0xFFFFFFFE, 1.0f is
  // 0x3F800000, -2.5 is 0xC004000000000000 and -60 is 0xFFFFFFC4, each stored lowest byte first.
  EXPECT_EQ(out.bytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F,
                                0, 0, 0, 0, 0, 0, 0x04, 0xC0, 0x04, 0x03, 0x02, 0x01, 0xC4, 0xFF, 0xFF, 0xFF}));
}

TEST(ArchiveWriter, WritesIntoTheRoomItIsGivenWithoutItsOldBytes) {
  // Eight old bytes against the four that WriteInt adds: a writer that appended to them would give
  // twelve, and one that wrote over them would give eight.
  Bytes room{9, 9, 9, 9, 9, 9, 9, 9};
  room.reserve(64);
  ArchiveWriter out(std::move(room));
  out.WriteInt(1);
  EXPECT_EQ(out.TakeBytes(), (Bytes{1, 0, 0, 0}));
}

// A writer that hands its bytes on in pieces writes the very bytes it would
// keep, whatever the pieces' size and however a value falls across them.
TEST(ArchiveWriter, HandsOnInPiecesTheBytesItWouldKeep) {
  // Shared by both kinds of writer, so that only the way the bytes leave differs. The texts take
  // turns between the Windows-1252 form, with and without accents, and the UTF-16 form, which the
  // Polish letters force.
  const auto write = [](ArchiveWriter& out) {
    for (int i = 0; i < 40; ++i) {
      out.WriteInt(i);
      out.WriteString(i % 3 == 0 ? "Call Zo\u00EB about the caf\u00E9" : "plain text");
      out.WriteString("Trip to \u0141\u00F3d\u017A");
      out.WriteIdList({i, i + 1, i + 2});
    }
    // Takes 1003 bytes with its prefix, so this one value spans many of the smaller pieces.
    out.WriteString(std::string(1000, 'v'));
    out.WriteDouble(-2.5);
  };
  ArchiveWriter whole;
  write(whole);
  for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{1024}}) {
    Bytes streamed;
    std::size_t pieces = 0;
    // The callback holds references to streamed and pieces, which are declared before the writer
    // and so outlive it.
    ArchiveWriter out(
        [&](Bytes piece) {
          ++pieces;
          // Copied before the return below may move the piece away. The first call gives back an
          // empty vector, the second the piece's own buffer, and so on in turn.
          streamed.insert(streamed.end(), piece.begin(), piece.end());
          // Room that is only sometimes the piece just handed on.
          return pieces % 2 == 0 ? std::move(piece) : Bytes{};
        },
        pieceSize);
    write(out);
    // Bytes too few to fill a piece may still be with the writer, so the comparison has to wait
    // for this.
    out.Flush();
    EXPECT_EQ(streamed, whole.bytes()) << "pieces of " << pieceSize;
    // Shows that the bytes really went out in pieces and that both kinds of returned room were
    // used. The whole is 3553 bytes, about three and a half pieces of 1024.
    EXPECT_GT(pieces, 2u) << "pieces of " << pieceSize;
  }
}

struct PrefixCase {
  std::size_t length;
  Bytes prefix;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter instead
// of dumping its bytes.
void PrintTo(const PrefixCase& c, std::ostream* out) { *out << "a string of " << c.length; }

class StringPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(StringPrefix, HasTheFormOfItsLength) {
  const auto& [length, prefix] = GetParam();
  // Plain ASCII takes one byte a letter on disk, so the size must be exactly the prefix plus the
  // length.
  const std::string text(length, 'x');
  ArchiveWriter out;
  out.WriteString(text);
  // Fatal on a mismatch, because Prefix below would run past the end of a shorter result.
  ASSERT_EQ(out.bytes().size(), prefix.size() + length);
  EXPECT_EQ(Prefix(out.bytes(), prefix.size()), prefix);

  ArchiveReader in(out.bytes());
  EXPECT_EQ(in.ReadString(), text);
  EXPECT_EQ(in.remaining(), 0u);
}

// Lengths on either side of each step. Up to 254 one byte is enough; from 255 on, FF comes before
// a two-byte length. That form ends at 65533, since 65534 would give FF FE FF, the bytes that mark
// UTF-16 text, and so moves on to the four-byte length.
INSTANTIATE_TEST_SUITE_P(Lengths, StringPrefix,
                         testing::Values(PrefixCase{0, {0x00}}, PrefixCase{254, {0xFE}},
                                         PrefixCase{255, {0xFF, 0xFF, 0x00}},
                                         PrefixCase{65533, {0xFF, 0xFD, 0xFF}},
                                         PrefixCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}),
                         [](const auto& info) { return "Length" + std::to_string(info.param.length); });

TEST(ArchiveStrings, TextIsWindows1252OnDisk) {
  ArchiveWriter out;
  out.WriteString("caf\u00e9 \u20ac");
  // The count is of bytes on disk: six here, where the same text takes nine in UTF-8.
  EXPECT_EQ(out.bytes(), (Bytes{6, 'c', 'a', 'f', 0xE9, ' ', 0x80}));
  ArchiveReader in(out.bytes());
  EXPECT_EQ(in.ReadString(), "caf\u00e9 \u20ac");
}

TEST(ArchiveStrings, EachTextIsWrittenWholeWhateverCameBefore) {
  ArchiveWriter out;
  out.WriteString("R\u00E9sum\u00E9 for Ana Mar\u00EDa, two printed copies");
  // Marks where the first text ends. The long accented text comes first so that anything left over
  // from it would show in the short ones after it.
  const std::size_t first = out.bytes().size();
  out.WriteString("\u00E9");
  out.WriteString("plain");
  EXPECT_EQ(Bytes(out.bytes().begin() + first, out.bytes().end()), (Bytes{1, 0xE9, 5, 'p', 'l', 'a', 'i', 'n'}));
}

// The prefix follows the length on disk, not the longer UTF-8 length.
TEST(ArchiveStrings, AccentsThatShortenTheTextBelowALengthStepTakeTheShorterPrefix) {
  // Three accents after 250 letters make 253 bytes on disk (0xFD) but 256 in UTF-8, which would
  // need the longer prefix. Likewise 65531 letters and two accents make 65533 on disk but 65535 in
  // UTF-8.
  for (const auto& [name, text, prefix] :
       {std::tuple{"BelowTheOneByteStep", std::string(250, 'x') + "\u00E9\u00E9\u00E9", Bytes{0xFD}},
        std::tuple{"BelowTheThreeByteStep", std::string(65531, 'x') + "\u00E9\u00E9", Bytes{0xFF, 0xFD, 0xFF}}}) {
    ArchiveWriter out;
    out.WriteString("first");
    const std::size_t first = out.bytes().size();
    out.WriteString(text);
    // A value right after the text: if the text's bytes did not end where its prefix says, this
    // would be read back wrong.
    out.WriteInt(7);
    const Bytes written(out.bytes().begin() + first, out.bytes().end());
    ASSERT_GT(written.size(), prefix.size()) << name;
    EXPECT_EQ(Prefix(written, prefix.size()), prefix) << name;
    ArchiveReader in(out.bytes());
    EXPECT_EQ(in.ReadString(), "first") << name;
    EXPECT_EQ(in.ReadString(), text) << name;
    EXPECT_EQ(in.ReadInt(), 7) << name;
  }
}

TEST(ArchiveStrings, TextBeyondWindows1252IsWrittenAsUtf16AndReadBack) {
  const std::string text = "\u041c\u0438\u0440 \U0001F600";  // Cyrillic and an emoji
  ArchiveWriter out;
  out.WriteString(text);
  // FF FEFF marker, then a prefix counting UTF-16 units (6: four letters, a surrogate pair).
  EXPECT_EQ(Prefix(out.bytes(), 4), (Bytes{0xFF, 0xFE, 0xFF, 6}));
  EXPECT_EQ(out.bytes().size(), 4u + 12u);
  ArchiveReader in(out.bytes());
  EXPECT_EQ(in.ReadString(), text);
}

// Letters beyond ASCII, read among runs of ASCII at every place: the reader
// takes ASCII four units at a time.
struct Utf16Letter {
  const char* name;
  std::vector<std::uint16_t> units;
  std::string utf8;
  // Whether the writer would give these same units. It is false for a lone surrogate, which is
  // read as U+FFFD and would be written as that, and for a letter Windows-1252 holds, which would
  // not be written as UTF-16 at all.
  bool asWritten;
};

TEST(ArchiveStrings, Utf16LettersReadTheSameWhereverTheyFallAmongAscii) {
  const std::string ascii = "nine more";
  const Utf16Letter letters[] = {
      {"Cyrillic", {0x41C}, "\u041C", true},
      {"Chinese", {0x4E2D}, "\u4E2D", true},
      {"Emoji", {0xD83D, 0xDE00}, "\U0001F600", true},
      {"LoneHighSurrogate", {0xD83D}, "\uFFFD", false},
      {"LoneLowSurrogate", {0xDE00}, "\uFFFD", false},
      {"AccentWindows1252Holds", {0xE9}, "\u00E9", false},
  };
  for (const Utf16Letter& letter : letters) {
    // Runs up to and including the end. Nine ASCII letters are two groups of four and one over, so
    // the letter falls at each place in a group and in the tail.
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
      SCOPED_TRACE(testing::Message() << letter.name << " at " << at);
      ByteBuilder file;
      // The count is in UTF-16 units, not characters: the emoji's surrogate pair makes it 9 + 2 =
      // 11.
      file.Byte(0xFF).U16(0xFFFE).Byte(static_cast<std::uint8_t>(ascii.size() + letter.units.size()));
      for (std::size_t i = 0; i < at; ++i) file.U16(static_cast<std::uint16_t>(ascii[i]));
      for (const std::uint16_t unit : letter.units) file.U16(unit);
      for (std::size_t i = at; i < ascii.size(); ++i) file.U16(static_cast<std::uint16_t>(ascii[i]));
      ArchiveReader in(file.bytes());
      EXPECT_EQ(in.ReadString(), ascii.substr(0, at) + letter.utf8 + ascii.substr(at));
      EXPECT_EQ(in.readAsWritten(), letter.asWritten);
    }
  }
}

TEST(ArchiveStrings, ReadsUtf16FormWithLongPrefix) {
  ByteBuilder file;
  // After the marker the length follows the same steps as for other text, so 300 needs FF and two
  // bytes.
  file.Byte(0xFF).U16(0xFFFE).Byte(0xFF).U16(300);
  for (int i = 0; i < 300; ++i) file.U16(u'\u00e9');
  ArchiveReader in(file.bytes());
  std::string expected;
  for (int i = 0; i < 300; ++i) expected += "\u00e9";
  EXPECT_EQ(in.ReadString(), expected);
}

TEST(ArchiveLists, IdListIsCountThenIds) {
  ArchiveWriter out;
  out.WriteIdList({7, -1});
  EXPECT_EQ(out.bytes(), ByteBuilder().Ints({2, 7, -1}).bytes());
  ArchiveReader in(out.bytes());
  EXPECT_EQ(in.ReadIdList(), (IdList{7, -1}));
}

// Values the writer would write otherwise: reading one tells the reader
// that writing the records again will not give the bytes read.
struct FormCase {
  const char* name;
  Bytes bytes;
  // A plain function, so that each case can choose what is read from its bytes; StoredForm ignores
  // the result and looks only at the reader's state afterwards.
  bool (*read)(ArchiveReader&);
  bool asWritten;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class StoredForm : public testing::TestWithParam<FormCase> {};

TEST_P(StoredForm, TellsWhetherItIsTheWritersOwn) {
  ArchiveReader in(GetParam().bytes);
  GetParam().read(in);
  // Shows that an unusual form was still read to its end, and not merely flagged partway.
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_EQ(in.readAsWritten(), GetParam().asWritten);
}

bool ReadText(ArchiveReader& in) { return !in.ReadString().empty(); }
bool ReadFlag(ArchiveReader& in) { return in.ReadBool(); }

// Writes the count in one byte, so it suits only texts of up to 254 units.
Bytes Utf16Text(std::initializer_list<std::uint16_t> units) {
  ByteBuilder out;
  out.Byte(0xFF).U16(0xFFFE).Byte(static_cast<std::uint8_t>(units.size()));
  for (const std::uint16_t unit : units) out.U16(unit);
  return out.bytes();
}

// Appends count letters to the given prefix: {0xFF, 0x2C, 0x01} with 300 gives 303 bytes, and
// 0x012C is 300.
Bytes Repeated(Bytes prefix, std::size_t count) {
  prefix.resize(prefix.size() + count, 'x');
  return prefix;
}

// The false cases are readable but would be written differently: a prefix longer than the length
// needs, UTF-16 where Windows-1252 or a single zero byte would do, a surrogate lost to U+FFFD, or
// a flag other than 0 and 1, which a bool cannot carry back.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredForm,
    testing::Values(
        FormCase{"ShortText", {2, 'h', 0xE9}, ReadText, true},
        FormCase{"MediumText", Repeated({0xFF, 0x2C, 0x01}, 300), ReadText, true},
        FormCase{"LongText", Repeated({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}, 0xFFFE), ReadText, true},
        FormCase{"ShortTextWithMediumPrefix", {0xFF, 2, 0, 'h', 'i'}, ReadText, false},
        FormCase{"MediumTextWithLongPrefix", Repeated({0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0, 0}, 300), ReadText, false},
        FormCase{"Utf16Text", Utf16Text({0x41C, 0x438}), ReadText, true},
        FormCase{"Utf16TextWithMediumPrefix", {0xFF, 0xFE, 0xFF, 0xFF, 1, 0, 0x1C, 0x04}, ReadText, false},
        FormCase{"Utf16TextThatFitsWindows1252", Utf16Text({'c', 0xE9}), ReadText, false},
        FormCase{"EmptyUtf16Text", Utf16Text({}), ReadText, false},
        FormCase{"UnpairedSurrogate", Utf16Text({0x41C, 0xDC00}), ReadText, false},
        FormCase{"FlagZero", {0, 0, 0, 0}, ReadFlag, true},
        FormCase{"FlagOne", {1, 0, 0, 0}, ReadFlag, true},
        FormCase{"FlagTwo", {2, 0, 0, 0}, ReadFlag, false},
        FormCase{"FlagMinusOne", {0xFF, 0xFF, 0xFF, 0xFF}, ReadFlag, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
  const char* name;
  Bytes bytes;
  bool (*read)(ArchiveReader&);
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedInput : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedInput, FailsWithArchiveErrorAndNeverAllocatesTheClaimedSize) {
  ArchiveReader in(GetParam().bytes);
  // Only ArchiveError passes: a std::bad_alloc or std::length_error from trying to make room for a
  // claimed size would fail the test.
  EXPECT_THROW(GetParam().read(in), ArchiveError);
}

bool ReadString(ArchiveReader& in) { return !in.ReadString().empty(); }
bool ReadIds(ArchiveReader& in) { return !in.ReadIdList().empty(); }
bool ReadInt(ArchiveReader& in) { return in.ReadInt() != 0; }
bool ReadCount(ArchiveReader& in) { return in.ReadCount(1) != 0; }

// Most cases claim more than follows, such as 0x7FFFFFFF ids with four bytes left. MarkerAsLength
// repeats the UTF-16 marker where the length belongs, and NegativeCount is -1 read as a signed
// count.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedInput,
    testing::Values(
        DamagedCase{"ShortInt", {1, 2, 3}, ReadInt},
        DamagedCase{"StringLongerThanFile", {10, 'a', 'b'}, ReadString},
        DamagedCase{"HugeFourByteLength", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, ReadString},
        DamagedCase{"HugeUtf16Length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, ReadString},
        DamagedCase{"MarkerAsLength", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}, ReadString},
        DamagedCase{"IdCountBeyondFile", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}, ReadIds},
        DamagedCase{"NegativeCount", {0xFF, 0xFF, 0xFF, 0xFF}, ReadCount}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velm
