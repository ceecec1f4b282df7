// The ZUVI category screens as a user drives them: 703 with its roles and
// description, 702 and 704 with their texts, and the projects panes.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <filesystem>

#include "categories/screens/improvement_text_pane.h"
#include "categories/screens/zuvi_list_pane.h"
#include "framework/popup_menu_tracker.h"
#include "framework/statement_edit.h"
#include "palm/memo_pad.h"
#include "platform/profile.h"
#include "projects/flash_report.h"
#include "tests/categories/screens/zuvi_screen_test.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
enum Col { kNumber, kText };

// Fixture for both category screens: personal() is the fulfillment screen, improvement() the one
// shared by the professional and company screens. A test adds its records first and then calls
// GoTo, which fills the panes; after that it drives the panes and compares both the rows shown and
// the records behind them.
class ZuviCategoryScreens : public ZuviScreenTest {
 protected:
  // Looks the widget up by object name among all descendants of the screen. The type has to match
  // as well: the right name on another class counts as not found. It returns a reference, so a
  // miss throws, which gtest reports as a failure of that test with the name in the message.
  template <class Widget>
  Widget& In(QWidget& screen, const char* name) {
    auto* found = screen.findChild<Widget*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
  }
  QWidget& personal() { return zuvi().fulfillmentScreen(); }
  QWidget& improvement() { return zuvi().improvementScreen(); }
  // The screen has to be given because names such as "categoryList" and "projectsPane" occur on
  // both screens.
  GridDriver Pane(QWidget& screen, const char* name) { return Grid(In<CZuviListPane>(screen, name)); }
  // Text typed in a list, a row per entry and the empty row.
  static Lines Rows(const GridDriver& grid) {
    // Joins number and text of each entry, so a list of Health and Home gives "1 Health", "2 Home"
    // and, for the row that takes a new entry, "(none) (none)". Comparing these lines checks
    // order, numbering and the empty row at once.
    Lines rows;
    for (int i = 0; i < grid.Items(0, kText); ++i) rows.push_back(grid.Text(0, kNumber, i) + " " + grid.Text(0, kText, i));
    return rows;
  }
  QPlainTextEdit& description() { return In<QPlainTextEdit>(personal(), "edit1110"); }
  // Owner, vision and purpose are looked up on the improvement screen only; the personal screen
  // has the single description field instead.
  CStatementEdit& Editor(const char* pane) { return *In<CImprovementTextPane>(improvement(), pane).editor(); }

  // Health ends up at index 0 and Home at index 1, which the tests below count on. The next free
  // id is asked for again in each round, after the category before has been added, so the two ids
  // differ.
  CFulfillmentArea& Family() {
    CFulfillmentArea& family = AddPersonal("Family");
    for (const char* name : {"Health", "Home"}) family.NewCategory(areas().NextFreeCategoryId()).name = name;
    return family;
  }
};

TEST_F(ZuviCategoryScreens, ThePanesStandWhereTheScreensPlaceThem) {
  struct Place {
    const char* name;
    QRect rect;
  };
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  // The expected rectangles hold for this size only. Across, 406 + 200 reaches the right edge at
  // 606, and the columns lie 3 pixels apart: 203 + 200 + 3 = 406.
  personal().resize(606, 403);
  const Place personalPlaces[] = {
      {"categoryList", {0, 0, 200, 200}},   {"edit1110", {209, 15, 391, 34}},
      {"rolesPane", {203, 58, 200, 142}},   {"roleItemsPane", {406, 58, 200, 142}},
      {"horizonTabs", {0, 203, 200, 176}},  {"projectsPane", {203, 203, 200, 176}},
      {"capturePane", {406, 203, 200, 176}},
  };
  for (const Place& place : personalPlaces) EXPECT_EQ(In<QWidget>(personal(), place.name).geometry(), place.rect) << place.name;
  EXPECT_EQ(personal().findChild<QGroupBox*>()->geometry(), QRect(203, 0, 403, 55));
  // Just the corner is compared, which leaves the combo's own size open. Its top follows from the
  // pane above: 203 + 176 = 379, plus a gap of 3, is 382.
  EXPECT_EQ(In<QWidget>(personal(), "combo1137").geometry().topLeft(), QPoint(203, 382));

  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  // At a width of 600 the right-hand panes end exactly at the edge: 301 + 299 above and 388 + 212
  // below. The lower row ends at 161 + 215 = 376, which puts the combo at 379.
  improvement().resize(600, 400);
  // The panes on the right end at the screen's edge rather than 2 and 8 pixels past it.
  const Place improvementPlaces[] = {
      {"categoryList", {0, 0, 298, 158}},  {"ownerPane", {301, 0, 299, 52}},
      {"visionPane", {301, 52, 299, 52}},  {"purposePane", {301, 105, 299, 52}},
      {"horizonTabs", {0, 161, 219, 215}}, {"projectsPane", {222, 161, 166, 215}},
      {"capturePane", {388, 161, 212, 215}},
  };
  for (const Place& place : improvementPlaces) {
    EXPECT_EQ(In<QWidget>(improvement(), place.name).geometry(), place.rect) << place.name;
  }
  EXPECT_EQ(In<QWidget>(improvement(), "combo1137").geometry().topLeft(), QPoint(222, 379));
}

TEST_F(ZuviCategoryScreens, WithoutAnAreaEveryPaneIsEmptyAndTheDescriptionTakesNothing) {
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  // The count is 0 and not 1: with no area there is not even the "(none)" row, so there is nowhere
  // to type an entry.
  for (const char* pane : {"categoryList", "rolesPane", "roleItemsPane", "projectsPane"}) {
    EXPECT_EQ(Pane(personal(), pane).Items(0, kText), 0) << pane;
  }
  EXPECT_FALSE(description().isEnabled());
  GoTo(group::kZuvi, screen::kZuviCompany, today_);
  EXPECT_EQ(Pane(improvement(), "categoryList").Items(0, kText), 0);
  // The improvement screen's editors are disabled in the same way as the personal description, so
  // no text can be typed that has no category to go to.
  for (const char* pane : {"ownerPane", "visionPane", "purposePane"}) EXPECT_FALSE(Editor(pane).isEnabled()) << pane;
}

TEST_F(ZuviCategoryScreens, CategoriesAreTypedRenumberedAndClearedInPlace) {
  CFulfillmentArea& family = Family();
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  GridDriver list = Pane(personal(), "categoryList");
  EXPECT_EQ(Rows(list), (Lines{"1 Health", "2 Home", "(none) (none)"}));
  EXPECT_EQ(zuvi().fulfillmentScreen().category()->name, "Health") << "the first is chosen on arrival";

  // Index 2 is the empty row after Health and Home; typing there adds a category, while typing on
  // a filled row renames it.
  list.Type(0, kText, 2, "Friends");
  EXPECT_EQ(Rows(list), (Lines{"1 Health", "2 Home", "3 Friends", "(none) (none)"}));
  EXPECT_EQ(zuvi().fulfillmentScreen().category()->name, "Friends") << "a new category is chosen";

  // The answer is set before the click, because the click itself opens the number pop-up and takes
  // it from there. Answering 1 on Friends, at index 2, moves it to the front and shifts Health and
  // Home down to 2 and 3.
  menus_.Choose(1);
  list.Click(0, kNumber, 2);
  EXPECT_EQ(Rows(list), (Lines{"1 Friends", "2 Health", "3 Home", "(none) (none)"}));
  // The selection is held by index, so it has to move with the entry from 2 to 0; left at 2 it
  // would mark Home.
  EXPECT_EQ(list.cells().selection().front().item, 0) << "the moved row stays selected";

  // An emptied name deletes the category instead of leaving a blank one. Health stood at index 1,
  // so Home moves up and takes number 2.
  list.Type(0, kText, 1, "");
  EXPECT_EQ(Rows(list), (Lines{"1 Friends", "2 Home", "(none) (none)"}));
  EXPECT_EQ(family.GetCount(), 2);
  EXPECT_EQ(zuvi().fulfillmentScreen().category()->name, "Friends") << "the first is chosen after a deletion";
  // After the deletion index 1 is Home, a filled row, so this renames the record and adds none.
  list.Type(0, kText, 1, "House");
  EXPECT_EQ(family.GetAt(1)->name, "House");
}

TEST_F(ZuviCategoryScreens, RolesAndTheirItemsFollowTheChosenCategoryAndRole) {
  CFulfillmentArea& family = Family();
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  GridDriver roles = Pane(personal(), "rolesPane");
  GridDriver items = Pane(personal(), "roleItemsPane");
  // Health is chosen on arrival, so the roles pane offers its empty row. The items pane depends on
  // a chosen role and has no row at all, the difference between "(none) (none)" and a count of 0.
  EXPECT_EQ(Rows(roles), Lines{"(none) (none)"});
  EXPECT_EQ(items.Items(0, kText), 0) << "no role chosen";

  roles.Type(0, kText, 0, "Runner");
  EXPECT_EQ(Rows(items), Lines{"(none) (none)"}) << "the new role is chosen, its items empty";
  // Each entry goes into the empty row, whose index grows by one with every addition: 0 first,
  // then 1.
  items.Type(0, kText, 0, "Club on Thursdays");
  items.Type(0, kText, 1, "New shoes");
  // Items are renumbered through the same number pop-up as categories: answering 1 on the second
  // item puts it first.
  menus_.Choose(1);
  items.Click(0, kNumber, 1);
  EXPECT_EQ(Rows(items), (Lines{"1 New shoes", "2 Club on Thursdays", "(none) (none)"}));
  // Typing in the roles' empty row adds Cook and chooses it, so the items pane changes from
  // Runner's two items to Cook's none.
  roles.Type(0, kText, 1, "Cook");
  EXPECT_EQ(Rows(items), Lines{"(none) (none)"});
  roles.Click(0, kText, 0);
  // Runner's two items plus the empty row make 3, which shows that they were kept while Cook was
  // chosen.
  EXPECT_EQ(items.Items(0, kText), 3);

  // Runner is deleted by emptying its name. Unlike the category list, which falls back to its
  // first entry, the roles pane is left with no choice, so the items pane loses its empty row too.
  roles.Type(0, kText, 0, "");
  EXPECT_EQ(Rows(roles), (Lines{"1 Cook", "(none) (none)"}));
  EXPECT_EQ(items.Items(0, kText), 0) << "the deleted role's items went with it; no role is chosen";

  Pane(personal(), "categoryList").Click(0, kText, 1);
  EXPECT_EQ(Rows(roles), Lines{"(none) (none)"}) << "Home has no roles";
  // Cook is still in Health, so the empty roles pane comes from showing another category and not
  // from a lost record.
  EXPECT_EQ(family.GetAt(0)->GetRoleCount(), 1);
}

TEST_F(ZuviCategoryScreens, TheDescriptionIsKeptAsTyped) {
  CFulfillmentArea& family = Family();
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  EXPECT_TRUE(description().isEnabled());
  // The text reaches the record with the change itself, without the focus having to leave. The
  // owner, vision and purpose editors differ in this: they store when they lose the focus.
  description().setPlainText(QStringLiteral("Strong and rested"));
  EXPECT_EQ(family.GetAt(0)->description, "Strong and rested");
  Pane(personal(), "categoryList").Click(0, kText, 1);
  EXPECT_EQ(description().toPlainText(), QString());
  // Clicking Home empties the field. Home's own record must stay empty, which shows that Health's
  // text was not carried over to it.
  EXPECT_EQ(family.GetAt(1)->description, "");
}

// A category's name open for editing, then a click into a text of the
// category: the cursor stands where the click put it and the typing goes
// there, though ending the name's edit shows the category afresh.
TEST_F(ZuviCategoryScreens, AClickIntoATextAfterEditingACategoryNameTypesThere) {
  CImprovementArea& practice = AddProfessional("Practice");
  CImprovementCategory& work = practice.NewCategory(areas().NextFreeCategoryId());
  work.name = "Work";
  work.purpose = "To serve";
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  GridDriver categories = Pane(improvement(), "categoryList");
  categories.Click(0, kText, 0);
  // The test is about a click that ends an open edit, so without an open editor the steps after
  // this would prove nothing; hence the assertion that stops here.
  ASSERT_NE(categories.cells().openEditor(), nullptr) << "the name opens for editing";
  ClickInto(Editor("ownerPane"));
  EXPECT_EQ(QApplication::focusWidget(), &Editor("ownerPane"));
  TypeAtFocus("Me");
  // The click back into the list takes the focus from the owner editor, and that is the moment
  // "Me" is stored. It has to come before the checks on the record.
  categories.Click(0, kText, 0);
  EXPECT_EQ(work.owner, "Me");
  // Purpose and name are checked too, because showing the category afresh in the middle of an edit
  // must not write one field's text over another.
  EXPECT_EQ(work.purpose, "To serve");
  EXPECT_EQ(work.name, "Work");
}

// A press on a category's number chooses it and opens the number pop-up; a
// click into the description closes the pop-up and, one click as it is,
// puts the cursor there: what is typed next goes in.
TEST_F(ZuviCategoryScreens, AClickThatClosesThePopUpActsWhereItIsMade) {
  CFulfillmentArea& family = Family();
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  // The scripted menus used elsewhere open no window, so the Qt tracker stands in for this test.
  // It is declared before the scope that installs it and is therefore destroyed after it.
  QtPopupMenuTracker qtMenus;
  const ScopedScreenService<PopupMenuTracker> real(qtMenus);
  // This has to be queued before the click, since the click does not return until the pop-up has
  // closed; the timer fires from the event loop that runs meanwhile.
  QTimer::singleShot(0, [this] {
    // Ten rounds at most: a pop-up that never appears then ends in a failed assertion instead of
    // an endless loop.
    for (int round = 0; round < 10 && !QApplication::activePopupWidget(); ++round) QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the number pop-up is open";
    ClickThroughWindow(description());
  });
  // Index 1 is Home. The press on its number chooses it before the pop-up opens, which is why the
  // text typed later is expected in Home and not in Health.
  Pane(personal(), "categoryList").Click(0, kNumber, 1);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // The offscreen platform leaves the main window inactive once a pop-up
  // has gone; a window manager keeps it active.
  frame_.activateWindow();
  QApplication::processEvents();
  // TypeAtFocus writes to whichever widget has the focus, so the test stops here if that is not
  // the description.
  ASSERT_EQ(QApplication::focusWidget(), &description());
  TypeAtFocus("Rest");
  EXPECT_EQ(family.GetAt(1)->description, "Rest");
  EXPECT_EQ(family.GetAt(0)->description, "");
}

TEST_F(ZuviCategoryScreens, OwnerVisionAndPurposeAreStoredWhenTheEditorLosesTheFocus) {
  CImprovementArea& practice = AddProfessional("Practice");
  CImprovementCategory& work = practice.NewCategory(areas().NextFreeCategoryId());
  work.name = "Work";
  work.purpose = "To serve";
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  EXPECT_TRUE(Editor("purposePane").hasFocus()) << "the purpose editor is filled last";
  EXPECT_EQ(Editor("purposePane").toPlainText(), QStringLiteral("To serve"));
  // Setting up the records may have marked the document, so the flag is cleared here; the last
  // check then speaks for the edits alone.
  doc_.SetModifiedFlag(false);
  const struct {
    const char* pane;
    // A pointer to member lets one loop compare a different field for each pane. In work.*c.text
    // the dot binds tighter than .*, so c.text is read first and then applied to work.
    std::string CImprovementCategory::*text;
  } cases[] = {{"ownerPane", &CImprovementCategory::owner},
               {"visionPane", &CImprovementCategory::vision},
               {"purposePane", &CImprovementCategory::purpose}};
  for (const auto& c : cases) {
    Editor(c.pane).setFocus();
    // The pane's own name serves as the text, so the three fields get different values and a text
    // stored in the wrong field would show.
    Editor(c.pane).setPlainText(QString::fromLatin1(c.pane));
    EXPECT_NE(work.*c.text, c.pane) << "kept only when the focus leaves";
    // Moving the focus to the list is what makes the editor store its text; the line before has
    // shown that the record did not have it until then.
    Pane(improvement(), "categoryList").cells().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(work.*c.text, c.pane);
  }
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(ZuviCategoryScreens, TheEditorsMenuGreysWhatCannotBeDone) {
  CImprovementArea& practice = AddProfessional("Practice");
  practice.NewCategory(areas().NextFreeCategoryId()).name = "Work";
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  // Entries are found by their exact label, ampersand included, and the result is dereferenced at
  // once, so the label has to be in the menu.
  const auto enabled = [](const velm::PopupMenu& menu, const char* text) {
    return velm::FindMenuItem(menu.items, text)->enabled;
  };
  CStatementEdit& owner = Editor("ownerPane");
  velm::PopupMenu menu = owner.BuildMenu(false);
  for (const char* text : {"Cu&t", "&Copy", "&Delete", "Select &All"}) EXPECT_FALSE(enabled(menu, text)) << text;
  owner.setPlainText(QStringLiteral("Owner"));
  owner.selectAll();
  // A menu is a snapshot of the editor at the time it was built, so it has to be built again after
  // the text and the selection change. Select All stays enabled though everything is selected
  // already.
  menu = owner.BuildMenu(false);
  for (const char* text : {"Cu&t", "&Copy", "&Delete", "Select &All"}) EXPECT_TRUE(enabled(menu, text)) << text;
}

TEST_F(ZuviCategoryScreens, TheProjectsPaneFiltersByCategoryOutcomeOrAll) {
  CImprovementArea& practice = AddProfessional("Practice");
  CImprovementCategory& work = practice.NewCategory(areas().NextFreeCategoryId());
  work.name = "Work";
  PlanLinks links = doc_.GetAreaLinks();
  const std::int32_t outcome = work.NewMustOutcome(links).id;
  // The three projects differ in how far they are tied in: Loose has no area, Archive has the
  // category, and Portal has the category and the must outcome. Each filter therefore gives a
  // different list.
  NewSampleProject(doc_.GetProjectList(), "Loose");
  NewSampleProject(doc_.GetProjectList(), "Portal", 4, practice.id, work.id).mustOutcomeId = outcome;
  NewSampleProject(doc_.GetProjectList(), "Archive", 4, practice.id, work.id);
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  GridDriver projects = Pane(improvement(), "projectsPane");
  auto& combo = In<QComboBox>(improvement(), "combo1137");
  EXPECT_EQ(Rows(projects), (Lines{"1 Portal", "2 Archive"}));
  // The combo starts at entry 0, which lists the category's projects; entry 1 narrows them to the
  // chosen must outcome and entry 2 lists all projects.
  ChooseFromList(combo, 1);
  EXPECT_EQ(Rows(projects), Lines{"1 Portal"}) << "the horizon pane's first must outcome is chosen";
  GridDriver mustOutcomes = Pane(improvement(), "kraPane");
  // Index 1 is the empty row below the only must outcome. Clicking it clears the choice, and the
  // outcome filter then falls back to the category's projects instead of an empty list.
  mustOutcomes.Click(0, kText, 1);
  EXPECT_EQ(Rows(projects), (Lines{"1 Portal", "2 Archive"})) << "no must outcome chosen: the category's";
  mustOutcomes.Click(0, kText, 0);
  EXPECT_EQ(Rows(projects), (Lines{"1 Portal"}));
  ChooseFromList(combo, 2);
  // In the full list Portal keeps its number but comes last, after the two rows marked with a
  // star, so the double-click below has to aim at index 2.
  EXPECT_EQ(Rows(projects), (Lines{"* Loose", "* Archive", "1 Portal"}));

  sounds_.played.clear();
  // A double-click makes the project the current one and leaves for the project group. Both are
  // checked, since the screen alone would not tell which project was opened.
  projects.DoubleClick(0, kText, 2);
  QApplication::processEvents();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kProject, screen::kProjectMustOutcome, GetToday()}));
  EXPECT_EQ(doc_.GetProjectList().GetCurrentProject()->name, "Portal");
}

TEST_F(ZuviCategoryScreens, ARightClickOnAProjectOffersItsFlashReport) {
  CFulfillmentArea& family = Family();
  NewSampleProject(doc_.GetProjectList(), "Garden", 4, family.id, family.GetAt(0)->id);
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  GridDriver projects = Pane(personal(), "projectsPane");
  ASSERT_EQ(Rows(projects), Lines{"1 Garden"});
  // Answers the dialog in place of the user: it fills the text passed by reference and returns
  // true to confirm. The project's name goes into the text, so "Report on Garden" also proves that
  // the right name was handed over.
  struct Report : FlashReportDialog {
    bool EditFlashReport(const std::string& name, std::string& text, Time) override {
      text = "Report on " + name;
      return true;
    }
  } report;
  ScopedScreenService<FlashReportDialog> scope(report);
  menus_.Choose("Flash Report...");
  projects.RightClick(0, kText, 0);
  EXPECT_EQ(MenuLines(menus_.last().items), Lines{"Flash Report..."});
  EXPECT_EQ(doc_.GetProjectList().GetAt(0)->flashReport, "Report on Garden");
}

TEST_F(ZuviCategoryScreens, TheAreaGoesToAPalmMemoCategory) {
  const std::string user = folder_.Path("Palm/Ann");
  for (const char* kind : {"address", "datebook", "memopad"}) std::filesystem::create_directories(user + "/" + kind);
  // The memo file starts with one category, Ideas under id 7, and no memos, so a single memo
  // afterwards can only come from the export.
  folder_.Write("Palm/Ann/memopad/memopad.dat", palm::MemoFile({{7, "Ideas", "Id"}}, {}));
  folder_.Write("Palm/Ann/datebook/datebook.dat", {});
  folder_.Write("Palm/Ann/address/address.dat", {});
  // The folder has to be in the settings before the right-click, which builds the menu of memo
  // categories from it.
  profile_.WriteString(kSettingsSection, "Palm", user);
  Family();
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  menus_.Choose("Ideas");
  // The right-click is on Home, yet the whole area is exported: the memo opens with the area's
  // name and lists both categories with their numbers.
  Pane(personal(), "categoryList").RightClick(0, kText, 1);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"Export Area of Management to Palm III(TM) Organizer Category", "  Unfiled", "  Ideas"}));
  // The file is read back from disk and parsed, so the check covers what was written and not just
  // the closing message.
  const auto memos = ::velm::palm::ParseMemoPad(folder_.Read("Palm/Ann/memopad/memopad.dat")).memos;
  ASSERT_EQ(memos.size(), 1u);
  EXPECT_EQ(memos[0].category, 7);
  EXPECT_EQ(memos[0].text, "Family\r\n\r\n[1] Health\r\n[2] Home\r\n");
  EXPECT_EQ(ui_.messages().back().text, "Export to Palm III(TM) Organizer Complete.");
}

TEST_F(ZuviCategoryScreens, NothingChosenOutlivesThePlan) {
  Family();
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  // Typing the role also chooses it, so both a category and a role are chosen when the plan is
  // cleared.
  Pane(personal(), "rolesPane").Type(0, kText, 0, "Runner");
  // File > New: the home screen first, then the plan cleared.
  GoTo(group::kHome, -1, today_);
  // Making a new document asks for a file, so the answer has to be waiting before OnNewDocument is
  // called.
  ui_.AnswerNextFileDialog(folder_.Path("new.kvx"));
  ASSERT_TRUE(doc_.OnNewDocument());
  // -1 means that nothing is chosen. An id or index kept from the old plan would point at records
  // that are gone.
  EXPECT_EQ(zuvi().fulfillmentScreen().selection().categoryId, -1);
  EXPECT_EQ(zuvi().fulfillmentScreen().selection().roleIndex, -1);
  for (const char* pane : {"categoryList", "rolesPane", "roleItemsPane", "projectsPane"}) {
    EXPECT_EQ(Pane(personal(), pane).Items(0, kText), 0) << pane;
  }
  EXPECT_FALSE(description().isEnabled());
}

TEST_F(ZuviCategoryScreens, ACategoryAskedByTheDrivingForceIsKeptOnlyInItsArea) {
  CFulfillmentArea& family = Family();
  CFulfillmentArea& club = AddPersonal("Club");
  club.NewCategory(areas().NextFreeCategoryId()).name = "Board";
  // Home is the second category, so showing it proves that the request was followed and not the
  // default. Board belongs to Club while Family is shown, so it is dropped and the first category,
  // Health, appears.
  const struct {
    const char* name;
    std::int32_t askedArea;
    std::int32_t askedCategory;
    std::string shown;
  } cases[] = {{"its own area's category", family.id, family.GetAt(1)->id, "Home"},
               {"another area's category is dropped", club.id, club.GetAt(0)->id, "Health"}};
  for (const auto& c : cases) {
    // Each case starts from another group, so the request is made while the ZUVI screen is away
    // and takes effect on arrival.
    GoTo(group::kDrivingForce, screen::kLifePlan, today_);
    view_.Zuvi().SetCurrentArea(kPersonalArea, family.id);
    view_.Zuvi().SelectCategory(kPersonalArea, c.askedArea, c.askedCategory);
    GoTo(group::kZuvi, screen::kZuviPersonal, today_);
    ASSERT_NE(zuvi().fulfillmentScreen().category(), nullptr) << c.name;
    EXPECT_EQ(zuvi().fulfillmentScreen().category()->name, c.shown) << c.name;
  }
}

}  // namespace
}  // namespace velm::test
