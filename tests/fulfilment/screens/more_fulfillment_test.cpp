// The More Fulfillment section as a user drives it: the Go menu and the
// tabs, the master category chooser, every box of both pages typed into,
// and the printed pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <algorithm>

#include "framework/cell_grid.h"
#include "framework/picture_button.h"
#include "framework/statement_edit.h"
#include "framework/velm_data_edit.h"
#include "fulfilment/screens/fulfillment_bars.h"
#include "fulfilment/screens/fulfillment_panes.h"
#include "fulfilment/screens/master_category_button.h"
#include "tests/support/grid_input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using testing::ElementsAre;

// At 61 characters the name is longer than both cuts the tests look for. The chooser's menu lists
// the first 40, which end in the space after "enjoy", and the printed header has the first 20,
// which end in the space after "and".
const std::string kLongName = "Health, fitness and the energy to enjoy every day of the year";

// A plan with areas of every kind: a professional area with one category
// and its role text, a company area without categories, a personal area with
// a category of two roles and one with a 60-character name.
class MoreFulfillment : public ScreenTest {
 protected:
  // The window is made active because Qt gives a focus widget only within the active window, and
  // several tests read or set the focus. june15_ can be used here although it is declared last,
  // since members are initialised before the constructor's body runs.
  MoreFulfillment() {
    QApplication::setActiveWindow(&frame_);
    doc_.dailyDate = june15_;
    CAreaOfManagementList& areas = doc_.GetAreaList();
    CImprovementArea& work = *areas.NewProfessional();
    work.name = "Consulting";
    CImprovementCategory& clients = work.NewCategory(areas.NextFreeCategoryId());
    clients.name = "Clients";
    clients.owner = "Account manager";
    clients.vision = "Clients who come back";
    areas.NewCompany()->name = "Corvans Ltd";
    CFulfillmentArea& home = *areas.NewPersonal();
    home.name = "Home";
    CFulfillmentCategory& family = home.NewCategory(areas.NextFreeCategoryId());
    family.name = "Family";
    family.NewRole().name = "A";
    family.NewRole().name = "B";
    home.NewCategory(areas.NextFreeCategoryId()).name = kLongName;
  }

  CFulfillmentToolbar& bar() { return Find<CFulfillmentToolbar>("bar8"); }
  CFulfillmentBanner& banner() { return Find<CFulfillmentBanner>("banner8"); }
  CMasterCategoryButton& chooser() { return *banner().chooser(); }
  CStatementEdit& Editor(const char* pane) { return *Find<CCategoryTextPane>(pane).editor(); }
  CCategoryListPane& List(const char* pane) { return Find<CCategoryListPane>(pane); }
  // Looks the category up by position on each call, so it follows the document as it is now. It
  // holds only while the first personal area still has this category in front; after RemoveAll
  // there is nothing to look up.
  CFulfillmentCategory& Family() { return *doc_.GetAreaList().GetPersonalAt(0)->GetAt(0); }
  CImprovementCategory& Clients() { return *doc_.GetAreaList().GetProfessionalAt(0)->GetAt(0); }

  // Takes the command number of the tab: 1187 leads to page 801 and 1188 to page 802. The events
  // are processed before it returns, so a test can check the page at once.
  void Tab(int command) {
    bar().StepButton(command)->click();
    QApplication::processEvents();
  }
  // Drops the chooser's menu and picks the entry with the text.
  void Choose(const std::string& entry) {
    // The pick is set before the menu drops, for menus_ stands in for the user and has to know the
    // answer by then. It also records the lines offered, which tests read through menus_.last().
    menus_.Choose(entry);
    chooser().DropMenu();
    QApplication::processEvents();
  }
  void Type(QWidget& widget, const QString& text) {
    for (const QChar character : text) {
      // The key code is 0 because the character travels in the event's text. The event goes
      // straight to the widget, whether or not it has the focus.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
      QApplication::sendEvent(&widget, &press);
    }
  }
  // Clicks a row of a list and types over its text; Tab ends the edit.
  void TypeRow(const char* pane, int row, const QString& text) {
    CCellGrid& cells = *List(pane).GetGrid();
    Click(cells, 0, 0, row);
    CVELMDataEdit* editor = cells.openEditor();
    // A failed ASSERT leaves only this helper, so the calling test goes on with the failure
    // recorded and its later checks may fail as well.
    ASSERT_NE(editor, nullptr) << pane << " row " << row;
    // Selecting everything and pressing Delete empties the editor before typing. With an empty
    // text nothing more is typed, and the edit ends on an empty row, which is how the tests clear
    // an entry.
    editor->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(editor, &erase);
    Type(*editor, text);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    QApplication::processEvents();
  }
  std::vector<std::string> Rows(const char* pane) {
    CCategoryListPane& list = List(pane);
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(0, 0); ++i) {
      rows.push_back(list.GetItemText(0, 0, i, false).value_or("<none>").toStdString());
    }
    return rows;
  }
  std::string ActionText(std::int32_t id) {
    const CAction* action = doc_.GetActionStore().FindById(id);
    return action ? action->text : "<gone>";
  }
  // Goal lists hold action ids, not texts. A test keeps the id from here and passes it to
  // ActionText to see whether the action still exists once its row is gone.
  static std::int32_t Goal(const CMasterCategory& category, GoalList list, int i) {
    return category.goalLists[static_cast<std::size_t>(list)].at(i);
  }

  const Time june15_ = MakeLocalTime(1999, 6, 15);
};

TEST_F(MoreFulfillment, TheGoMenuEntersPage801AndTheTabsSwitchPagesOnlyWithinTheSection) {
  RunCommand(command::kGoMoreFulfillment);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{8, 801, june15_}));
  EXPECT_TRUE(Find<QWidget>("visionForSuccessScreen").isVisible());
  EXPECT_FALSE(Find<QWidget>("quarterlyGoalsScreen").isVisible());
  EXPECT_TRUE(bar().StepButton(command::kVisionForSuccessTab)->highlight());
  EXPECT_TRUE(banner().PictureFor(801)->isVisible());
  EXPECT_EQ(chooser().geometry(), QRect(11, 24, 292, 25));
  // The page fills the content area except for a margin of 3 pixels on each side.
  EXPECT_EQ(Find<QWidget>("visionForSuccessScreen").geometry(), Find<QWidget>("content8").rect().adjusted(3, 3, -3, -3));

  Tab(1188);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{8, 802, june15_}));
  EXPECT_TRUE(Find<QWidget>("quarterlyGoalsScreen").isVisible());
  EXPECT_FALSE(Find<QWidget>("visionForSuccessScreen").isVisible());
  EXPECT_THAT((std::vector<bool>{bar().StepButton(command::kVisionForSuccessTab)->highlight(),
                                 bar().StepButton(command::kQuarterlyGoalsTab)->highlight()}),
              ElementsAre(false, true));
  // isVisibleTo asks whether the picture would show if the banner did, so the answer comes from
  // the picture's own state and not from a hidden parent.
  EXPECT_FALSE(banner().PictureFor(801)->isVisibleTo(&banner()));
  EXPECT_TRUE(banner().PictureFor(802)->isVisible());
  // The focus serves as the trace of a page being entered again. The address would be the same
  // either way, so comparing it could not tell a click that does nothing from one that reloads the
  // page.
  QWidget* const focus = QApplication::focusWidget();
  Tab(1188);
  EXPECT_EQ(QApplication::focusWidget(), focus) << "the shown page's tab does nothing";

  GoTo(group::kDaily, screen::kDailyCapture, june15_);
  Tab(1187);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{1, 101, june15_})) << "a tab goes nowhere outside its section";
}

TEST_F(MoreFulfillment, TheChooserListsEveryCategoryByAreaAndShowsTheChosenOne) {
  RunCommand(command::kGoMoreFulfillment);
  EXPECT_EQ(chooser().text(), "<Select ZUVI Master Category>");
  Choose("");
  // Areas stand at the left and their categories follow with two spaces in front, in the order
  // professional, then personal. The long name is cut to 40 characters here, yet the chooser shows
  // it in full once it is picked.
  EXPECT_THAT(MenuLines(menus_.last().items),
              ElementsAre("Consulting", "  Clients", "Home", "  Family", "  " + kLongName.substr(0, 40)))
      << "the company area without categories is not listed";

  Tab(1188);
  Choose(kLongName.substr(0, 40));
  EXPECT_EQ(view_.Shown(), (ScreenAddress{8, 802, june15_})) << "the page shown stays";
  EXPECT_EQ(chooser().text().toStdString(), kLongName);

  Choose("Clients");
  EXPECT_EQ(chooser().text(), "Clients");
  // The name is changed in the document alone, without telling the chooser. Going to the page
  // again is what makes the chooser read the name anew.
  Clients().name = "Key clients";
  GoTo(group::kFulfillment, screen::kVisionForSuccess, june15_);
  EXPECT_EQ(chooser().text(), "Key clients") << "a category renamed elsewhere shows its new name";
}

TEST_F(MoreFulfillment, APlanWithoutAreasSaysSoAndItsMenuIsEmpty) {
  doc_.GetAreaList().RemoveAll();
  RunCommand(command::kGoMoreFulfillment);
  EXPECT_EQ(chooser().text(), "<No ZUVI Master Categories>");
  Choose("");
  EXPECT_TRUE(menus_.last().items.empty());
}

TEST_F(MoreFulfillment, WithoutACategoryTheBoxesAreEmptyAndTakeNothing) {
  RunCommand(command::kGoMoreFulfillment);
  for (const char* pane : {"ultimateVisionPane", "ultimatePurposePane", "thrivePane"}) {
    EXPECT_FALSE(Editor(pane).isEnabled()) << pane;
  }
  for (const char* pane : {"fulfillmentRolesPane", "resourcesPane", "oneYearPane"}) EXPECT_THAT(Rows(pane), ElementsAre()) << pane;
  Tab(1188);
  EXPECT_THAT(Rows("q3GoalsPane"), ElementsAre());

  Tab(1187);
  Choose("Clients");
  EXPECT_TRUE(Editor("ultimateVisionPane").isEnabled());
  EXPECT_EQ(Editor("ultimateVisionPane").toPlainText(), "Clients who come back");
  EXPECT_EQ(QApplication::focusWidget(), &Editor("thrivePane")) << "the last text box takes the focus";

  // Another plan opened, as File > Open does it: nothing of the plan before
  // shows or is kept.
  const std::string path = folder_.Path("other.kvx");
  // The saved file holds the same plan, Clients included. Empty boxes after opening it therefore
  // show that the choice itself was dropped, not merely that its category could not be found.
  ASSERT_TRUE(doc_.OnSaveDocument(path));
  doc_.SetModifiedFlag(false);
  GoTo(group::kHome, 0, june15_);
  ASSERT_TRUE(doc_.OpenFile(path));
  RunCommand(command::kGoMoreFulfillment);
  EXPECT_EQ(chooser().text(), "<Select ZUVI Master Category>");
  EXPECT_FALSE(Editor("ultimateVisionPane").isEnabled());
  EXPECT_EQ(Editor("ultimateVisionPane").toPlainText(), "") << "never the text of the category shown before";
  EXPECT_THAT(Rows("fulfillmentRolesPane"), ElementsAre());
}

TEST_F(MoreFulfillment, ACategoryDeletedElsewhereShowsNoRowsRatherThanDroppingWhatIsTyped) {
  RunCommand(command::kGoMoreFulfillment);
  Choose("Family");
  // Two roles and the spare row make three rows.
  EXPECT_THAT(Rows("fulfillmentRolesPane"), ElementsAre("A", "B", "<none>"));
  PlanLinks links = doc_.GetAreaLinks();
  doc_.GetAreaList().DeleteCategory(links, doc_.GetAreaList().GetPersonalAt(0)->id, 0);
  // The section is already showing this page, but unlike a click on its tab, going to it again
  // reads the plan afresh and finds the chosen category gone.
  GoTo(group::kFulfillment, screen::kVisionForSuccess, june15_);
  EXPECT_THAT(Rows("fulfillmentRolesPane"), ElementsAre());
  EXPECT_FALSE(Editor("thrivePane").isEnabled());
  EXPECT_EQ(Editor("thrivePane").toPlainText(), "");
  // The chooser asks for a choice rather than reporting no categories, because the plan still has
  // others to offer.
  EXPECT_EQ(chooser().text(), "<Select ZUVI Master Category>");
}

TEST_F(MoreFulfillment, ThePersonalCategorysTextsAndRolesAreTypedIn) {
  RunCommand(command::kGoMoreFulfillment);
  Choose("Family");
  // Each box gets its own pane's name as its text. The three texts differ, so a box that wrote to
  // another box's field would be caught by the comparison after the page is left.
  const struct {
    const char* pane;
    std::string CMasterCategory::*text;
  } texts[] = {{"ultimateVisionPane", &CMasterCategory::vision},
               {"ultimatePurposePane", &CMasterCategory::purpose},
               {"thrivePane", &CMasterCategory::thriveText}};
  for (const auto& box : texts) {
    Editor(box.pane).setFocus();
    Type(Editor(box.pane), QString::fromLatin1(box.pane));
  }
  Tab(1188);
  for (const auto& box : texts) EXPECT_EQ(Family().*box.text, box.pane);

  Tab(1187);
  const CCellGrid& roles = *List("fulfillmentRolesPane").GetGrid();
  EXPECT_GE(roles.GetCellRect(0, 0, 2).Height(), 2 * List("fulfillmentRolesPane").GetLinesHeight(0, 0, 1))
      << "the empty row is two lines high";
  // The rows are edited from the bottom up so that the row numbers stay valid. "Parent" fills the
  // spare row 2 and becomes a third role, "Partner" replaces "B" in row 1, and clearing row 0
  // removes "A", which leaves the two roles numbered 1 and 2.
  TypeRow("fulfillmentRolesPane", 2, "Parent");
  TypeRow("fulfillmentRolesPane", 1, "Partner");
  TypeRow("fulfillmentRolesPane", 0, "");
  EXPECT_THAT(Rows("fulfillmentRolesPane"), ElementsAre("Partner", "Parent", "<none>"));
  ASSERT_EQ(Family().GetRoleCount(), 2);
  EXPECT_EQ(Family().GetRole(0)->number, 1);
  EXPECT_EQ(Family().GetRole(1)->number, 2) << "the roles after a removed one move up";
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(MoreFulfillment, AProfessionalRoleTextIsReplacedAndCleared) {
  RunCommand(command::kGoMoreFulfillment);
  Choose("Clients");
  EXPECT_THAT(Rows("fulfillmentRolesPane"), ElementsAre("Account manager"));
  TypeRow("fulfillmentRolesPane", 0, "Partner in charge");
  EXPECT_EQ(Clients().owner, "Partner in charge");
  // A professional category has one role text and no spare row. Clearing it therefore leaves a
  // single row with an empty text, where a personal role would disappear from the list.
  TypeRow("fulfillmentRolesPane", 0, "");
  EXPECT_EQ(Clients().owner, "");
  EXPECT_THAT(Rows("fulfillmentRolesPane"), ElementsAre(""));
}

TEST_F(MoreFulfillment, ResourcesAndGoalsAreNewActionsAndOutliveTheirRows) {
  RunCommand(command::kGoMoreFulfillment);
  Choose("Clients");
  TypeRow("resourcesPane", 0, "A good accountant");
  // Row 1 exists only because filling row 0 brought a new spare row below it, so entries have to
  // be typed from the top down.
  TypeRow("resourcesPane", 1, "The CRM");
  TypeRow("oneYearPane", 0, "Ten retainers");
  EXPECT_THAT(Rows("resourcesPane"), ElementsAre("A good accountant", "The CRM", "<none>"));
  EXPECT_THAT(Rows("oneYearPane"), ElementsAre("Ten retainers", "<none>"));
  // The id is taken before the row is cleared; afterwards index 0 of the list belongs to "The
  // CRM".
  const std::int32_t accountant = Goal(Clients(), GoalList::Resources, 0);
  EXPECT_EQ(ActionText(accountant), "A good accountant");
  TypeRow("resourcesPane", 0, "");
  EXPECT_THAT(Rows("resourcesPane"), ElementsAre("The CRM", "<none>"));
  EXPECT_EQ(ActionText(accountant), "A good accountant") << "the action stays in the plan";

  Tab(1188);
  TypeRow("q3GoalsPane", 0, "Raise the rates");
  TypeRow("q1GoalsPane", 0, "Call every client");
  EXPECT_THAT(Rows("q3GoalsPane"), ElementsAre("Raise the rates", "<none>"));
  // Goals were typed for the third and first quarters only, so lone spare rows here show that each
  // pane writes to its own list.
  EXPECT_THAT(Rows("q2GoalsPane"), ElementsAre("<none>"));
  EXPECT_THAT(Rows("q4GoalsPane"), ElementsAre("<none>"));
  const std::int32_t rates = Goal(Clients(), GoalList::Q3, 0);
  TypeRow("q3GoalsPane", 0, "");
  EXPECT_THAT(Rows("q3GoalsPane"), ElementsAre("<none>"));
  EXPECT_EQ(ActionText(rates), "Raise the rates");
  EXPECT_EQ(Clients().GetGoalCount(GoalList::Q1), 1);
}

TEST_F(MoreFulfillment, TheVisionPrintsItsHeadingsUnderTheCategorysNameWithoutAFooter) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  RunCommand(command::kGoMoreFulfillment);
  std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* heading : {"MORE FULFILLMENT", "MY VISION FOR SUCCESS", "Ultimate Vision", "Ultimate Purpose",
                              "Role(s)", "3 To Thrive", "Resources", "1 - Year"}) {
    EXPECT_NE(pages[0].find(heading), std::string::npos) << heading;
  }
  EXPECT_EQ(pages[0].find("Dalen Corvans Publishing"), std::string::npos) << "no footer";

  // This text belongs to a category that is not chosen. Its absence from the print shows that only
  // the chosen category's texts are used.
  Family().thriveText = "unchosen";
  CFulfillmentCategory& chosen = *doc_.GetAreaList().GetPersonalAt(0)->GetAt(1);
  chosen.vision = "Strong at eighty";
  chosen.NewRole().name = "Runner";
  Choose(kLongName.substr(0, 40));
  // The number of resources so far is also the index of the spare row. It is read anew for each
  // entry, giving rows 0, 1 and 2.
  for (const char* resource : {"A coach", "The gym", "Running shoes"}) TypeRow("resourcesPane", chosen.GetGoalCount(GoalList::Resources), resource);
  TypeRow("oneYearPane", 0, "Marathon");
  pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  // The space that is the twentieth character does not show at the line's end, so the name is
  // sought with a line break after "AND". The next check would find the twenty-first character if
  // it were printed.
  EXPECT_NE(pages[0].find("HEALTH, FITNESS AND\n"), std::string::npos) << "the name's first 20 characters";
  EXPECT_EQ(pages[0].find("HEALTH, FITNESS AND T"), std::string::npos);
  for (const char* content : {"Strong at eighty", "Runner", "A coach", "The gym", "Running shoes"}) {
    EXPECT_NE(pages[0].find(content), std::string::npos) << content;
  }
  EXPECT_EQ(pages[0].find("unchosen"), std::string::npos);
  const std::vector<PdfWord> words = PdfWords(folder_.Path("printed.pdf"));
  // Gives the top edge of the first word that matches exactly, or -1 if there is none. The heading
  // "1 - Year" is therefore sought by its last word alone.
  const auto top = [&words](const std::string& text) {
    const auto word = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    return word == words.end() ? -1.0 : word->yMin;
  };
  EXPECT_NEAR(top("Year"), top("Marathon"), 0.5) << "the heading after three resources faces its own row";
  // The header's title and the name's start stand side by side, not over each other.
  std::vector<PdfWord> header;
  std::copy_if(words.begin(), words.end(), std::back_inserter(header),
               [&](const PdfWord& w) { return w.yMax <= top("ULFILLMENT") + 25; });
  // Sorted by left edge, each word need only be compared with the one before it. Half a unit of
  // overlap is allowed: after a word ending at 200 the next may start at 199.5.
  std::sort(header.begin(), header.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
  for (std::size_t n = 1; n < header.size(); ++n) {
    EXPECT_GE(header[n].xMin, header[n - 1].xMax - 0.5) << header[n - 1].text << " / " << header[n].text;
  }
}

TEST_F(MoreFulfillment, TheQuarterlyGoalsPrintSideBySide) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  RunCommand(command::kGoMoreFulfillment);
  Tab(1188);
  std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u) << "nothing chosen: the four headings over empty columns";
  for (const char* heading : {"MORE FULFILLMENT", "Q1 GOALS", "Q2 GOALS", "Q3 GOALS", "Q4 GOALS"}) {
    EXPECT_NE(pages[0].find(heading), std::string::npos) << heading;
  }

  Choose("Clients");
  // Each step goes into the spare row left by the one before, so step n is typed in row n - 1.
  // Clearing row 2 then removes "Step 3", and steps 4 and 5 move up.
  for (int n = 1; n <= 5; ++n) TypeRow("q2GoalsPane", n - 1, QStringLiteral("Step %1").arg(n));
  TypeRow("q2GoalsPane", 2, "");
  pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* heading : {"MORE FULFILLMENT", "CLIENTS", "Q1 GOALS", "Q2 GOALS", "Q3 GOALS", "Q4 GOALS", "Step 5"}) {
    EXPECT_NE(pages[0].find(heading), std::string::npos) << heading;
  }
  EXPECT_EQ(pages[0].find("Step 3"), std::string::npos) << "a cleared goal is not printed";
  EXPECT_FALSE(frame_.StateOf(command::kPrintSection).enabled);
}

TEST_F(MoreFulfillment, BothPagesWithAChosenCategoryLookFinished) {
  CLifePlanSelection& selection = doc_.GetFulfillmentContext().GetSelection();
  // The category is chosen and its goals are added through the document's selection before the
  // section is entered. The page has to pick all of it up on entry, with no menu or typing
  // involved.
  selection.Select(doc_.GetAreaList().GetPersonalAt(0)->id, Family().id, "Family");
  Family().vision = "A home where everyone is glad to come back to.";
  Family().purpose = "To give the children roots and wings.";
  Family().thriveText = "Dinner together\r\nA weekend away each quarter\r\nNo phones at the table";
  for (const char* resource : {"Grandparents nearby", "The family calendar"}) selection.AppendGoal(&doc_, GoalList::Resources, resource);
  selection.AppendGoal(&doc_, GoalList::OneYear, "A summer at the lake");
  for (const GoalList quarter : {GoalList::Q1, GoalList::Q2, GoalList::Q3, GoalList::Q4}) {
    selection.AppendGoal(&doc_, quarter, "Plan the quarter's outing");
  }
  RunCommand(command::kGoMoreFulfillment);
  EXPECT_EQ(chooser().text(), "Family");
  // The text is stored with "\r\n" between its lines, while the edit box gives it back with "\n"
  // alone.
  EXPECT_EQ(Editor("thrivePane").toPlainText(), "Dinner together\nA weekend away each quarter\nNo phones at the table");
  SaveScreenshot(frame_, "more-fulfillment-vision-for-success");
  Tab(1188);
  SaveScreenshot(frame_, "more-fulfillment-quarterly-goals");
  EXPECT_THAT(Rows("q4GoalsPane"), ElementsAre("Plan the quarter's outing", "<none>"));
}

}  // namespace
}  // namespace velm::test
