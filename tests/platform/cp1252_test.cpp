#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velm {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = DecodeCp1252(all);
  EXPECT_EQ(EncodeCp1252(utf8), all);
}

TEST(Cp1252, MapsTheHighControlsToTheirCharacters) {
  EXPECT_EQ(DecodeCp1252("\x80\x93\x94\x9f"), "\u20ac\u201c\u201d\u0178");
  // Unassigned bytes keep their value rather than being lost.
  EXPECT_EQ(DecodeCp1252("\x81\x8d\x8f\x90\x9d"), "\u0081\u008d\u008f\u0090\u009d");
}

// Each character encodes to the byte that decodes to it, and every other
// character up to and beyond the highest of them is refused.
TEST(Cp1252, EncodesExactlyTheCharactersItsBytesDecodeTo) {
  std::map<std::string, char> byteOf;
  for (int b = 1; b < 256; ++b) byteOf[DecodeCp1252(std::string(1, static_cast<char>(b)))] = static_cast<char>(b);
  for (char32_t c = 1; c < 0x2300; ++c) {
    std::string utf8;
    AppendUtf8(utf8, c);
    const auto found = byteOf.find(utf8);
    const std::optional<std::string> expected =
        found == byteOf.end() ? std::nullopt : std::optional<std::string>(std::string(1, found->second));
    EXPECT_EQ(EncodeCp1252("a" + utf8 + "b"), expected ? "a" + *expected + "b" : std::optional<std::string>())
        << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Cp1252, RefusesMalformedUtf8) {
  for (const std::string bad : {"\xE2\x82", "\xE2\x82x", "\x82", "\xC3", "\xC3x", "\xF0\x9F\x8E"}) {
    EXPECT_EQ(EncodeCp1252("caf" + bad), std::nullopt) << testing::PrintToString(bad);
  }
}

TEST(Cp1252, RefusesCharactersItCannotHold) {
  EXPECT_EQ(EncodeCp1252("\u0100"), std::nullopt);
  EXPECT_EQ(EncodeCp1252("Trip to \u0141\u00F3d\u017A"), std::nullopt);  // after an ASCII run
  EXPECT_EQ(EncodeCp1252("caf\u00E9 \U0001F382"), std::nullopt);
  EXPECT_EQ(EncodeCp1252("\u0080"), std::nullopt);  // a C1 control with no byte of its own
  EXPECT_EQ(EncodeCp1252("plain"), "plain");
}

// Texts as users type them: runs of ASCII with accented letters, currency
// and quotes at either end or in between, short and long.
struct TextCase {
  const char* name;
  std::string windows1252;
  std::string utf8;
};

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

void PrintTo(const TextCase& text, std::ostream* out) { *out << text.name; }

class Cp1252Texts : public testing::TestWithParam<TextCase> {};

TEST_P(Cp1252Texts, DecodeAndEncodeEachOther) {
  const TextCase& text = GetParam();
  EXPECT_EQ(DecodeCp1252(text.windows1252), text.utf8);
  EXPECT_EQ(EncodeCp1252(text.utf8), text.windows1252);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Cp1252Texts,
    testing::Values(TextCase{"Empty", "", ""}, TextCase{"Ascii", "Call Zoe\r\n", "Call Zoe\r\n"},
                    TextCase{"AccentFirst", "\xC9t\xE9", "\u00C9t\u00E9"},
                    TextCase{"EuroLast", "Pay 1,200 \x80", "Pay 1,200 \u20AC"},
                    TextCase{"QuotesAround", "\x93Q3\x94 figures", "\u201CQ3\u201D figures"},
                    TextCase{"HighBytesTogether", "\x85\x96\xA0\xFF", "\u2026\u2013\u00A0\u00FF"},
                    TextCase{"HighAfterWholeWords", "Sixteen letters!\xE9 and seven\xFC",
                             "Sixteen letters!\u00E9 and seven\u00FC"},
                    TextCase{"Long", Repeated("Caf\xE9 \x80 and a longer run of plain text. ", 3000),
                             Repeated("Caf\u00E9 \u20AC and a longer run of plain text. ", 3000)}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts go a word at a time: a high byte at every place of the words and
// the tail of texts shorter and longer than a word.
TEST(Cp1252, DecodesAndEncodesAHighByteWhereverItFallsInTheWordsOfARun) {
  for (const std::string ascii : {"seventeen letters", "seven l", "eight le", "nine lett"}) {
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
      SCOPED_TRACE(testing::Message() << '"' << ascii << "\" at " << at);
      const auto around = [&](const std::string& inner) { return ascii.substr(0, at) + inner + ascii.substr(at); };
      for (const auto& [windows1252, utf8] : {std::pair<std::string, std::string>{"\x80", "\u20AC"},
                                              {"\xE9\x85", "\u00E9\u2026"},
                                              {"\x9D", "\u009D"}}) {
        EXPECT_EQ(DecodeCp1252(around(windows1252)), around(utf8));
        EXPECT_EQ(EncodeCp1252(around(utf8)), around(windows1252));
      }
    }
  }
}

TEST(Cp1252, EncodingInPlaceStaysInTheRoomOfItsTextAndTellsTheLength) {
  std::string room(40, '#');
  const std::string_view text = "A run of plain text, then \u00E9\u20AC";
  EXPECT_EQ(EncodeCp1252To(text, room.data()), 28u);
  EXPECT_EQ(room.substr(0, 28), "A run of plain text, then \xE9\x80");
  EXPECT_EQ(room.substr(text.size()), std::string(room.size() - text.size(), '#'));
  EXPECT_EQ(EncodeCp1252To("", room.data()), 0u);
  EXPECT_EQ(EncodeCp1252To("ends with \u0100", room.data()), std::nullopt);
}

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xE2\x82x"), U"\uFFFDx");
  EXPECT_EQ(DecodeUtf8("\xFF" "b"), U"\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
}

}  // namespace
}  // namespace velm
