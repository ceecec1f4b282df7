// Screens 901 to 904 as a user works them: the commitments typed on the
// Master Commit board and kept with the plan, the leverage search, the key
// results week by week, and the printed pages.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "categories/screens/key_results_monthly_screen.h"
#include "categories/screens/key_results_tracking_screen.h"
#include "categories/screens/leverage_master_screen.h"
#include "categories/screens/leverage_search_dlg.h"
#include "categories/screens/master_commit_screen.h"
#include "categories/leverage_master.h"
#include "core/action.h"
#include "framework/cell_grid.h"
#include "framework/column_header_bar.h"
#include "tests/categories/screens/enterprise_screen_test.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Texts = std::vector<std::string>;

// Gives the search its initials without opening the dialog; an unset answer stands for Cancel.
class ScriptedSearch : public LeverageSearchDialog {
 public:
  std::optional<std::string> AskInitials() override { return answer; }
  std::optional<std::string> answer;
};

// Collects the titles column by column; GetColumnTitle writes each into the string passed to it.
// Columns without a title give an empty entry, so positions match the grid's columns.
Texts HeaderTitles(CPlannerPane& pane) {
  Texts titles;
  for (int c = 0; c < pane.GetHeaderBar()->GetColumnCount(); ++c) {
    QString title;
    pane.GetHeaderBar()->GetColumnTitle(c, &title);
    titles.push_back(title.toStdString());
  }
  return titles;
}

// Looks for each text anywhere on the page, in no order. A text broken over two lines on paper
// would not be found, so such words are passed one by one.
void ExpectPrinted(const std::string& page, const Texts& texts) {
  for (const std::string& text : texts) EXPECT_NE(page.find(text), std::string::npos) << text << " in\n" << page;
}

class EnterpriseScreens : public EnterpriseScreenTest {
 protected:
  CMasterCommitGrid& board() { return Find<CMasterCommitGrid>("masterCommitGrid"); }
  CLeverageMasterGrid& leverage() { return Find<CLeverageMasterGrid>("leverageMasterGrid"); }
  CKeyResultPane& tracking(const char* name) { return Find<CKeyResultPane>(name); }

  // The answer is set first, because choosing New Search... asks for the initials at once.
  void Search(const std::string& initials) {
    search_.answer = initials;
    Grid(leverage()).Choose(0, LeverageMaster::kOutcome, 0, "New Search...");
  }

  // Declared before the scope that refers to it: members are destroyed in reverse order, so the
  // scope ends while the object still exists.
  ScriptedSearch search_;
  ScopedScreenService<LeverageSearchDialog> searchScope_{search_};
};

TEST_F(EnterpriseScreens, CommitmentsTypedOnTheBoardStayWithTheirMonth) {
  RunCommand(command::kGoMasterCommit);
  GridDriver grid = Grid(board());
  EXPECT_EQ(HeaderTitles(board()).front(), "Jun");
  // The arguments are section, month column and place in the cell list: column 0 is June, column 1
  // July.
  grid.Type(0, 0, 0, "Hire two");
  grid.Type(0, 0, 1, "Open office");
  grid.Type(0, 1, 0, "July review");
  EXPECT_EQ(grid.Items(0, 0), 3) << "a new empty cell follows";
  EXPECT_EQ(doc_.plan().monthlyMatrix.GetCell(0, 0)->colour, kPalettePaleYellow);
  EXPECT_TRUE(doc_.IsModified());
  grid.Type(0, 0, 0, "");
  EXPECT_EQ(grid.Text(0, 0, 0), "Open office") << "clearing a cell removes it";

  const std::string path = folder_.Path("board.kvx");
  ASSERT_TRUE(doc_.OnSaveDocument(path));
  // Moves the clock to July before the file is opened again, so that the board must start with
  // July and drop June.
  now_ = MakeLocalTime(1999, 7, 20, 9);
  GoTo(group::kHome, screen::kDefault, today_);
  ASSERT_TRUE(doc_.OpenFile(path));
  RunCommand(command::kGoMasterCommit);
  EXPECT_EQ(HeaderTitles(board()), (Texts{"Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr", "May",
                                          "Jun"}));
  EXPECT_EQ(grid.Text(0, 0, 0), "July review") << "June has passed";
  EXPECT_EQ(grid.Items(0, 0), 2);

  // File > New: the new plan is named, then the plan emptied.
  ui_.AnswerNextFileDialog(folder_.Path("new.kvx"));
  ASSERT_TRUE(doc_.OnNewDocument());
  RunCommand(command::kGoMasterCommit);
  // A new plan has no commitments: each month holds just its empty cell.
  for (int c = 0; c < 12; ++c) EXPECT_EQ(grid.Items(0, c), 1) << c;
}

TEST_F(EnterpriseScreens, TheLeverageSearchFindsUntilTheScreenIsLeft) {
  CVELMProject& launch = AddProject("Launch");
  CVELMBlock& site = AddBlock(launch, "Site", false);
  // The outcome and one of its two actions carry JD; KL must stay out of the result, which leaves
  // two rows.
  site.leverage = "JD";
  for (const char* leverage : {"JD", "KL"}) {
    CAction& action = *site.AddNewAction(doc_.plan().actions);
    action.leverage = leverage;
    action.text = std::string("call ") + leverage;
  }
  RunCommand(command::kGoLeverageMaster);
  GridDriver grid = Grid(leverage());
  EXPECT_EQ(HeaderTitles(leverage()),
            (Texts{"", "Lev", "Cmp", "Dur", "Pri", "Action", "Outcome", "Purpose", "Project", ""}));
  Search("JD");
  EXPECT_EQ(MenuLines(menus_.last().items), (Texts{"New Search...", "-", "View Outcome by Nick Name"}));
  EXPECT_EQ(grid.Items(0, LeverageMaster::kAction), 2);
  EXPECT_EQ(grid.Text(0, LeverageMaster::kAction, 1), "call JD");
  EXPECT_EQ(grid.Text(0, LeverageMaster::kProject, 0), "Launch");
  EXPECT_FALSE(grid.Enabled(0, LeverageMaster::kAction, 1));
  SaveScreenshot(frame_, "enterprise-leverage");

  // Going to another screen and back is what ends the search; the grid starts over with a single
  // section.
  RunCommand(command::kGoMasterCommit);
  RunCommand(command::kGoLeverageMaster);
  EXPECT_EQ(grid.Sections(), 1);
  EXPECT_EQ(grid.Text(0, LeverageMaster::kProject, 0), "(none)") << "one empty row again";
}

TEST_F(EnterpriseScreens, TheSearchDialogTakesSixInitialsAtMost) {
  CLeverageSearchDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), "Leverage Search");
  dialog.edit()->insert(QStringLiteral("JDKLMNO"));
  EXPECT_EQ(dialog.initials(), "JDKLMN");

  QtLeverageSearchDialog qt;
  WhenOpen<CLeverageSearchDlg>([](CLeverageSearchDlg& open) {
    open.edit()->insert(QStringLiteral("JD"));
    open.findChild<QPushButton*>("okButton")->click();
  });
  EXPECT_EQ(qt.AskInitials(), "JD");
  // Cancel gives no value at all, which the caller can tell apart from initials left empty.
  WhenOpen<CLeverageSearchDlg>([](CLeverageSearchDlg& open) { open.findChild<QPushButton*>("cancelButton")->click(); });
  EXPECT_EQ(qt.AskInitials(), std::nullopt);
}

// Two projects from Sunday 5/30 and 6/13 of 1999, four weeks each, seen on
// 6/15: six weeks to the later end.
TEST_F(EnterpriseScreens, KeyResultsShowWeekByWeekInRowsThatStandLevel) {
  CVELMProject& first = AddProject("Relaunch", MakeLocalTime(1999, 5, 30));
  CVELMBlock& site = AddBlock(first, "Site");
  site.keyResult = true;
  // Long enough to wrap in the list, which makes this row taller than the project's title row for
  // the comparison of heights below.
  site.numberedNickLabel = "(6/1-JD) A key result whose title runs on over several lines of the list";
  // 90 * 60 seconds on 6/6, the first day of the second week: it shows as 90m in column 1 and
  // leaves column 0 empty.
  site.schedule.SetDay(doc_.plan(), MakeLocalTime(1999, 6, 6), true, 90 * 60, false);
  CVELMProject& second = AddProject("Hiring", MakeLocalTime(1999, 6, 13));
  AddBlock(second, "Ads").keyResult = true;
  RunCommand(command::kGoKeyResultsTracking);

  EXPECT_EQ(HeaderTitles(tracking("keyResultCorner")), (Texts{"Pri", "Key Result"}));
  // The columns start with the earlier project on 5/30 and end on 7/10, four weeks from 6/13; an
  // untitled column closes the row.
  EXPECT_EQ(HeaderTitles(tracking("keyResultWeekHeader")),
            (Texts{"5/30 - 6/5", "6/6 - 6/12", "6/13 - 6/19", "6/20 - 6/26", "6/27 - 7/3", "7/4 - 7/10", ""}));
  GridDriver list = Grid(tracking("keyResultList"));
  // Sections alternate between a project's title row and its key results, two for each project, so
  // section 1 holds the first key result.
  EXPECT_EQ(list.Lines(), (Texts{"<none>", "1*", "<none>", "1*"}));
  EXPECT_EQ(list.Text(0, 1, 0), "Relaunch");
  EXPECT_EQ(list.Color(0, 1, 0), kPaletteLightBlue);
  GridDriver weeks = Grid(tracking("keyResultWeekGrid"));
  EXPECT_EQ(weeks.Text(1, 1, 0), "90m");
  EXPECT_EQ(weeks.Text(1, 0, 0), "");
  CKeyResultPane& listPane = tracking("keyResultList");
  CKeyResultPane& gridPane = tracking("keyResultWeekGrid");
  EXPECT_GT(listPane.GetRowHeight(1, 0), listPane.GetRowHeight(0, 0)) << "the long title wraps";
  // List and week grid are separate panes: a row that wraps in one must get the same height in the
  // other, or the weeks would stand beside the wrong key result.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(gridPane.GetRowHeight(s, 0), listPane.GetRowHeight(s, 0)) << s;
  EXPECT_EQ(gridPane.GetGrid()->GetCellRect(1, 0, 0).top, listPane.GetGrid()->GetCellRect(1, 1, 0).top);
  SaveScreenshot(frame_, "enterprise-tracking");
}

TEST_F(EnterpriseScreens, PrintScreenPrintsTheBoardTheSearchAndTheOverview) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  doc_.plan().monthlyMatrix.AddCell(0, kPalettePaleYellow)->text = "Hiring";
  // Column 11 is May of next year; with June it shows that both ends of the board fit on the one
  // page.
  doc_.plan().monthlyMatrix.AddCell(11, kPalettePaleYellow)->text = "Audit";
  RunCommand(command::kGoMasterCommit);
  Texts pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1U);
  // Page titles and column titles print in capitals.
  ExpectPrinted(pages[0], {"MASTER COMMIT SCREEN", "JUN", "MAY", "Hiring", "Audit"});

  CVELMProject& project = AddProject("Expansion of the plant");
  CVELMBlock& block = AddBlock(project, "Lease signed");
  block.leverage = "JD";
  block.purpose = "Room to grow";
  block.hasDate = true;
  block.byWhen = MakeLocalTime(1999, 7, 2);
  RunCommand(command::kGoLeverageMaster);
  // The page prints what the screen shows, so the search has to run first.
  Search("JD");
  pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1U);
  ExpectPrinted(pages[0], {"LEVERAGE MASTER", "LEV", "OUTCOME", "PROJECT", "Lease signed", "Room to grow", "07/02/99"});

  RunCommand(command::kGoKeyResultsOverview);
  pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1U);
  ExpectPrinted(pages[0], {"KEY RESULTS MONTHLY TRACKING -", "JUN"});
  EXPECT_EQ(pages[0].find("EXPANSION"), std::string::npos) << "no project chosen";
  Drop(chooser(), command::kFirstListedProject);
  pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1U);
  // The first ten characters of the name are Expansion and a blank. The outcome is looked for word
  // by word, as a narrow month column can break it.
  ExpectPrinted(pages[0], {"KEY RESULTS MONTHLY TRACKING - EXPANSION", "Lease", "signed"});
  EXPECT_EQ(pages[0].find("EXPANSION OF"), std::string::npos) << "ten characters of the name";
}

}  // namespace
}  // namespace velm::test
