/*
 * Checks the pop-up menu of a capture pad and the sending of its text into a plan.
 * QuickCaptureMenu builds the menu from a set of flags and the plan's projects. The command of a
 * chosen item then goes to SendToCapture, which files the text as an action under a project, a day
 * or a week. The tests read the results back through the same plan, with the zone set to New York
 * so that dates have one meaning. In the menu lines a trailing "~" marks a greyed item and leading
 * blanks mark a submenu entry.
 */
#include "core/quick_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/scripted_menus.h"

namespace velm {
namespace {

using test::MenuLines;
using testing::ElementsAre;

class QuickCapture : public testing::Test {
 protected:
  CVELMProject& AddProject(const std::string& name) {
    auto project = std::make_unique<CVELMProject>();
    // The count is read before the append, so ids start at 1 while positions start at 0: the
    // project at position 2 has id 3.
    project->id = plan_.projects.GetCount() + 1;
    project->name = name;
    return *plan_.projects.Append(std::move(project));
  }
  std::string CaptureText(const CVELMProject& project, int i) { return project.GetCapture(plan_.actions, i)->text; }

  test::ScopedTimeZone zone_{test::kNewYork};
  Plan plan_;
  const Time today_ = MakeLocalTime(1999, 6, 16);
};

TEST_F(QuickCapture, TheMenuGreysWhatThePadCannotDo) {
  EXPECT_THAT(MenuLines(QuickCaptureMenu({}, plan_.projects).items),
              ElementsAre("&Undo~", "-", "Cu&t~", "&Copy~", "&Paste~", "&Delete~", "-", "Select &All~", "-",
                          "Send to Dai&ly Capture~", "Send to &Weekly Capture~", "Send to Pro&ject Capture~"));

  AddProject("Alpha");
  AddProject("Beta");
  EXPECT_THAT(MenuLines(QuickCaptureMenu({true, true, true, false}, plan_.projects).items),
              ElementsAre("&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All", "-",
                          "Send to Dai&ly Capture", "Send to &Weekly Capture", "Send to Pro&ject Capture",
                          "  Alpha", "  Beta"));
  // Both projects still exist here, so the greyed entry comes from the flags and not from an empty
  // list.
  EXPECT_THAT(MenuLines(QuickCaptureMenu({false, false, false, false}, plan_.projects).items),
              testing::Contains("Send to Pro&ject Capture~"))
      << "without a selection the projects are greyed";
}

TEST_F(QuickCapture, EveryProjectEntryHasACommandOfItsOwnAndItsProjectReceives) {
  for (int i = 0; i < 150; ++i) AddProject(i == 2 ? "Gamma" : "Project " + std::to_string(i));
  const PopupMenu menu = QuickCaptureMenu({false, true, true, false}, plan_.projects);
  std::vector<int> commands;
  for (const MenuItem& item : menu.items) commands.push_back(item.command);
  for (const MenuItem& item : menu.items.back().submenu) {
    // Each command joins the list after its own check, so an entry is compared with the top-level
    // items and with all projects before it.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), item.command), 0) << item.text;
    commands.push_back(item.command);
  }

  const MenuItem& gamma = *FindMenuItem(menu.items, "Gamma");
  ASSERT_NE(SendToCapture(plan_, gamma.command, "ask about the budget", today_), nullptr);
  EXPECT_EQ(CaptureText(*plan_.projects.GetAt(2), 0), "ask about the budget");
  const MenuItem& last = menu.items.back().submenu.back();
  ASSERT_NE(SendToCapture(plan_, last.command, "last one", today_), nullptr);
  EXPECT_EQ(CaptureText(*plan_.projects.GetAt(149), 0), "last one");

  // The last command belongs to position 149 of 150 projects, so the next number names none. The
  // send must return null and leave the two actions filed above as the only ones.
  EXPECT_EQ(SendToCapture(plan_, last.command + 1, "nowhere", today_), nullptr);
  EXPECT_EQ(plan_.actions.GetCount(), 2) << "no item without its project";
}

TEST_F(QuickCapture, SendsToTodaysDayAndWeekMakeThemWhenMissingAndKeepLineBreaks) {
  ASSERT_EQ(plan_.dayPlans.GetCount(), 0);
  SendToCapture(plan_, command::kSendToDailyCapture, "buy milk\r\nand bread", today_);
  CDayPlan* day = plan_.dayPlans.FindDay(today_);
  ASSERT_NE(day, nullptr);
  ASSERT_EQ(day->GetCaptureItemCount(), 1);
  EXPECT_EQ(day->GetCaptureItem(plan_.actions, 0)->text, "buy milk\r\nand bread");

  // Sent at 15:00 on a Wednesday, the text must land on the page dated midnight of Sunday, June
  // 13.
  SendToCapture(plan_, command::kSendToWeeklyCapture, "plan the trip", MakeLocalTime(1999, 6, 16, 15));
  ASSERT_EQ(plan_.weeks.GetCount(), 1);
  EXPECT_EQ(plan_.weeks.GetAt(0)->GetDate(), MakeLocalTime(1999, 6, 13));
  EXPECT_EQ(plan_.weeks.GetAt(0)->GetCaptureItem(plan_.actions, 0)->text, "plan the trip");
}

}  // namespace
}  // namespace velm
