/*
 * Compares the memo texts for blocks, days, weeks, projects and areas with exact strings, line
 * breaks included. Block supplies a name and an overlong purpose, so the cases differ in number
 * and actions.
 */
#include "palm/memo_texts.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_time_zone.h"

namespace velm::palm {
namespace {

using test::ScopedTimeZone;

MemoBlock Block(const std::string& number, std::vector<std::optional<std::string>> actions) {
  return {number, "Fit", std::string(60, 'p'), std::move(actions)};
}

// Block passes 60 characters, and the memo keeps the first 50.
const std::string kPurpose50 = std::string(50, 'p');

TEST(MemoTexts, BlockLines) {
  EXPECT_EQ(BlockMemoText(Block("1*", {})), "1*. O-Fit\r\nP-" + kPurpose50 + "\r\nA -\r\n");
  EXPECT_EQ(BlockMemoText(Block("2", {"Run", std::nullopt, "{\\rtf1 Swim\\par}"})),
            "2. O-Fit\r\nP-" + kPurpose50 + "\r\nA -Run\r\n  -Swim\r\n\r\n");
  // A missing action writes nothing, not even a line break. When the first one is missing, the
  // second therefore lands on the "A -" line.
  EXPECT_EQ(BlockMemoText(Block("", {std::nullopt, "Walk"})), ". O-Fit\r\nP-" + kPurpose50 + "\r\nA -  -Walk\r\n\r\n");
  EXPECT_EQ(BlockMemoText(std::nullopt), "\r\n");
}

TEST(MemoTexts, TitlesOfDayWeekProjectAndArea) {
  const ScopedTimeZone zone(test::kNewYork);
  EXPECT_EQ(DayMemoText(MakeLocalTime(2026, 3, 9), {}), "March 9 VELMs\r\n");
  // The second number is the day six days later, 6 June, shown without its month. The missing
  // block adds the empty line.
  EXPECT_EQ(WeekMemoText(MakeLocalTime(2026, 5, 31), {std::nullopt}), "May 31 - 6 VELMs\r\n\r\n");
  EXPECT_EQ(ProjectMemoText("House", std::string(120, 'o'), "{\\rtf1 Shelter\\par}", {}),
            "House\r\n\r\nUlt. Outcome- " + std::string(100, 'o') + "\r\n\r\nUlt. Purpose- Shelter\r\n\r\n");
  EXPECT_EQ(AreaMemoText("Personal", {"Health", "Wealth"}), "Personal\r\n\r\n[1] Health\r\n[2] Wealth\r\n");
}

}  // namespace
}  // namespace velm::palm
