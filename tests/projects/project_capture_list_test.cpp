/*
 * Checks a project's lists of captures and communications, and how selected entries leave them to
 * become actions of an existing block or blocks of their own. Items and blocks are stored in the
 * plan and reached through the project, while the list models are views built afresh for each
 * call, so what lasts from one step to the next lives in the plan and project. RowsMenu supplies
 * the command numbers that RunRowsCommand applies to the selected cells.
 */
#include "projects/project_capture_list.h"

#include <gtest/gtest.h>

#include <set>

#include "core/command_ids.h"
#include "core/plan.h"
#include "projects/project.h"
#include "tests/support/scripted_grid_services.h"
#include "tests/support/scripted_menus.h"

namespace velm {
namespace {

using Lines = std::vector<std::string>;
using Column = ProjectCaptureList::Column;

class ProjectCaptureListTest : public testing::Test {
 protected:
  ProjectCaptureList Model() { return ProjectCaptureList(plan_, project_, display_, services_); }
  ProjectBlockOutcomes Outcomes() { return ProjectBlockOutcomes(plan_, project_, display_); }
  Lines Texts(Column column) {
    Lines texts;
    ProjectCaptureList model = Model();
    for (int i = 0; i < model.ItemCount(0, column, false); ++i) {
      texts.push_back(model.Text({0, column, i}, false).value_or("<none>"));
    }
    return texts;
  }
  Lines OutcomeTexts() {
    Lines texts;
    ProjectBlockOutcomes outcomes = Outcomes();
    for (int i = 0; i < outcomes.ItemCount(0, 0, false); ++i) texts.push_back(*outcomes.Text({0, 0, i}, false));
    return texts;
  }
  CVELMBlock& AddBlock(const std::string& outcome) {
    CVELMBlock& block = *project_.AddNewBlock(plan_.blocks, false);
    block.outcome = outcome;
    block.nickName = outcome;
    return block;
  }
  // The command of the capture menu's entry by its text, within a sub-menu too.
  int CommandOf(const std::string& text) {
    // The menu is taken by value because the model and the result it returns are temporaries that
    // end with this statement.
    const PopupMenu menu = *Model().RowsMenu({});
    for (const MenuItem& item : menu.items) {
      if (item.text == text) return item.command;
      for (const MenuItem& sub : item.submenu) {
        if (sub.text == text) return sub.command;
      }
    }
    // ADD_FAILURE records the error and lets the function go on, which it must, as FAIL cannot be
    // used where a value is returned.
    ADD_FAILURE() << "no entry " << text;
    return 0;
  }

  Plan plan_;
  CVELMProject project_;
  std::int32_t nickNames_ = 0;
  OutcomeDisplay display_{nickNames_};
  test::ScriptedGridServices services_;
};

TEST_F(ProjectCaptureListTest, ItemsAreTypedIntoTheEmptyRowsAndLeaveWhenCleared) {
  Model().EndEdit({0, Column::kCaptures, 0}, "Call the bank");
  Model().EndEdit({0, Column::kCaptures, 1}, "Buy paint");
  EXPECT_EQ(Model().EndEdit({0, Column::kCommunications, 0}, "").refresh, Refresh::None) << "nothing typed, nothing made";
  EXPECT_EQ(Texts(Column::kCaptures), (Lines{"Call the bank", "Buy paint", "<none>"}));
  EXPECT_EQ(Texts(Column::kCommunications), Lines{"<none>"});
  EXPECT_EQ(Model().ItemCount(0, Column::kCaptures, true), 2) << "printed without the empty row";
  EXPECT_EQ(Model().ItemCount(0, Column::kCommunications, true), 0);
  // Row 2 is the empty row, which asks for two lines of height; a filled row asks for one.
  EXPECT_EQ(Model().MinLines({0, Column::kCaptures, 2}), 2);
  EXPECT_EQ(Model().MinLines({0, Column::kCaptures, 0}), 1);

  EXPECT_EQ(Model().EndEdit({0, Column::kCaptures, 1}, "Buy grey paint").refresh, Refresh::Cell);
  Model().EndEdit({0, Column::kCommunications, 0}, "Email Ann");
  Model().EndEdit({0, Column::kCaptures, 0}, "");
  EXPECT_EQ(Texts(Column::kCaptures), (Lines{"Buy grey paint", "<none>"}));
  EXPECT_EQ(Texts(Column::kCommunications), (Lines{"Email Ann", "<none>"}));
}

TEST_F(ProjectCaptureListTest, SelectedItemsBecomeActionsOfABlockOrBlocksOfTheirOwn) {
  CVELMBlock& shop = AddBlock("Shop open");
  AddBlock("Sold").accomplished = true;
  for (const char* text : {"Sign the lease", "Paint", "Website live"}) project_.AddCapture(plan_.actions)->text = text;
  project_.AddCommunication(plan_.actions)->text = "Tell Ann";
  EXPECT_EQ(OutcomeTexts(), Lines{"Shop open"}) << "accomplished blocks are left out";

  // Both rows count as they stood when selected. If taking out row 0 moved the others up before
  // row 1 was looked up, "Website live" would go to the block instead of "Paint".
  const GridResult result = Model().RunRowsCommand(
      {{0, Column::kCaptures, 0}, {0, Column::kCaptures, 1}}, CommandOf("Shop open"));
  EXPECT_TRUE(result.clearSelection);
  ASSERT_EQ(shop.GetActionCount(), 2);
  EXPECT_EQ(shop.GetAction(plan_.actions, 1)->text, "Paint");
  EXPECT_EQ(Texts(Column::kCaptures), (Lines{"Website live", "<none>"}));
  EXPECT_EQ(OutcomeTexts(), Lines{"Shop open"}) << "blocks are listed, not actions";

  // The selection spans both columns, and each item becomes a block of its own, in the order
  // selected.
  Model().RunRowsCommand({{0, Column::kCaptures, 0}, {0, Column::kCommunications, 0}}, command::kNewOutcomes);
  EXPECT_EQ(OutcomeTexts(), (Lines{"Shop open", "Website live", "Tell Ann"}));
  EXPECT_EQ(Texts(Column::kCaptures), Lines{"<none>"});
  EXPECT_EQ(Texts(Column::kCommunications), Lines{"<none>"});
}

// Every block of a long project has an entry of its own, and none takes
// the command of another entry of the menu.
TEST_F(ProjectCaptureListTest, NewActionsInReachesEveryBlockPastTheHundredth) {
  for (int k = 1; k <= 150; ++k) AddBlock("Block " + std::to_string(k));
  project_.AddCapture(plan_.actions)->text = "Last step";
  services_.palm.available = true;
  const PopupMenu menu = *Model().RowsMenu({});
  // The set starts with the commands the menu already uses, including the whole range of Palm
  // categories. insert reports false for a number already present, so an entry clashing with one
  // of these or with another block fails.
  std::set<int> commands{command::kNewOutcomes, command::kMoveCaptures};
  for (int palm = command::kPalmUnfiled; palm <= command::kLastPalmCategory; ++palm) commands.insert(palm);
  const MenuItem& newActions = menu.items.at(2);
  ASSERT_EQ(newActions.text, "New Action(s) in");
  ASSERT_EQ(newActions.submenu.size(), 150u);
  for (const MenuItem& entry : newActions.submenu) {
    EXPECT_TRUE(commands.insert(entry.command).second) << entry.text << " shares command " << entry.command;
  }

  // The last entry must lead to the block at index 149; a command range too short for 150 blocks
  // would fail here.
  Model().RunRowsCommand({{0, Column::kCaptures, 0}}, newActions.submenu.back().command);
  const CVELMBlock& last = *project_.GetBlock(plan_.blocks, 149, false);
  ASSERT_EQ(last.GetActionCount(), 1);
  EXPECT_EQ(last.GetAction(plan_.actions, 0)->text, "Last step");
}

}  // namespace
}  // namespace velm
