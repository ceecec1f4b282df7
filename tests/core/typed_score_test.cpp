// Numbers typed into score cells: read as atoi reads them, 0 only from a
// text that begins with "0", and within the cell's range.
#include "core/typed_score.h"

#include <gtest/gtest.h>

namespace velm {
namespace {

TEST(TypedScore, ReadsTheLeadingNumberWithinItsRange) {
  struct Case {
    const char* name;
    const char* text;
    int lowest;
    std::optional<int> read;
  };
  const Case cases[] = {
      {"zero", "0", -10, 0},
      {"double zero", "00", 0, 0},
      {"zero before letters", "0abc", -10, 0},
      {"a blank before zero", " 0", -10, std::nullopt},
      {"a sign before zero", "-0", -10, std::nullopt},
      {"letters only", "abc", 0, std::nullopt},
      {"empty", "", 0, std::nullopt},
      {"digits then letters", "7 out of ten", 0, 7},
      {"leading blanks", "  \t5", 0, 5},
      {"plus sign", "+3", 0, 3},
      {"minus ten where negatives count", "-10", -10, -10},
      {"minus ten where they do not", "-10", 0, std::nullopt},
      {"one past the top", "11", 0, std::nullopt},
      {"the top", "10", 0, 10},
      {"far too many digits", "99999999999999999999999", -10, std::nullopt},
      {"far below", "-99999999999999999999999", -10, std::nullopt},
      {"rich text", "{\\rtf1\\ansi 4\\par}", 0, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadScore(c.text, c.lowest, 10), c.read) << c.name;
}

}  // namespace
}  // namespace velm
