#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(Cp1252, DecodesAHighByteWhereverItFallsInTheWordsOfARun) {
  const std::string ascii = "seventeen letters";
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    SCOPED_TRACE(at);
    const auto around = [&](const std::string& inner) { return ascii.substr(0, at) + inner + ascii.substr(at); };
    EXPECT_EQ(DecodeCp1252(around("\x80")), around("\u20AC"));
    EXPECT_EQ(DecodeCp1252(around("\xE9\x85")), around("\u00E9\u2026"));
  }
}

TEST(Cp1252, EncodingInPlaceWritesOnlyItsOwnBytesAndTellsTheirLength) {
  std::string room(40, '#');
  EXPECT_EQ(EncodeCp1252To("A run of plain text, then \u00E9\u20AC", room.data()), 28u);
  EXPECT_EQ(room, std::string("A run of plain text, then \xE9\x80") + std::string(12, '#'));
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
