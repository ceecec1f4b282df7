/*
 * Feeds a table of byte strings to IsWellFormedUtf8, one test per row, and compares the answer
 * with the row's wellFormed. The false rows hold legacy single bytes, sequences cut short,
 * overlong forms, a surrogate, a value above U+10FFFF and bytes that cannot start a sequence.
 */
#include "platform/utf8_check.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velm {
namespace {

struct Utf8Case {
  const char* name;
  std::string_view bytes;
  bool wellFormed;
};

// Found by GoogleTest through argument-dependent lookup; without it a failing row would be printed
// as the raw bytes of the struct.
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

const Utf8Case kCases[] = {
    {"Empty", "", true},
    {"Ascii", "Smith,Ann\r\n", true},
    {"TwoBytes", "Jos\xC3\xA9", true},
    {"ThreeBytes", "\xE2\x82\xAC 5", true},
    {"FourBytes", "\xF0\x9F\x98\x80", true},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
    {"Windows1252Accent", "Jos\xE9", false},
    {"Windows1252Quotes", "\x93quoted\x94", false},
    {"StrayContinuation", "a\x80", false},
    {"CutShortAtTheEnd", "Jos\xC3", false},
    {"CutShortBeforeAscii", "\xE2\x82x", false},
    {"OverlongTwoBytes", "\xC0\xAF", false},
    {"OverlongThreeBytes", "\xE0\x80\xAF", false},
    {"Surrogate", "\xED\xA0\x80", false},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", false},
    {"ByteThatNeverLeads", "\xFF", false},
};

class Utf8Check : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, TellsWellFormedUtf8FromOtherBytes) {
  EXPECT_EQ(IsWellFormedUtf8(GetParam().bytes), GetParam().wellFormed);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Check, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

}  // namespace
}  // namespace velm
