// The ZUVI group as a user drives it: the Go menu's screens, the banner's
// buttons and the area chooser with its menus.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTimer>

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "framework/popup_menu_tracker.h"
#include "projects/screens/project_banner.h"
#include "tests/categories/screens/zuvi_screen_test.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;

// The entries that close the chooser's menu when an area is current. MenuLines puts a "~" behind a
// greyed entry; none is here, so this list does not fit the menu without areas, where Modify and
// Delete are greyed.
const Lines kCommands{"-", "New Area of Management...", "Modify Area of Management...",
                      "Delete Area of Management"};

// The lines are taken by value, so the caller's list stays as it is and the copy grows by the four
// command lines.
Lines WithCommands(Lines lines) {
  lines.insert(lines.end(), kCommands.begin(), kCommands.end());
  return lines;
}

class ZuviGroup : public ZuviScreenTest {};

TEST_F(ZuviGroup, GoZuviShowsEachScreenWithItsTitleAndPushedButton) {
  struct Case {
    int goCommand;
    int screen;
    bool improvement;
    int pushed;
  };
  const Case cases[] = {{command::kGoZuviProfessional, screen::kZuviProfessional, true, command::kZuviProfessional},
                        {command::kGoZuviPersonal, screen::kZuviPersonal, false, command::kZuviPersonal},
                        {command::kGoZuviCompany, screen::kZuviCompany, true, command::kZuviCompany}};
  for (const Case& c : cases) {
    // Each round begins in another group, so that the Go command has to bring up the ZUVI group
    // and does not find it already shown.
    GoTo(group::kDaily, screen::kDailyCapture, today_);
    frame_.RunCommand(c.goCommand);
    // The date expected is the document's daily date, whereas the banner buttons in the next test
    // lead to today.
    EXPECT_EQ(view_.Shown(), (ScreenAddress{7, c.screen, doc_.dailyDate})) << c.screen;
    EXPECT_TRUE(zuvi().isVisible()) << c.screen;
    // Professional and company share the improvement screen and personal has its own, so exactly
    // one of the two widgets is visible in each case.
    EXPECT_EQ(zuvi().improvementScreen().isVisible(), c.improvement) << c.screen;
    EXPECT_EQ(zuvi().fulfillmentScreen().isVisible(), !c.improvement) << c.screen;
    // All three titles are checked in each round, so a title left over from the screen before
    // would be noticed; the buttons below are checked in the same way.
    for (const int screen : {screen::kZuviProfessional, screen::kZuviPersonal, screen::kZuviCompany}) {
      EXPECT_EQ(banner().PictureFor(screen)->isVisible(), screen == c.screen) << c.screen << " title " << screen;
    }
    for (const int button : {command::kZuviProfessional, command::kZuviPersonal, command::kZuviCompany}) {
      EXPECT_EQ(banner().button(button)->highlight(), button == c.pushed) << c.screen << " button " << button;
    }
    EXPECT_FALSE(banner().button(command::kZuviExit)->highlight());
  }
  // The chooser screen belongs to the group but shows neither category screen, so both have to be
  // hidden again after the loop.
  GoTo(group::kZuvi, screen::kZuviChooser, today_);
  EXPECT_FALSE(zuvi().improvementScreen().isVisible());
  EXPECT_FALSE(zuvi().fulfillmentScreen().isVisible());
}

TEST_F(ZuviGroup, TheBannerButtonsGoToTheirScreensDatedToday) {
  // A date that differs from today_ tells a button that moves to today from one that leaves the
  // date alone.
  const Time june20 = MakeLocalTime(1999, 6, 20);
  GoTo(group::kZuvi, screen::kZuviProfessional, june20);
  banner().button(command::kZuviPersonal)->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviPersonal, today_}));
  EXPECT_EQ(doc_.zuviScreen, screen::kZuviPersonal);
  GoTo(group::kZuvi, screen::kZuviPersonal, june20);
  // Pressing the button of the screen already shown changes nothing, so the date stays at June 20
  // instead of jumping to today.
  banner().button(command::kZuviPersonal)->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviPersonal, june20})) << "the screen shown already";
  banner().button(command::kZuviCompany)->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviCompany, today_}));
  EXPECT_EQ(doc_.zuviScreen, screen::kZuviCompany);
  banner().button(command::kZuviProfessional)->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviProfessional, today_}));
  EXPECT_EQ(doc_.zuviScreen, screen::kZuviProfessional);

  // Going to the company screen directly does not count as choosing it: doc_.zuviScreen still
  // holds professional from the last button press, and that is where the project banner's button
  // leads back to below.
  GoTo(group::kZuvi, screen::kZuviCompany, june20);
  banner().button(command::kZuviExit)->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kProject, screen::kProjectMustOutcome, today_}));
  Find<CProjectBanner>("banner4").zuviButton()->click();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviProfessional, today_}))
      << "back to the screen chosen last";
}

TEST_F(ZuviGroup, TheChooserRemembersAnAreaOfEachKindAcrossGroups) {
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  EXPECT_EQ(Caption(), "<No Area of Management>");
  // With no areas the menu still offers New, while the placeholder, Modify and Delete are greyed,
  // as the "~" shows.
  EXPECT_EQ(DropChooser(), (Lines{"<My Area of Management>~", "-", "New Area of Management...",
                                  "Modify Area of Management...~", "Delete Area of Management~"}));
  EXPECT_EQ(zuvi().improvementScreen().area(), nullptr);

  AddProfessional("Consulting");
  CImprovementArea& teaching = AddProfessional("Teaching");
  AddPersonal("Family");
  CFulfillmentArea& health = AddPersonal("Health");
  // The areas were added while this screen was shown; going there again makes the chooser pick up
  // the first one.
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  EXPECT_EQ(Caption(), "Consulting");
  // The lines returned show the menu as it was dropped, so the star is still on Consulting
  // although Teaching is the entry chosen.
  EXPECT_EQ(DropChooser("Teaching"), WithCommands({"Consulting*", "Teaching"}));
  EXPECT_EQ(Caption(), "Teaching");
  EXPECT_EQ(zuvi().improvementScreen().area(), &teaching);
  EXPECT_TRUE(doc_.IsModified());

  banner().button(command::kZuviPersonal)->click();
  EXPECT_EQ(Caption(), "Family");
  DropChooser("Health");
  EXPECT_EQ(zuvi().fulfillmentScreen().area(), &health);
  SaveScreenshot(banner(), "zuvi-banner");

  GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  EXPECT_EQ(Caption(), "<No Area of Management>");
  // Professional and personal each come back with their own area, so a choice for one kind must
  // not overwrite the other.
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  EXPECT_EQ(Caption(), "Teaching");
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  EXPECT_EQ(Caption(), "Health");
}

TEST_F(ZuviGroup, AnAreaAskedByAnotherSectionShowsOnceThenTheChooserDecides) {
  AddPersonal("Family");
  CFulfillmentArea& health = AddPersonal("Health");
  AddCompany("C", "C");
  CImprovementArea& department = AddCompany("D", "C", "D");
  // Both requests are made before either screen is shown, one for each kind, and each waits for
  // its own screen.
  view_.Zuvi().SetCurrentArea(kPersonalArea, health.id);
  view_.Zuvi().SetCurrentArea(kCompanyArea, department.id);
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  EXPECT_EQ(Caption(), "Health");
  EXPECT_EQ(zuvi().fulfillmentScreen().area(), &health);
  DropChooser("Family");
  GoTo(group::kZuvi, screen::kZuviCompany, today_);
  EXPECT_EQ(Caption(), "D");
  // The request for Health has been used up by the first visit. If it were applied again here, it
  // would undo the user's choice of Family.
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  EXPECT_EQ(Caption(), "Family") << "the choice made since";
}

TEST_F(ZuviGroup, CompanyAreasNestByCompanyDepartmentAndTeam) {
  AddCompany("C", "C");
  AddCompany("D", "C", "D");
  CImprovementArea& team = AddCompany("T", "C", "D", "T");
  AddCompany("D", "E", "D");
  AddProfessional("Consulting");
  GoTo(group::kZuvi, screen::kZuviCompany, today_);
  // An unindented line is a company, and two spaces mark what lies inside it: C's own area, then
  // department D with its own area and team T a level deeper. E has no area of its own but still
  // gets a heading for its department. Consulting is professional and does not appear.
  EXPECT_EQ(DropChooser("T"), WithCommands({"C", "  C*", "  D", "    D", "    T", "E", "  D", "    D"}));
  EXPECT_EQ(Caption(), "T");
  EXPECT_EQ(zuvi().improvementScreen().area(), &team);
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  EXPECT_EQ(zuvi().improvementScreen().area()->name, "Consulting");
  GoTo(group::kZuvi, screen::kZuviCompany, today_);
  EXPECT_EQ(zuvi().improvementScreen().area(), &team);
}

TEST_F(ZuviGroup, TheMenuDropsUnderTheChooser) {
  AddCompany("Dalen Works Co.", "Dalen Works Co.");
  AddCompany("Design Dept.", "Dalen Works Co.", "Design Dept.");
  GoTo(group::kZuvi, screen::kZuviCompany, today_);
  QtPopupMenuTracker tracker;
  ScopedScreenService<PopupMenuTracker> real(tracker);
  QStringList entries;
  // Queued before DropMenu, which does not return until the menu has closed. The lambda runs while
  // the menu is open and has to close it, or the test would hang.
  QTimer::singleShot(0, [&entries] {
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    for (const QAction* action : shown->actions()) entries << action->text();
    SaveScreenshot(*shown, "zuvi-area-menu");
    shown->close();
  });
  chooser().DropMenu();
  // Only the top level is read, so the company stands as one entry and its department is not among
  // them. The separator shows up as an empty text.
  EXPECT_EQ(entries, (QStringList{"Dalen Works Co.", "", "New Area of Management...", "Modify Area of Management...",
                                  "Delete Area of Management"}));
}

}  // namespace
}  // namespace velm::test
