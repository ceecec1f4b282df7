// The Driving Force section as a user drives it: the Go menu and the tabs,
// the Life Plan's lists and double clicks, typing the statements and the
// goals, the editors' pop-up, and the printed pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <map>
#include <sstream>

#include "core/command_ids.h"
#include "framework/cell_grid.h"
#include "framework/picture_button.h"
#include "framework/statement_edit.h"
#include "framework/velm_data_edit.h"
#include "fulfilment/screens/driving_force_bars.h"
#include "fulfilment/screens/driving_force_pane.h"
#include "fulfilment/screens/life_plan_screen.h"
#include "fulfilment/screens/top_goals_screen.h"
#include "tests/framework/fixed_measurer.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/scripted_clipboard.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

using testing::ElementsAre;

// Shared base for the section's tests. Widgets are found by object name and their state is read
// back as short lists, so one comparison shows both what is on and what is off. Input goes through
// the real buttons, menus and key events, while Statement reads the plan itself, so a test can
// tell what an editor shows from what the document has kept.
class DrivingForce : public ScreenTest {
 protected:
  DrivingForce() {
    // Qt gives keyboard focus only within the active window; without this focusWidget would stay
    // null and typed keys would have no receiver.
    QApplication::setActiveWindow(&frame_);
    // Screens entered from the Go menu are expected to carry this date, so the addresses can be
    // compared with june15_. That member is declared last, but is initialised before this body
    // runs.
    doc_.dailyDate = june15_;
  }

  CDrivingForceToolbar& bar() { return Find<CDrivingForceToolbar>("bar1200"); }
  CDrivingForceBanner& banner() { return Find<CDrivingForceBanner>("banner1200"); }
  CDrivingForcePane& Pane(const char* name) { return Find<CDrivingForcePane>(name); }
  CStatementEdit& Editor(const char* pane) { return *Pane(pane).editor(); }
  // Takes a pointer to a Plan member and returns a copy of the stored text, whatever the editor
  // holds at that moment.
  std::string Statement(std::string Plan::*text) { return doc_.plan().*text; }

  // Pending events are handled after the click, so focus and layout changes that were posted are
  // done before a test looks at the result.
  void Tab(int command) {
    bar().StepButton(command)->click();
    QApplication::processEvents();
  }
  // The keys go to whatever has the focus, so a test must enter a screen or set the focus first.
  void Type(const QString& text) { TypeAtFocus(text); }
  // The screens of the section shown now, by object name.
  std::vector<std::string> ShownScreens() {
    std::vector<std::string> shown;
    for (const char* name : {"lifePlanScreen", "identityScreen", "visionAndPurposeScreen", "topTwelveGoalsScreen"}) {
      // isVisible also needs the parents to be shown, so the list is empty while the whole section
      // is hidden.
      if (Find<QWidget>(name).isVisible()) shown.push_back(name);
    }
    return shown;
  }
  std::vector<int> PressedTabs() {
    std::vector<int> pressed;
    for (const int tab : {1189, 1190, 1191, 1192}) {
      if (bar().StepButton(tab)->highlight()) pressed.push_back(tab);
    }
    return pressed;
  }
  std::vector<int> BannerPictures() {
    std::vector<int> shown;
    for (const int screen : {1201, 1202, 1203, 1204}) {
      // isVisibleTo leaves the banner's own state out of account, so the picture last chosen can
      // still be read while another group covers the section.
      if (banner().PictureFor(screen)->isVisibleTo(&banner())) shown.push_back(screen);
    }
    return shown;
  }

  const Time june15_ = MakeLocalTime(1999, 6, 15);
};

TEST_F(DrivingForce, TheGoMenuEntersTheLifePlanAndTheTabsSwapScreenTabAndPicture) {
  RunCommand(command::kGoDrivingForce);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kDrivingForce, screen::kLifePlan, june15_}));
  EXPECT_THAT(ShownScreens(), ElementsAre("lifePlanScreen"));
  EXPECT_THAT(PressedTabs(), ElementsAre(1189));
  EXPECT_THAT(BannerPictures(), ElementsAre(1201));
  EXPECT_EQ(Find<QWidget>("lifePlanScreen").geometry(), Find<QWidget>("content1200").rect().adjusted(3, 3, -3, -3));

  Tab(1190);
  EXPECT_EQ(view_.screen(), screen::kIdentity);
  // The focus is noted after the first click, because the second one on the same tab must leave it
  // exactly there.
  QWidget* const focus = QApplication::focusWidget();
  Tab(1190);
  EXPECT_EQ(view_.screen(), screen::kIdentity) << "the shown screen's tab does nothing";
  EXPECT_EQ(QApplication::focusWidget(), focus) << "not even take the focus";

  Tab(1192);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kDrivingForce, screen::kTopTwelveGoals, june15_}));
  EXPECT_THAT(ShownScreens(), ElementsAre("topTwelveGoalsScreen"));
  EXPECT_THAT(PressedTabs(), ElementsAre(1192));
  EXPECT_THAT(BannerPictures(), ElementsAre(1204));
  SaveScreenshot(frame_, "driving-force-top-goals");
}

TEST_F(DrivingForce, NoScreenOrAnotherGroupLeavesTheTabsAndThePictureAsTheyWere) {
  // The default screen names none of the four, so the section opens with no screen, no pressed tab
  // and no picture. Nothing was chosen before in this test, so "as they were" means empty here.
  GoTo(group::kDrivingForce, screen::kDefault, june15_);
  EXPECT_THAT(ShownScreens(), ElementsAre());
  EXPECT_THAT(PressedTabs(), ElementsAre());
  EXPECT_THAT(BannerPictures(), ElementsAre());

  GoTo(group::kDrivingForce, screen::kVisionAndPurpose, june15_);
  // Leaving for another group hides the content but does not reset the bars: tab 1191 and picture
  // 1203 still stand for the screen shown last.
  GoTo(group::kDaily, screen::kDailyCapture, june15_);
  EXPECT_FALSE(Find<QWidget>("content1200").isVisible());
  EXPECT_THAT(PressedTabs(), ElementsAre(1191));
  EXPECT_THAT(BannerPictures(), ElementsAre(1203));
}

TEST_F(DrivingForce, APlanWithoutAreasPrintsEachListsHeadingOnAPage) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  RunCommand(command::kGoDrivingForce);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  // With no areas there are no rows to print, yet each of the three lists still gives one page
  // with its heading, in the order personal, professional, company.
  ASSERT_EQ(pages.size(), 3u);
  const char* const headings[] = {"ZUVI PERSONAL MASTER", "ZUVI PROFESSIONAL MASTER", "ZUVI COMPANY MASTER"};
  for (std::size_t k = 0; k < pages.size(); ++k) EXPECT_NE(pages[k].find(headings[k]), std::string::npos) << k;
}

// A life plan of every kind of area: a personal area with two categories
// (one named in rich text) and one without, a professional area without
// categories, a company area with two.
class LifePlan : public DrivingForce {
 protected:
  // The order of creation fixes the row numbers used below: in the personal list Home is row 0 of
  // section 0, Health row 1 and Family row 2, while Hobbies is row 0 of section 1.
  LifePlan() {
    CAreaOfManagementList& areas = doc_.GetAreaList();
    CFulfillmentArea& home = *areas.NewPersonal();
    home.name = "Home";
    home.NewCategory(areas.NextFreeCategoryId()).name = "Health";
    home.NewCategory(areas.NextFreeCategoryId()).name = R"({\rtf1\ansi Family\par})";
    areas.NewPersonal()->name = "Hobbies";
    areas.NewProfessional()->name = "Consulting";
    CImprovementArea& company = *areas.NewCompany();
    company.name = "Corvans Ltd";
    company.NewCategory(areas.NextFreeCategoryId()).name = "Sales";
    company.NewCategory(areas.NextFreeCategoryId()).name = "Marketing";
  }
  CLifePlanScreen& screen() { return Find<CLifePlanScreen>("lifePlanScreen"); }
  // A pane's rows, section by section: "text" or "text (area)" for yellow rows.
  std::vector<std::string> Rows(CLifePlanPane& pane) {
    std::vector<std::string> rows;
    for (int s = 0; s < pane.GetSectionCount(); ++s) {
      for (int i = 0; i < pane.GetItemCount(s, 0); ++i) {
        std::string row = pane.GetItemText(s, 0, i, false).value_or("<none>").toStdString();
        // The yellow background is what sets an area's row apart from a category's, so it is
        // written into the line and compared along with the text.
        if (pane.GetItemBkColor(s, 0, i) == kPalettePaleYellow) row += " (area)";
        rows.push_back(row);
      }
    }
    return rows;
  }
  // Sends the mouse event to the centre of the cell in column 0, so the list must be on screen
  // when this is called. Handling the pending events lets a change of screen finish before the
  // caller looks.
  void DoubleClick(CLifePlanPane& pane, int s, int i) {
    CCellGrid& cells = *pane.GetGrid();
    SendMouse(cells, QEvent::MouseButtonDblClick, CellCentre(cells, s, 0, i));
    QApplication::processEvents();
  }
};

TEST_F(LifePlan, ThreeListsShowEveryAreaOverItsCategoriesPersonalFirst) {
  RunCommand(command::kGoDrivingForce);
  EXPECT_THAT(Rows(*screen().personalPane()), ElementsAre("Home (area)", "Health", "Family", "Hobbies (area)"));
  EXPECT_THAT(Rows(*screen().professionalPane()), ElementsAre("Consulting (area)"));
  EXPECT_THAT(Rows(*screen().companyPane()), ElementsAre("Corvans Ltd (area)", "Sales", "Marketing"));

  const int height = screen().height();
  // Each list gets a third of the height less 3 pixels, in whole numbers. At a height of 300 the
  // personal list is 97 high, the professional one starts at 97 and the company one at 197.
  EXPECT_EQ(screen().personalPane()->geometry(), QRect(0, 0, screen().width(), height / 3 - 3));
  EXPECT_EQ(screen().professionalPane()->y(), height - 2 * height / 3 - 3);
  EXPECT_EQ(screen().companyPane()->y(), height - height / 3 - 3);
  CCellGrid& cells = *screen().professionalPane()->GetGrid();
  EXPECT_GE(cells.GetCellRect(0, 0, 0).Height(), 2 * screen().professionalPane()->GetLinesHeight(0, 0, 1))
      << "an area row is at least two lines high";

  // The category is added behind the shown list's back. Only leaving the section and entering it
  // again is relied on to bring it into view.
  doc_.GetAreaList().GetProfessionalAt(0)->NewCategory(doc_.GetAreaList().NextFreeCategoryId()).name = "Clients";
  GoTo(group::kDaily, screen::kDailyCapture, june15_);
  RunCommand(command::kGoDrivingForce);
  EXPECT_THAT(Rows(*screen().professionalPane()), ElementsAre("Consulting (area)", "Clients"))
      << "what the ZUVI screens add shows on the next entry";
  SaveScreenshot(frame_, "driving-force-life-plan");
}

TEST_F(LifePlan, ADoubleClickOnACategoryOpensItsZuviScreenOnIt) {
  RunCommand(command::kGoDrivingForce);
  CAreaOfManagementList& areas = doc_.GetAreaList();
  // Row 2 is Family, the second category, so the choice must hold the id of GetAt(1).
  DoubleClick(*screen().personalPane(), 0, 2);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kZuvi, screen::kZuviPersonal, june15_}));
  const CFulfillmentArea& home = *areas.GetPersonalAt(0);
  EXPECT_EQ(areas.GetCurrentPersonalId(), home.id);
  EXPECT_EQ(view_.zuviChoice().Of(kPersonalArea).areaId, home.id);
  EXPECT_EQ(view_.zuviChoice().Of(kPersonalArea).categoryId, home.GetAt(1)->id);
  // Still -1, no current area: a click in the personal list says nothing about the other two
  // kinds.
  EXPECT_EQ(areas.GetCurrentCompanyId(), -1);
  EXPECT_EQ(areas.GetCurrentProfessionalId(), -1);

  RunCommand(command::kGoDrivingForce);
  // Row 0 is the area itself. It becomes current and is noted in the ZUVI choice, but with
  // category -1 and no change of screen.
  DoubleClick(*screen().companyPane(), 0, 0);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kDrivingForce, screen::kLifePlan, june15_}))
      << "an area's row opens no screen";
  EXPECT_EQ(areas.GetCurrentCompanyId(), areas.GetCompanyAt(0)->id);
  EXPECT_EQ(view_.zuviChoice().Of(kCompanyArea).areaId, areas.GetCompanyAt(0)->id);
  EXPECT_EQ(view_.zuviChoice().Of(kCompanyArea).categoryId, -1);
}

class Statements : public DrivingForce {
 protected:
  ScriptedClipboard clipboard_;
  // Declared after the clipboard it refers to, so it is built later and destroyed earlier, and
  // does not outlive it.
  ScopedScreenService<Clipboard> clipboardScope_{clipboard_};
};

TEST_F(Statements, EnteringAScreenShowsThePlansTextsWithTheFocusInTheLowerOne) {
  doc_.plan().identity = R"({\rtf1\ansi A builder\par})";
  doc_.plan().codeOfConduct = "Keep my word";
  GoTo(group::kDrivingForce, screen::kIdentity, june15_);
  EXPECT_EQ(Editor("myIdentityPane").toPlainText(), "A builder") << "rich text shows as its plain text";
  EXPECT_EQ(Editor("myConductPane").toPlainText(), "Keep my word");
  EXPECT_EQ(QApplication::focusWidget(), &Editor("myConductPane"));
  EXPECT_EQ(Statement(&Plan::identity), "A builder") << "handed back as plain text";

  doc_.plan().goalsWhy = "Because";
  GoTo(group::kDrivingForce, screen::kTopTwelveGoals, june15_);
  EXPECT_EQ(Editor("goalsWhyPane").toPlainText(), "Because");
  EXPECT_EQ(QApplication::focusWidget(), &Editor("goalsWhyPane"));
}

TEST_F(Statements, TheIdentityIsKeptAtEveryKeyTheOthersWhenTheUserMovesOn) {
  GoTo(group::kDrivingForce, screen::kIdentity, june15_);
  // Entering the screen puts the focus in the conduct editor, the lower one, so the identity
  // editor must be given it before typing.
  Editor("myIdentityPane").setFocus();
  Type("Kin");
  EXPECT_EQ(Statement(&Plan::identity), "Kin");
  Type("d");
  EXPECT_EQ(Statement(&Plan::identity), "Kind");

  struct Leaving {
    const char* name;
    std::function<void()> leave;
  };
  // Different ways of leaving the conduct editor. Each has to hand the typed text over by itself,
  // since nothing else in the loop commits it.
  const Leaving ways[] = {
      {"a tab", [this] { Tab(1191); }},
      {"the Go menu", [this] { RunCommand(command::kGoDrivingForce); }},
      {"Print Screen", [this] { PrintToPdf(command::kPrintScreen); }},
      {"another group", [this] { RunCommand(command::kGoDailyCapture); }},
  };
  int n = 0;
  for (const Leaving& way : ways) {
    SCOPED_TRACE(way.name);
    // Every pass starts from the identity screen again, because the way before may have left it;
    // entering also puts the focus back in the conduct editor.
    GoTo(group::kDrivingForce, screen::kIdentity, june15_);
    // Cleared after the screen is entered and before typing, so a modified flag at the end comes
    // from this pass's text and not from an earlier one.
    doc_.SetModifiedFlag(false);
    const std::string typed = "Rule " + std::to_string(++n);
    // Selecting everything makes the new text replace the old. Otherwise the second pass would
    // hold "Rule 1" and "Rule 2" run together and the comparison would fail.
    Editor("myConductPane").selectAll();
    Type(QString::fromStdString(typed));
    EXPECT_NE(Statement(&Plan::codeOfConduct), typed) << "not kept while typing";
    way.leave();
    EXPECT_EQ(Statement(&Plan::codeOfConduct), typed);
    EXPECT_TRUE(doc_.IsModified());
  }
}

TEST_F(Statements, EachPaneKeepsItsOwnText) {
  // Pairs each editor with the plan member it must write to; two panes that shared a member by
  // mistake would show up here.
  const struct {
    int screen;
    const char* pane;
    std::string Plan::*text;
  } panes[] = {{screen::kIdentity, "myIdentityPane", &Plan::identity},
               {screen::kIdentity, "myConductPane", &Plan::codeOfConduct},
               {screen::kVisionAndPurpose, "myVisionPane", &Plan::vision},
               {screen::kVisionAndPurpose, "myPurposePane", &Plan::purpose},
               {screen::kTopTwelveGoals, "goalsWhyPane", &Plan::goalsWhy}};
  for (const auto& pane : panes) {
    SCOPED_TRACE(pane.pane);
    GoTo(group::kDrivingForce, pane.screen, june15_);
    Editor(pane.pane).setFocus();
    // The pane's own name serves as its text, so every member gets a different value and a mix-up
    // cannot pass unnoticed.
    Type(QString::fromLatin1(pane.pane));
    // Moving on hands over the texts that are not stored at each key; the identity is already in
    // the plan by then.
    RunCommand(command::kGoDrivingForce);
    EXPECT_EQ(Statement(pane.text), pane.pane);
  }
}

TEST_F(Statements, ASaveWhileTypingKeepsWhatIsTyped) {
  GoTo(group::kDrivingForce, screen::kVisionAndPurpose, june15_);
  // The focus is in the purpose editor on entry, and the text is not committed by leaving the
  // screen. The save itself must fetch it.
  Type("To serve");
  const std::string path = folder_.Path("plan.kvx");
  ASSERT_TRUE(doc_.OnSaveDocument(path));
  EXPECT_EQ(QApplication::focusWidget(), &Editor("myPurposePane")) << "the focus stays where it was";
  // A second document reads the file back, so the check rests on what was written to disk and not
  // on the first document's memory.
  CVELMDoc saved{ui_, profile_};
  ASSERT_TRUE(saved.OnOpenDocument(path));
  EXPECT_EQ(saved.plan().purpose, "To serve");
}

TEST_F(Statements, ThePopUpGreysWhatCannotBeDone) {
  GoTo(group::kDrivingForce, screen::kVisionAndPurpose, june15_);
  CStatementEdit& editor = Editor("myPurposePane");
  // Returns the menu as it stood when it opened, before the scripted choice took effect. The
  // outcome of one choice is therefore seen in the lines of the next call: after "&Paste" the
  // following menu has "&Undo" without the ~ that marks a greyed entry. The default choice 0 picks
  // nothing.
  const auto rightClick = [&](ScriptedMenus::Choice choice = 0) {
    menus_.Choose(std::move(choice));
    const QPoint at(20, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor.viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor.viewport(), &event);
    return MenuLines(menus_.last().items);
  };
  // An empty editor and a clipboard without text leave nothing to do, not even selecting all.
  EXPECT_THAT(rightClick(), ElementsAre("&Undo~", "-", "Cu&t~", "&Copy~", "&Paste~", "&Delete~", "-", "Select &All~"));

  clipboard_.text = "To serve";
  EXPECT_THAT(rightClick("&Paste"), ElementsAre("&Undo~", "-", "Cu&t~", "&Copy~", "&Paste", "&Delete~", "-", "Select &All~"));
  EXPECT_EQ(editor.toPlainText(), "To serve");
  // Text is present but nothing is selected, so Cut, Copy and Delete are still grey. They open up
  // in the next menu, after this choice has selected the whole text.
  EXPECT_THAT(rightClick("Select &All"), ElementsAre("&Undo", "-", "Cu&t~", "&Copy~", "&Paste", "&Delete~", "-", "Select &All"));
  EXPECT_EQ(editor.textCursor().selectedText(), "To serve");
  EXPECT_THAT(rightClick("Cu&t"), ElementsAre("&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"));
  EXPECT_EQ(editor.toPlainText(), "");
  EXPECT_EQ(clipboard_.text, "To serve");
  rightClick("&Undo");
  EXPECT_EQ(editor.toPlainText(), "To serve");
  // Reset means that the clipboard has no text at all. Paste is entry 4, as the separator at index
  // 1 counts too.
  clipboard_.text.reset();
  EXPECT_EQ(rightClick()[4], "&Paste~") << "a clipboard without text";

  // The same request with the keyboard as its reason; only that differs in the menu's entries,
  // which then end with a separator.
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), editor.viewport()->mapToGlobal(QPoint(5, 5)));
  menus_.Choose(0);
  QApplication::sendEvent(editor.viewport(), &key);
  EXPECT_EQ(MenuLines(menus_.last().items).back(), "-") << "asked from the keyboard, a separator closes the entries";

  // The purpose is stored on leaving, so this step is needed before the plan can show the text
  // that Undo brought back.
  RunCommand(command::kGoDrivingForce);
  EXPECT_EQ(Statement(&Plan::purpose), "To serve");
}

TEST_F(Statements, ALongStatementPrintsEveryWordOnceAcrossItsPages) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  std::string vision;
  // Every word is unique, so a lost or repeated one can be named. A line break after each 300th
  // word gives eight long paragraphs and a rest, which must wrap on their own and run across page
  // ends.
  for (int n = 1; n <= 2500; ++n) vision += "w" + std::to_string(n) + (n % 300 == 0 ? "\r\n" : " ");
  doc_.plan().vision = vision;
  GoTo(group::kDrivingForce, screen::kVisionAndPurpose, june15_);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_GE(pages.size(), 3u) << "the vision fills pages of its own before the purpose's";
  std::map<std::string, int> printed;
  // Stops one short of the end, because the last page belongs to the purpose. Whole words are
  // counted, so w1 is not mistaken for a part of w10.
  for (std::size_t k = 0; k + 1 < pages.size(); ++k) {
    std::istringstream words(pages[k]);
    for (std::string word; words >> word;) ++printed[word];
  }
  // A word that was not printed is created in the map with a count of 0, so omissions fail here as
  // well as repeats.
  for (int n = 1; n <= 2500; ++n) EXPECT_EQ(printed["w" + std::to_string(n)], 1) << "w" << n;
}

// Works on the goals grid, where column 0 holds the numbers and column 1 the texts.
class TopGoalsScreen : public DrivingForce {
 protected:
  CTopGoalsPane& goals() { return Find<CTopGoalsPane>("topGoalsPane"); }
  CCellGrid& cells() { return *goals().GetGrid(); }
  std::string Goal(int row) { return goals().GetItemText(0, 1, row, false).value_or(QString()).toStdString(); }
  // Goes the way a user does: a click opens the cell's editor, its text is replaced and EndEdit
  // commits it. The function returns void because ASSERT_NE leaves it with a plain return when no
  // editor has opened.
  void TypeGoal(int row, const QString& text) {
    Click(cells(), 0, 1, row);
    ASSERT_NE(cells().openEditor(), nullptr) << "row " << row;
    cells().openEditor()->setPlainText(text);
    cells().EndEdit();
  }
};

TEST_F(TopGoalsScreen, GoalsAreAddedReplacedAndClearedUpToTwelveAndBack) {
  GoTo(group::kDrivingForce, screen::kTopTwelveGoals, june15_);
  // Without goals there is still one row, already numbered 1, that takes the first entry.
  EXPECT_EQ(goals().GetItemCount(0, 0), 1);
  EXPECT_EQ(goals().GetItemText(0, 0, 0, false), "1");
  // Row n - 1 is the blank row after n - 1 goals, so each commit adds one. The twelfth fills the
  // last row and no blank one follows.
  for (int n = 1; n <= 12; ++n) TypeGoal(n - 1, QStringLiteral("Goal %1").arg(n));
  EXPECT_EQ(doc_.GetTopGoalCount(), 12);
  EXPECT_EQ(goals().GetItemCount(0, 1), 12) << "no row for a thirteenth";

  // The id is kept to show that new text changes the goal in place and does not put another goal
  // in its position.
  const std::int32_t third = doc_.GetTopGoal(2)->id;
  TypeGoal(2, "Write a book");
  EXPECT_EQ(doc_.GetTopGoal(2)->id, third);
  EXPECT_EQ(Goal(2), "Write a book");

  // Empty text removes the fifth goal. Goal 6 moves up from row 5 to row 4, eleven goals remain,
  // and the blank row returns as row 11 with the number 12.
  TypeGoal(4, "");
  EXPECT_EQ(doc_.GetTopGoalCount(), 11);
  EXPECT_EQ(Goal(4), "Goal 6");
  EXPECT_EQ(goals().GetItemCount(0, 1), 12);
  EXPECT_EQ(Goal(11), "");
  EXPECT_EQ(goals().GetItemText(0, 0, 11, false), "12");

  Click(cells(), 0, 0, 3);
  EXPECT_EQ(cells().openEditor(), nullptr) << "the numbers are not edited";
  // Number and text sit in separate columns but form one line, so both cells must have the same
  // height.
  EXPECT_EQ(cells().GetCellRect(0, 0, 3).Height(), cells().GetCellRect(0, 1, 3).Height());
  SaveScreenshot(frame_, "driving-force-top-goals-filled");
}

// Printed with lines of known height: a printed grid line is 131 units.
class DrivingForcePrinting : public LifePlan {
 protected:
  DrivingForcePrinting() { SetPaperFormat({}); }
  FixedMeasurer fixed_;
  // Holds a reference to the measurer declared above it, so the order of the two members must
  // stay: the scope ends before the measurer is destroyed.
  ScopedTextMeasurer measurer_{fixed_};
};

TEST_F(DrivingForcePrinting, TheLifePlanPrintsEachListOnPagesOfItsOwn) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CFulfillmentArea& home = *doc_.GetAreaList().GetPersonalAt(0);
  // With Home, its first two categories and Hobbies the personal list comes to 134 rows. They take
  // three pages, and the two short lists add one each, which gives the five expected below.
  for (int n = 1; n <= 130; ++n) home.NewCategory(doc_.GetAreaList().NextFreeCategoryId()).name = "Category " + std::to_string(n);
  RunCommand(command::kGoDrivingForce);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 5u);
  const char* const titles[] = {"LIFE PLAN PERSONAL", "LIFE PLAN PERSONAL", "LIFE PLAN PERSONAL",
                                "LIFE PLAN PROFESSIONAL", "LIFE PLAN COMPANY"};
  for (std::size_t k = 0; k < pages.size(); ++k) {
    EXPECT_NE(pages[k].find(titles[k]), std::string::npos) << "page " << k + 1;
  }
  EXPECT_NE(pages[0].find("ZUVI PERSONAL MASTER CATEGORIES OF IMPROVEMENT"), std::string::npos);
  EXPECT_NE(pages[3].find("Consulting"), std::string::npos);
  EXPECT_NE(pages[4].find("Marketing"), std::string::npos);
  // The command to print a section has nothing to act on here; only printing the whole screen is
  // offered.
  EXPECT_FALSE(frame_.StateOf(command::kPrintSection).enabled);
}

TEST_F(DrivingForcePrinting, StatementsPrintEveryCharacterOnceOnTheirOwnPages) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  std::string identity;
  // The ampersand is there on purpose: drawn as a label it could be taken for a shortcut mark and
  // vanish, so the text has to be printed literally.
  for (int n = 1; n <= 100; ++n) identity += "Rule" + std::to_string(n) + " & more\r\n";
  doc_.plan().identity = identity;
  doc_.plan().codeOfConduct = "Fair & square";
  GoTo(group::kDrivingForce, screen::kIdentity, june15_);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 3u) << "82 lines a page: two pages of identity, one of conduct";
  EXPECT_NE(pages[0].find("DRIVING FORCE - MY IDENTITY"), std::string::npos);
  EXPECT_NE(pages[0].find("MY IDENTITY"), std::string::npos);
  EXPECT_NE(pages[2].find("DRIVING FORCE - CODE OF CONDUCT"), std::string::npos);
  EXPECT_NE(pages[2].find("Fair & square"), std::string::npos);
  for (int n = 1; n <= 100; ++n) {
    const std::string line = "Rule" + std::to_string(n) + " & more";
    const int page = n <= 82 ? 0 : 1;
    EXPECT_NE(pages[page].find(line), std::string::npos) << line;
    EXPECT_EQ(pages[1 - page].find(line + "\n"), std::string::npos) << line << " printed twice";
  }
}

// The print dialog answered with a range of pages.
class PageRangeDialogs : public PdfPrintDialogs {
 public:
  PageRangeDialogs(int from, int to) : from_(from), to_(to) {}
  // Stands in for a user who picks pages and confirms; true lets the printing go ahead. The range
  // stays set on the printer afterwards, so a test must put it back to all pages.
  bool ChoosePrinter(QPrinter& printer) override {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(from_, to_);
    return true;
  }

 private:
  int from_, to_;
};

TEST_F(DrivingForcePrinting, APageRangeFromALaterPagePrintsThatPagesOwnText) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  std::string identity;
  for (int n = 1; n <= 100; ++n) identity += "Rule" + std::to_string(n) + "\r\n";
  doc_.plan().identity = identity;
  GoTo(group::kDrivingForce, screen::kIdentity, june15_);
  // Pages count from 1, so this asks for the second page alone. The object is local and the frame
  // is given a pointer to it, so the fixture's own dialogs must be restored before the test ends.
  PageRangeDialogs secondPage(2, 2);
  frame_.SetPrintDialogs(&secondPage);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  frame_.SetPrintDialogs(&printDialogs_);
  frame_.printer().setPrintRange(QPrinter::AllPages);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("Rule83\n"), std::string::npos);
  EXPECT_NE(pages[0].find("Rule100\n"), std::string::npos);
  EXPECT_EQ(pages[0].find("Rule82\n"), std::string::npos);
}

TEST_F(DrivingForcePrinting, ATopGoalsPrintGivesTheGoalsThenTheirReason) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  doc_.AddTopGoal()->text = "Run a marathon";
  doc_.plan().goalsWhy = "Health";
  GoTo(group::kDrivingForce, screen::kTopTwelveGoals, june15_);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  // The goals and the reason come from two panes and get a page each, in that order, although both
  // would fit on one.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[0].find("DRIVING FORCE - TOP 12 GOALS"), std::string::npos);
  EXPECT_NE(pages[0].find("Run a marathon"), std::string::npos);
  EXPECT_NE(pages[1].find("TOP 12 GOALS WHY?"), std::string::npos);
  EXPECT_NE(pages[1].find("WHY WILL I ACHIEVE THESE GOALS?"), std::string::npos);
  EXPECT_NE(pages[1].find("Health"), std::string::npos);
}

}  // namespace
}  // namespace velm::test
