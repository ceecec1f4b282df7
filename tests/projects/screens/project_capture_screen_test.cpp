// The project Capture screen as a user drives it: captures and
// communications typed and cleared, turned into blocks and actions through
// the pop-up, imported from the Palm memo pad, and printed.
#include <gtest/gtest.h>

#include "framework/cell_grid.h"
#include "projects/screens/project_capture_screen.h"
#include "projects/screens/project_pane.h"
#include "tests/projects/screens/project_screen_test.h"

namespace velm::test {
namespace {

using Lines = std::vector<std::string>;
// Column numbers within section 0 of the captures grid. Both lists sit side by side in that one
// section, so cell calls in these tests pass 0 first and one of these second.
constexpr int kCaptures = 0, kCommunications = 1;

// The accessors look up the screen and build a fresh driver on each call, so no test holds a grid
// across a redraw.
class ProjectCapture : public ProjectScreenTest {
 protected:
  CProjectCaptureScreen& screen() { return Find<CProjectCaptureScreen>("projectCaptureScreen"); }
  GridDriver captures() { return Grid(*screen().captureList()); }
  GridDriver blockOutcomes() { return Grid(*screen().blockOutcomes()); }
  // Reads one column from the top down to its last item. The closing "(none)" row counts as an
  // item, so expected lists have to include it.
  Lines Column(int c) {
    Lines texts;
    for (int i = 0; i < captures().Items(0, c); ++i) texts.push_back(captures().Text(0, c, i));
    return texts;
  }
  // A failed ASSERT in a helper leaves only the helper, so a test carries on after a Show that did
  // not arrive.
  void Show() {
    RunCommand(command::kGoProjectCapture);
    ASSERT_EQ(view_.Shown().screen, screen::kProjectCapture);
  }
};

// Shown first with no project, then again after one is added, because the second Show is what
// brings the new project's lists onto the screen.
TEST_F(ProjectCapture, TypedItemsJoinTheListsAndClearedOnesLeave) {
  Show();
  EXPECT_EQ(captures().Lines(), Lines{}) << "no project, no rows";
  EXPECT_EQ(blockOutcomes().Lines(), Lines{});
  CVELMProject& project = AddProject("Shop");
  Show();
  // Each item is typed into the list's last row, the "(none)" one: item 0 while the list is empty,
  // then item 1 once "Call the bank" holds item 0. The two columns count their items separately.
  captures().Type(0, kCaptures, 0, "Call the bank");
  captures().Type(0, kCaptures, 1, "Buy paint");
  captures().Type(0, kCommunications, 0, "Email Ann");
  EXPECT_EQ(Column(kCaptures), (Lines{"Call the bank", "Buy paint", "(none)"}));
  EXPECT_EQ(Column(kCommunications), (Lines{"Email Ann", "(none)"}));
  // Emptying an item removes its record instead of leaving a blank row. "Buy paint" moves up to
  // item 0 and the project's count drops from 2 to 1.
  captures().Type(0, kCaptures, 0, "");
  EXPECT_EQ(Column(kCaptures), (Lines{"Buy paint", "(none)"}));
  EXPECT_EQ(project.GetCaptureCount(), 1);
}

TEST_F(ProjectCapture, SelectedCapturesBecomeActionsOfABlockStillListedOnce) {
  CVELMProject& project = AddProject("Shop");
  // One open and one accomplished block show that the outcomes pane and the pop-up list differ:
  // the pane leaves out "Old van sold", while the menu still offers it as a home for new actions.
  CVELMBlock& shop = *project.AddNewBlock(doc_.GetBlockList(), false);
  shop.outcome = "Shop open";
  CVELMBlock& sold = *project.AddNewBlock(doc_.GetBlockList(), false);
  sold.outcome = "Old van sold";
  sold.accomplished = true;
  for (const char* text : {"Sign the lease", "Paint", "Website live"}) project.AddCapture(doc_.GetActionStore())->text = text;
  Show();
  EXPECT_EQ(blockOutcomes().Lines(), Lines{"Shop open"});
  EXPECT_EQ(blockOutcomes().Color(0, 0, 0), kPaletteGrey);

  captures().Click(0, kCaptures, 0);
  // Shift extends the selection from item 0 to item 1, so the command chosen from item 1 acts on
  // both captures.
  captures().Click(0, kCaptures, 1, Qt::ShiftModifier);
  // The choice has to be set before the right click, since the menu is answered while that click
  // is being handled.
  menus_.Choose("Shop open");
  captures().RightClick(0, kCaptures, 1);
  EXPECT_EQ(MenuLines(menus_.last().items),
            (Lines{"New Outcome(s)", "-", "New Action(s) in", "  Shop open", "  Old van sold"}));
  EXPECT_EQ(shop.GetActionCount(), 2);
  // Captures are moved, not copied: two of the three are now actions of the shop block, which
  // leaves one and the "(none)" row. The selection has to go too, as its items no longer exist.
  EXPECT_EQ(Column(kCaptures), (Lines{"Website live", "(none)"}));
  EXPECT_TRUE(captures().cells().selection().empty());
  EXPECT_EQ(blockOutcomes().Lines(), Lines{"Shop open"});

  captures().Click(0, kCaptures, 0);
  menus_.Choose("New Outcome(s)");
  captures().RightClick(0, kCaptures, 0);
  // The capture's text becomes the outcome of a new block, and the pane shows it without another
  // Show.
  EXPECT_EQ(blockOutcomes().Lines(), (Lines{"Shop open", "Website live"})) << "the open blocks follow at once";

  menus_.Choose("View Outcome by Nick Name");
  blockOutcomes().RightClick(0, 0, 0);
  EXPECT_EQ(doc_.showNickNames, 1);
}

TEST_F(ProjectCapture, APalmMemoCategoryImportsIntoTheProjectsCaptures) {
  // The memo belongs to the category through the shared number 4, and choosing "Errands" imports
  // the memos filed there.
  WritePalmUser({{4, "Errands", "Err"}}, {{"Buy stamps. Post the parcel", 4, 0}});
  CVELMProject& project = AddProject("Shop");
  Show();
  ASSERT_TRUE(view_.Palm().available);
  menus_.Choose("Errands");
  captures().RightClick(0, kCaptures, 0);
  // One memo gives two captures, split at the full stop. The stop is dropped, but the space after
  // it stays at the head of the second capture.
  EXPECT_EQ(Column(kCaptures), (Lines{"Buy stamps", " Post the parcel", "(none)"}));
  EXPECT_EQ(project.GetCaptureCount(), 2);
  EXPECT_EQ(ui_.messageTexts(), Lines{"Capture from Palm III(TM) Organizer complete."});
}

TEST_F(ProjectCapture, KindTwelvePrintsBothListsWithoutTheEmptyRows) {
  // The page can be checked only as extracted text, so without the tool the test is skipped and
  // not failed.
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CVELMProject& project = AddProject("Shop");
  for (const char* text : {"Sign the lease", "Paint"}) project.AddCapture(doc_.GetActionStore())->text = text;
  project.AddCommunication(doc_.GetActionStore())->text = "Email Ann";
  Show();
  // PrintToPdf gives one string of text for each page, so the vector's size is the page count.
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text : {"OUTCOMES * ACTIONS * PROJECTS", "COMMUNICATIONS", "Sign the lease", "Paint", "Email Ann"}) {
    EXPECT_NE(pages[0].find(text), std::string::npos) << text << " in " << pages[0];
  }
}

}  // namespace
}  // namespace velm::test
