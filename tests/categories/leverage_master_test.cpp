/*
 * Checks the grid that finds blocks by the initials of whoever they are leveraged to. A search
 * runs as a command: the grid asks the dialog for initials and then shows one section for each
 * block that matches itself or through one of its actions. Item 0 of a section is the block line
 * and the matching actions follow it. The plan, the nick name switch and the dialog are shared
 * with the fixture, so a test can change them between calls and see the effect through the grid.
 */
#include "categories/leverage_master.h"

#include <gtest/gtest.h>

#include "core/action.h"
#include "core/command_ids.h"
#include "core/plan.h"
#include "projects/project.h"
#include "tests/support/scripted_menus.h"

namespace velm::test {
namespace {

using L = LeverageMaster;

// Answers at once with what the test has set. An empty optional stands for Cancel, which is
// different from an empty text.
class ScriptedSearch : public LeverageSearchDialog {
 public:
  std::optional<std::string> AskInitials() override { return answer; }
  std::optional<std::string> answer;
};

// Project "Launch": block "Site" (leverage JD) with five actions, the
// second and fourth JD; block "Ads" (KL) with one JD action; block "Blog"
// (leverage "JD ") without any.
class LeverageMasterTest : public testing::Test {
 protected:
  LeverageMasterTest() {
    auto owned = std::make_unique<CVELMProject>();
    owned->id = 1;
    owned->name = "Launch";
    project_ = plan_.projects.Append(std::move(owned));
    site_ = Block("Site", "JD", {"", "JD", "KL", "JD", "jd"});
    ads_ = Block("Ads", "KL", {"JD"});
    Block("Blog", "JD ", {});
  }

  // The step number is read after the action has been added, so "Site step 4" is the fourth
  // action, whatever the search leaves out around it. The nick name is the first two letters of
  // the outcome, "Si" for "Site".
  CVELMBlock* Block(const std::string& outcome, const std::string& leverage, const std::vector<std::string>& actions) {
    CVELMBlock* block = project_->AddNewBlock(plan_.blocks, false);
    block->outcome = outcome;
    block->nickName = outcome.substr(0, 2);
    block->purpose = "for " + outcome;
    block->leverage = leverage;
    for (const std::string& leverageOfAction : actions) {
      CAction* action = block->AddNewAction(plan_.actions);
      action->leverage = leverageOfAction;
      action->text = outcome + " step " + std::to_string(block->GetActionCount());
    }
    return block;
  }

  // Goes through the command rather than setting the initials, so the question to the dialog is
  // part of what is tested.
  void Search(const std::string& initials) {
    dialog_.answer = initials;
    grid_.RunCommand({}, command::kNewLeverageSearch);
  }
  std::string Text(int s, int column, int i) const { return grid_.Text({s, column, i}, false).value_or("(none)"); }

  Plan plan_;
  CVELMProject* project_ = nullptr;
  CVELMBlock* site_ = nullptr;
  CVELMBlock* ads_ = nullptr;
  std::int32_t nickNames_ = 0;
  ScriptedSearch dialog_;
  // Declared last because it is built from the plan, the switch and the dialog above it.
  LeverageMaster grid_{plan_, nickNames_, dialog_};
};

// Of Site's five actions the second and fourth are "JD"; "KL", "jd" and the empty one are left
// out, which makes 3 lines with the block's own. The outcome column has a single item, as it
// belongs to the block and not to its actions.
TEST_F(LeverageMasterTest, FindsBlocksByTheirOwnOrTheirActionsLeverage) {
  Search("JD");
  ASSERT_EQ(grid_.SectionCount(false), 2);
  EXPECT_EQ(grid_.ItemCount(0, L::kAction, false), 3) << "the block line and its two JD actions";
  EXPECT_EQ(grid_.ItemCount(0, L::kOutcome, false), 1);
  EXPECT_EQ(Text(0, L::kLeverage, 0), "JD");
  EXPECT_EQ(Text(0, L::kAction, 1), "Site step 2");
  EXPECT_EQ(Text(0, L::kAction, 2), "Site step 4");
  EXPECT_EQ(Text(0, L::kProject, 0), "Launch");
  EXPECT_EQ(Text(0, L::kPurpose, 0), "for Site");
  EXPECT_EQ(Text(1, L::kLeverage, 0), "KL") << "a block found through its action shows its own leverage";
  EXPECT_EQ(Text(1, L::kAction, 1), "Ads step 1");
}

// Case and trailing spaces count. "JD " finds Blog alone, "jd" finds Site through its fifth
// action, and "KL" finds Ads by its own leverage and Site by its third action.
TEST_F(LeverageMasterTest, MatchesTheWholeTextExactly) {
  struct Case {
    const char* initials;
    int sections;
  };
  for (const Case c : {Case{"jd", 1}, Case{"JD ", 1}, Case{"KL", 2}}) {
    Search(c.initials);
    EXPECT_EQ(grid_.SectionCount(false), c.sections) << c.initials;
    EXPECT_EQ(grid_.SectionCount(true), c.sections) << c.initials;
  }
  Search("jd");
  EXPECT_EQ(Text(0, L::kOutcome, 0), "Site") << "the action in lower case";
  Search("J");
  // "J" begins several of the texts, yet a beginning is not a match.
  EXPECT_EQ(Text(0, L::kOutcome, 0), "(none)") << "nothing found leaves one empty row";
  EXPECT_EQ(grid_.SectionCount(true), 0) << "which is not printed";
}

TEST_F(LeverageMasterTest, WithoutASearchOneEmptyRowWithItsYellowOutcome) {
  EXPECT_EQ(grid_.SectionCount(false), 1);
  EXPECT_EQ(grid_.Color({0, L::kOutcome, 0}), kPalettePaleYellow);
  EXPECT_EQ(grid_.Color({0, L::kProject, 0}), kPaletteWhite);
  EXPECT_EQ(grid_.Color({0, L::kLeftEdge, 0}), kPaletteBlack);
  dialog_.answer.reset();
  grid_.RunCommand({}, command::kNewLeverageSearch);
  EXPECT_EQ(grid_.search(), "") << "Cancel changes nothing";
}

TEST_F(LeverageMasterTest, ColoursMarkTheBlockLineAndWhatIsDone) {
  // Index 3 is "Site step 4", the second match, and therefore item 2 of the section below.
  plan_.actions.FindById(site_->actionIds[3])->done = true;
  Search("JD");
  const std::pair<int, ColorRef> blockLine[] = {{L::kLeftEdge, kPaletteBlack},      {L::kLeverage, kPalettePaleYellow},
                                                {L::kNumber, kPalettePaleYellow},   {L::kAction, kPaletteDarkGrey},
                                                {L::kOutcome, kPalettePaleYellow},  {L::kPurpose, kPaletteWhite},
                                                {L::kProject, kPaletteWhite},       {L::kRightEdge, kPaletteBlack}};
  for (const auto& [column, colour] : blockLine) EXPECT_EQ(grid_.Color({0, column, 0}), colour) << column;
  EXPECT_EQ(grid_.Color({0, L::kAction, 1}), kPaletteWhite);
  EXPECT_EQ(grid_.Color({0, L::kAction, 2}), kPaletteGrey) << "a done action";
  // Set after the search and expected to show without a new one, so colours have to be read from
  // the plan at each call. Grey then covers the block line and its action line, but not the black
  // edges.
  ads_->accomplished = true;
  for (const int column : {L::kLeverage, L::kAction, L::kProject}) {
    EXPECT_EQ(grid_.Color({1, column, 0}), kPaletteGrey) << column;
    EXPECT_EQ(grid_.Color({1, column, 1}), kPaletteGrey) << column;
  }
  EXPECT_EQ(grid_.Color({1, L::kRightEdge, 1}), kPaletteBlack);
}

// The menu line names the view it would switch to, not the present one, so its text turns over
// with the switch. All cells are refreshed because every outcome shown changes its text.
TEST_F(LeverageMasterTest, ThePopUpSwitchesOutcomesToNickNames) {
  Search("JD");
  EXPECT_EQ(MenuLines(grid_.ContextMenu({})->items),
            (std::vector<std::string>{"New Search...", "-", "View Outcome by Nick Name"}));
  EXPECT_EQ(grid_.RunCommand({}, command::kNickNames).refresh, Refresh::All);
  EXPECT_EQ(nickNames_, 1);
  EXPECT_EQ(Text(0, L::kOutcome, 0), "Si");
  EXPECT_EQ(grid_.ContextMenu({})->items.back().text, "View Outcome by Full Text");
}

}  // namespace
}  // namespace velm::test
