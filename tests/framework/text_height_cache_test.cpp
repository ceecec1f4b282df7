/*
 * Checks which text heights the cache keeps from round to round. The measuring callback counts its
 * own calls, so an unchanged count proves that a height came from the cache.
 */
#include <gtest/gtest.h>

#include "framework/text_measurer.h"

namespace {

// Each round a layout asks for the heights of the texts it shows.
TEST(TextHeightCache, KeepsHeightsAskedForLastRoundAndMeasuresOnlyWhatIsNewOrForgotten) {
  TextHeightCache cache;
  int measured = 0;
  const auto height = [&](int width, const QString& text) {
    return cache.Height(width, text, [&] {
      ++measured;
      // "kept" at width 100 gives 4 * 10 + 100 = 140.
      return text.size() * 10 + width;
    });
  };
  EXPECT_EQ(height(100, "kept"), 140);
  EXPECT_EQ(height(100, "dropped"), 170);
  EXPECT_EQ(measured, 2);

  cache.NewRound();
  EXPECT_EQ(height(100, "kept"), 140);
  EXPECT_EQ(height(200, "kept"), 240) << "another width is measured apart";
  EXPECT_EQ(measured, 3);

  // "kept" survives because round two asked for it again; "dropped" was last used in round one.
  cache.NewRound();
  EXPECT_EQ(height(100, "kept"), 140);
  EXPECT_EQ(measured, 3);
  EXPECT_EQ(height(100, "dropped"), 170) << "not asked for during a whole round";
  EXPECT_EQ(measured, 4);

  cache.Clear();
  EXPECT_EQ(height(100, "kept"), 140);
  EXPECT_EQ(measured, 5);
}

}  // namespace
