#include "platform/cp1252.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(EncodeCp1252("\u0080"), std::nullopt);  // a C1 control with no byte of its own
  EXPECT_EQ(EncodeCp1252("plain"), "plain");
}

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xE2\x82x"), U"\uFFFDx");
  EXPECT_EQ(DecodeUtf8("\xFF" "b"), U"\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
}

}  // namespace
}  // namespace velm
