/*
 * Checks the day, month and week menus of the date chooser and the dates their choices lead to.
 * Menus are turned into text lines by MenuLines, where a star marks the current choice; Column
 * then cuts one weekday out of the day menu. Both fixtures fix the New York zone, because the
 * expected dates are local midnights and some weeks contain a clock change. The week tests also
 * pass a fixed today, which bounds the weeks on offer.
 */
#include "planners/date_choices.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_menus.h"

namespace {

using Lines = std::vector<std::string>;
using velm::MakeLocalTime;
using velm::test::MenuLines;

// One column of the day menu: its picture head, the separator, its cells.
Lines Column(const velm::PopupMenu& menu, int weekday) {
  // Lines belong to the latest picture head met, so weekday 1 collects the lines from the first
  // head up to the second. The first head has no leading bar, the later ones do.
  const Lines all = MenuLines(menu.items);
  Lines column;
  int seen = 0;
  for (const std::string& line : all) {
    if (line.rfind("[picture", 0) == 0 || line.rfind("|[picture", 0) == 0) ++seen;
    if (seen == weekday) column.push_back(line);
  }
  return column;
}

class DateChoices : public testing::Test {
 protected:
  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
};

TEST_F(DateChoices, TheDayMenuIsTheMonthInSevenColumnsUnderWeekdayPictures) {
  // June 1999 begins on a Tuesday: Sunday and Monday start with a blank.
  const velm::PopupMenu june = velm::date_choices::DayMenu(MakeLocalTime(1999, 6, 15));
  EXPECT_EQ(Column(june, 1), (Lines{"[picture 306]~", "-", "~", "6", "13", "20", "27"}));
  EXPECT_EQ(Column(june, 3), (Lines{"|[picture 308]~", "-", "1", "8", "15*", "22", "29"}));
  EXPECT_EQ(Column(june, 4), (Lines{"|[picture 309]~", "-", "2", "9", "16", "23", "30"}));
  EXPECT_EQ(Column(june, 7), (Lines{"|[picture 312]~", "-", "5", "12", "19", "26"}));
  // The command id of a day is its number, which is the form DayTarget takes.
  EXPECT_EQ(velm::FindMenuItem(june.items, "15")->command, 15);

  // May 1999 begins on a Saturday: six blank cells, one atop each column from Sunday.
  const velm::PopupMenu may = velm::date_choices::DayMenu(MakeLocalTime(1999, 5, 1));
  for (int weekday = 1; weekday <= 6; ++weekday) EXPECT_EQ(Column(may, weekday)[2], "~") << weekday;
  EXPECT_EQ(Column(may, 7)[2], "1*");
  // Monday's column runs blank, 3, 10, 17, 24, 31.
  EXPECT_EQ(Column(may, 2).back(), "31");

  // August 1999 begins on a Sunday: no blank cell.
  const Lines august = MenuLines(velm::date_choices::DayMenu(MakeLocalTime(1999, 8, 31)).items);
  // Picture heads end in "~" too, but the count compares whole lines, so it finds blank cells
  // alone.
  EXPECT_EQ(std::count(august.begin(), august.end(), "~"), 0);
  EXPECT_EQ(Column(velm::date_choices::DayMenu(MakeLocalTime(1999, 8, 31)), 1)[2], "1");
  EXPECT_EQ(std::count(august.begin(), august.end(), "31*"), 1);
}

TEST_F(DateChoices, ChoosingADayOrAMonthKeepsTheRestOfTheDate) {
  // The time of day is dropped: 9:30 on the 15th leads to midnight on the 14th.
  EXPECT_EQ(velm::date_choices::DayTarget(MakeLocalTime(1999, 6, 15, 9, 30), 14), MakeLocalTime(1999, 6, 14));
  // April has no 31st, and the target is then the 1st; a day that April has, such as the 15th, is
  // kept.
  EXPECT_EQ(velm::date_choices::MonthTarget(MakeLocalTime(2024, 3, 31), 4), MakeLocalTime(2024, 4, 1));
  EXPECT_EQ(velm::date_choices::MonthTarget(MakeLocalTime(2024, 3, 15), 4), MakeLocalTime(2024, 4, 15));
  EXPECT_EQ(MenuLines(velm::date_choices::MonthMenu(MakeLocalTime(2024, 3, 15)).items)[2], "March*");
}

}  // namespace

namespace {

class WeekChoices : public testing::Test {
 protected:
  velm::test::ScopedTimeZone zone{velm::test::kNewYork};
  const velm::Time today = MakeLocalTime(1999, 6, 16);
};

TEST_F(WeekChoices, TheCaptionNamesTheWeeksDaysAndTheEndsMonthWhenItDiffers) {
  EXPECT_EQ(velm::date_choices::WeekCaption(MakeLocalTime(1999, 6, 16, 15)), "13 - 19");
  EXPECT_EQ(velm::date_choices::WeekCaption(MakeLocalTime(1999, 6, 27)), "27 - Jul 3");
  // Sunday 3 November 2024 has 25 hours, so six times 24 hours after its midnight is 23:00 on the
  // 8th. The caption must count calendar days to reach 9.
  EXPECT_EQ(velm::date_choices::WeekCaption(MakeLocalTime(2024, 11, 5)), "3 - 9") << "the week the clocks go back";
  EXPECT_EQ(velm::date_choices::WeekCaption(MakeLocalTime(2024, 3, 13)), "10 - 16") << "the week the clocks go forward";
}

TEST_F(WeekChoices, TheMenuListsTheWeeksOfTheMonthWithinAYearOfToday) {
  EXPECT_EQ(MenuLines(velm::date_choices::WeekMenu(MakeLocalTime(1999, 6, 27), today).items),
            (Lines{"May 30 - 5", "6 - 12", "13 - 19", "20 - 26", "27 - Jul 3*"}));
  EXPECT_EQ(MenuLines(velm::date_choices::WeekMenu(MakeLocalTime(1999, 12, 5), today).items),
            (Lines{"Nov 28 - 4", "5 - 11*", "12 - 18", "19 - 25", "26 - Jan 1 2000"}));
  EXPECT_EQ(MenuLines(velm::date_choices::WeekMenu(MakeLocalTime(2000, 1, 2), today).items)[0], "Dec 26 1999 - 1");
  EXPECT_TRUE(velm::date_choices::WeekMenu(MakeLocalTime(1996, 5, 5), today).items.empty());
  const velm::PopupMenu january1998 = velm::date_choices::WeekMenu(MakeLocalTime(1998, 1, 4), today);
  // The limit is not twelve months: 4 January 1998 lies seventeen months before today and is still
  // listed.
  ASSERT_FALSE(january1998.items.empty());
  EXPECT_EQ(january1998.items[0].text, "4 - 10");
  EXPECT_EQ(velm::FindMenuCommand(january1998.items, 1), nullptr) << "the week of 28 December 1997 keeps id 1 unlisted";
  EXPECT_EQ(january1998.items[0].command, 2);
}

TEST_F(WeekChoices, AChosenWeekIsItsSundayAndAWeekTheMonthLacksIsNothing) {
  // Choices count from 1 with the week that holds the 1st: choice 1 is 30 May, choice 2 is 6 June,
  // and a sixth would begin on 4 July.
  EXPECT_EQ(velm::date_choices::WeekTarget(MakeLocalTime(1999, 6, 27), 2), MakeLocalTime(1999, 6, 6));
  EXPECT_EQ(velm::date_choices::WeekTarget(MakeLocalTime(1999, 6, 27), 6), std::nullopt);
  EXPECT_EQ(velm::date_choices::WeekTarget(MakeLocalTime(2024, 11, 3), 1), MakeLocalTime(2024, 10, 27));
}

}  // namespace
