/*
 * Feeds RTF to RtfToPlainText and compares the UTF-8 text that comes back. Most tests are tables
 * of Case entries run through ExpectAll, grouped by the rule they pin down: paragraph marks,
 * escapes, Unicode fallbacks, skipped groups and damaged input. The last ones use deep nesting,
 * truncated documents and random tokens, where often the sole demand is that the call returns.
 */
#include "platform/rtf_to_plain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velm {
namespace {

struct Case {
  std::string_view rtf;
  std::string_view plain;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Every entry fails at the same source line, so the trace is what tells which one it was.
    SCOPED_TRACE(c.rtf);
    EXPECT_EQ(RtfToPlainText(c.rtf), c.plain);
  }
}

// The text must begin with exactly {\rtf to be converted: a leading space, capitals or a missing
// brace leave it as it is, with its braces and backslashes.
TEST(RtfToPlainTest, TextNotStartingWithRtfIsReturnedUnchanged) {
  for (const std::string_view text :
       {"", "plain text", " {\\rtf1 x}", "{\\rt", "{\\RTF1 x}", "\\rtf1 x}",
        "line one\r\nline two {braces} \\par", "Gr\xC3\xBC\xC3\x9F\x65"}) {
    EXPECT_EQ(RtfToPlainText(text), text);
  }
}

TEST(RtfToPlainTest, RichEditDocumentGivesItsTextWithoutFinalParagraphMark) {
  EXPECT_EQ(RtfToPlainText("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil MS Sans Serif;}}\\viewkind4\\uc1"
                           "\\pard\\f0\\fs17 Hello\\par\r\n}"),
            "Hello");
}

// A \par takes effect once something follows it, so the last one leaves no line break: A\par\par
// gives one break, not two. Spaces after the last \par go with it, yet count when text follows.
// One space after a control word belongs to the word, and bare line ends in the source are
// ignored, while a backslash before one acts as \par.
TEST(RtfToPlainTest, ParagraphsLinesAndTabs) {
  ExpectAll({
      {"{\\rtf1 A\\par B\\par}", "A\r\nB"},
      {"{\\rtf1 A\\par B}", "A\r\nB"},
      {"{\\rtf1 A\\par\\par}", "A\r\n"},
      {"{\\rtf1 \\par}", ""},
      {"{\\rtf1 A\\par \r\n\\pard\\plain\\f1 {\\b }}", "A"},
      {"{\\rtf1 A\\par  }", "A"},
      {"{\\rtf1 A\\par  B}", "A\r\n B"},
      {"{\\rtf1 A\\par\\tab}", "A\r\n\t"},
      {"{\\rtf1 A\\line B}", "A\r\nB"},
      {"{\\rtf1 A\\tab B}", "A\tB"},
      {"{\\rtf1 a\\cell b\\cell\\row c}", "a\tb\t\r\nc"},
      {"{\\rtf1 A\\\r\nB}", "A\r\nB"},
      {"{\\rtf1 A\r\nB\rC\nD}", "ABCD"},
      {"{\\rtf1 A\\par\\par B}", "A\r\n\r\nB"},
  });
}

// Bytes written as \' are read as Windows-1252, so 80 gives the euro sign. At most two hex digits
// are taken, leaving the 5 in \'805 as text; with none, the escape vanishes and what follows
// stays.
TEST(RtfToPlainTest, EscapesAndSymbolWords) {
  ExpectAll({
      {"{\\rtf1 caf\\'e9}", "caf\xC3\xA9"},
      {"{\\rtf1 \\'805}", "\xE2\x82\xAC" "5"},
      {"{\\rtf1 \\'E9\\'e9}", "\xC3\xA9\xC3\xA9"},
      {"{\\rtf1 \\'4}", "\x04"},
      {"{\\rtf1 \\'zz}", "zz"},
      {"{\\rtf1 a\\\\b\\{c\\}d}", "a\\b{c}d"},
      {"{\\rtf1 a\\~b}", "a\xC2\xA0" "b"},
      {"{\\rtf1 co\\-op}", "coop"},
      {"{\\rtf1 x\\_y}", "x-y"},
      {"{\\rtf1 \\emdash\\endash\\bullet}", "\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2"},
      {"{\\rtf1 \\lquote a\\rquote \\ldblquote b\\rdblquote}",
       "\xE2\x80\x98" "a\xE2\x80\x99\xE2\x80\x9C" "b\xE2\x80\x9D"},
      {"{\\rtf1 Gr\xC3\xBC\xC3\x9F\x65}", "Gr\xC3\xBC\xC3\x9F\x65"},
      {"{\\rtf1 \\b bold\\b0  plain}", "bold plain"},
      {"{\\rtf1 \\fs24\\f1 x}", "x"},
  });
}

TEST(RtfToPlainTest, UnicodeCharactersSkipTheirFallback) {
  ExpectAll({
      {"{\\rtf1 \\u8364?}", "\xE2\x82\xAC"},
      {"{\\rtf1 \\uc1\\u8364 ?x}", "\xE2\x82\xAC" "x"},
      {"{\\rtf1 \\uc0\\u8364 x}", "\xE2\x82\xAC" "x"},
      {"{\\rtf1 \\uc2\\u8364??x}", "\xE2\x82\xAC" "x"},
      {"{\\rtf1 \\u8364\\'80x}", "\xE2\x82\xAC" "x"},
      {"{\\rtf1 \\uc2\\u8364\\'80\\'81x}", "\xE2\x82\xAC" "x"},
      {"{\\rtf1 \\u8364\xC3\xA4x}", "\xE2\x82\xAC" "x"},
      {"{\\rtf1 \\u-248?}", "\xEF\xBC\x88"},
      {"{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
      {"{\\rtf1 \\u-10179?x}", "\xEF\xBF\xBD" "x"},
      {"{\\rtf1 \\u-8704?x}", "\xEF\xBF\xBD" "x"},
      {"{\\rtf1 \\u0?x}", "x"},
      {"{\\rtf1 \\u x}", "x"},
  });
}

TEST(RtfToPlainTest, FallbackLengthBelongsToItsGroup) {
  ExpectAll({
      {"{\\rtf1 {\\uc2\\u8364??}\\u8364?x}", "\xE2\x82\xAC\xE2\x82\xAC" "x"},
      {"{\\rtf1 {\\uc0 }\\u8364?x}", "\xE2\x82\xAC" "x"},
      {"{\\rtf1 \\uc0{\\u8364 a}\\u8364 b}", "\xE2\x82\xAC" "a\xE2\x82\xAC" "b"},
      // A brace ends the fallback early.
      {"{\\rtf1 \\uc3\\u8364 a{\\b b}}", "\xE2\x82\xAC" "b"},
  });
}

// A group opened with \* and an unknown word is dropped with everything nested in it. Fields lose
// their instruction but keep their result. After \bin3 the next three bytes are raw data, so the
// braces among them must not close a group.
TEST(RtfToPlainTest, NonTextGroupsAreSkipped) {
  ExpectAll({
      {"{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Symbol;}}{\\colortbl;\\red255\\green0\\blue0;}"
       "Text}",
       "Text"},
      {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author Me}}A}", "A"},
      {"{\\rtf1{\\*\\generator Riched20 10.0.19041}A}", "A"},
      {"{\\rtf1 a{\\*\\unknown hidden {\\b nested}}b}", "ab"},
      {"{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}}", "link"},
      {"{\\rtf1{\\field{\\fldinst PAGE}{\\fldrslt 3}}}", "3"},
      {"{\\rtf1{\\pict\\wmetafile8 0a0b0c}A}", "A"},
      {"{\\rtf1{\\pict\\wmetafile8\\bin3 {}}}A}", "A"},
      {"{\\rtf1{\\header H}{\\footerr F}{\\footnote N}Body}", "Body"},
      {"{\\rtf1{\\*\\listtable{\\list x}}{\\listoverridetable{\\lfo y}}"
       "{\\listtext\\'b7\\tab}Item}",
       "Item"},
      {"{\\rtf1{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}Item}", "Item"},
      {"{\\rtf1{\\*\\themedata 0102}{\\*\\colorschememapping 03}{\\*\\datastore 04}"
       "{\\*\\latentstyles{\\lsdlockedexcept x}}{\\*\\rsidtbl \\rsid1}{\\*\\xmlnstbl{x}}A}",
       "A"},
      {"{\\rtf1{\\object\\objemb{\\*\\objdata 01}{\\result R}}A}", "A"},
      {"{\\rtf1 a{\\*\\bkmkstart mark}b}", "ab"},
  });
}

TEST(RtfToPlainTest, DamagedInputYieldsTextGathered) {
  ExpectAll({
      {"{\\rtf1 Hello", "Hello"},
      {"{\\rtf1 A\\par", "A"},
      {"{\\rtf1 Hi\\", "Hi"},
      {"{\\rtf1 A\\'", "A"},
      {"{\\rtf1 A\\u", "A"},
      {"{\\rtf1 A\\u-", "A-"},
      {"{\\rtf1 {\\b bold", "bold"},
      {"{\\rtf1 A}}}B", "A"},
      {"{\\rtf1 A}B", "A"},
      {"{\\rtf1 {\\fonttbl", ""},
      {"{\\rtf1 \xC3}", "\xC3"},
      {"{\\rtf1 \\fs-99999999999999999999999 A}", "A"},
      {"{\\rtf1 \\uc99999999999999999999\\u8364 abc}", "\xE2\x82\xAC"},
      {"{\\rtf1 \\uc-5\\u8364 a}", "\xE2\x82\xAC" "a"},
      {"{\\rtf1 A\\bin99999999999999999999 }B}", "A"},
      {"{\\rtf1 A\\bin-5 B}", "AB"},
  });
}

// Which character results is left open. One to three bytes is what a single 16-bit value takes in
// UTF-8, and a missing question mark shows that the fallback was skipped.
TEST(RtfToPlainTest, HugeUnicodeParameterStaysOneCharacter) {
  for (const std::string_view rtf : {"{\\rtf1 \\u99999999999999999999?}",
                                     "{\\rtf1 \\u-99999999999999999999?}"}) {
    SCOPED_TRACE(rtf);
    const std::string plain = RtfToPlainText(rtf);
    EXPECT_GE(plain.size(), 1U);
    EXPECT_LE(plain.size(), 3U);
    EXPECT_EQ(plain.find('?'), std::string::npos);
  }
}

TEST(RtfToPlainTest, DeepNestingKeepsTextAroundIt) {
  const std::string opens(100'000, '{');
  const std::string closes(100'000, '}');
  // Text nested too deeply is dropped, but its braces must still be counted, or the b would land
  // in the wrong group. Fifty levels have to keep their text.
  EXPECT_EQ(RtfToPlainText("{\\rtf1 a" + opens + "deep" + closes + "b}"), "ab");
  EXPECT_EQ(RtfToPlainText("{\\rtf1 a" + opens + "deep"), "a");

  const std::string fifty(50, '{');
  EXPECT_EQ(RtfToPlainText("{\\rtf1 " + fifty + "x" + std::string(50, '}') + "}"), "x");
}

// Cutting a document anywhere must stay safe; the sanitizer builds check it.
TEST(RtfToPlainTest, EveryTruncationOfADocumentIsHandled) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}"
      "{\\*\\generator Riched20 10.0;}\\viewkind4\\uc1\\pard\\f0\\fs17 "
      "caf\\'e9 \\u8364?\\u-10179?\\u-8704? {\\b bold\\b0}\\tab x\\par "
      "{\\field{\\*\\fldinst HYPERLINK \"y\"}{\\fldrslt link}}\\line\\{\\}\\\\"
      "{\\pict\\bin2 }}}\\par\r\n}";
  for (std::size_t length = 0; length <= rtf.size(); ++length) {
    RtfToPlainText(std::string_view(rtf).substr(0, length));
  }
  // \bin2 takes two of the three braces after it and the third closes the picture. The final \par
  // adds no break.
  EXPECT_EQ(RtfToPlainText(rtf),
            "caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80 bold\tx\r\nlink\r\n{}\\");
}

// Random mixes of RTF tokens; any crash, hang or sanitizer report is a fault.
TEST(RtfToPlainTest, RandomTokenSoupIsHandled) {
  const std::vector<std::string_view> tokens = {
      "{", "}", "\\", "\\par", "\\u", "\\u-", "\\uc", "\\'", "\\'e", "\\'e9", "\\*", "\\bin",
      "\\fonttbl", "\\fldrslt", "9", "99999999999", "-", " ", "a", "\xC3", "\xA9", "\r\n", "?"};
  // A fixed seed gives the same 2000 inputs in every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1'664'525U + 1'013'904'223U;
    // The low bits of such a generator repeat quickly, the lowest merely alternating, so they are
    // shifted out before the modulo.
    return seed >> 8;
  };
  for (int round = 0; round < 2000; ++round) {
    // No digit follows, so the first token may extend this very word, to \rtf9 or \rtfa.
    std::string rtf = "{\\rtf";
    const std::uint32_t length = next() % 60;
    for (std::uint32_t i = 0; i < length; ++i) rtf += tokens[next() % tokens.size()];
    RtfToPlainText(rtf);
  }
}

}  // namespace
}  // namespace velm
