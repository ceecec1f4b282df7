// The ZUVI projects pane's rows and the project list's ranking within a
// must outcome.
#include "categories/zuvi_project_rows.h"

#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "projects/project_list.h"
#include "tests/support/sample_plan.h"

namespace velm::test {
namespace {

// Checks the rows of the projects pane and the order of the project list behind them. The fixture
// links five projects by id to three must outcomes; Shown builds new rows for a filter and reads
// back number and name, while ListOrder reads the list itself. Choosing a rank goes from the rows
// to the list and moves the project there, so the tests look at both. The rows also share
// selection_ with the fixture, in both directions. This dialog answers at once with a fixed text,
// so no window waits for the user.
class NoFlashReport : public FlashReportDialog {
 public:
  bool EditFlashReport(const std::string&, std::string& text, Time) override {
    text = "Ahead of plan";
    return true;
  }
};

// One professional area, category "Work" with must outcomes A and B
// unassigned and C inside a key result area; five projects: one serving
// nothing, one serving C, two serving A and one serving B.
class ZuviProjects : public testing::Test {
 protected:
  ZuviProjects() {
    CImprovementArea& area = *areas().NewProfessional();
    area.name = "Practice";
    CImprovementCategory& work = area.NewCategory(0);
    work.name = "Work";
    PlanLinks links = doc_.GetAreaLinks();
    a_ = work.NewMustOutcome(links).id;
    b_ = work.NewMustOutcome(links).id;
    c_ = work.NewKRA().NewMustOutcome(links).id;
    const struct {
      const char* name;
      // -1 links the project to no must outcome.
      std::int32_t mustOutcome;
    } projects[] = {{"Loose", -1}, {"In a KRA", c_}, {"A first", a_}, {"A second", a_}, {"B only", b_}};
    // The order here is the list's order, and the tests rely on it: "A first" is at position 2 and
    // "A second" at 3.
    for (const auto& p : projects) {
      CVELMProject& project = NewSampleProject(doc_.GetProjectList(), p.name, 4, area.id, work.id);
      project.mustOutcomeId = p.mustOutcome;
    }
    selection_ = {kProfessionalArea, area.id, work.id};
  }

  CAreaOfManagementList& areas() { return doc_.GetAreaList(); }

  std::vector<std::string> Shown(const ProjectFilter& filter) {
    // Built anew on each call, so the lines reflect selection_ and the project list as they are at
    // that moment.
    ZuviProjectRows rows(doc_, selection_, CategoryFamily::Improvement, filter, nullptr, [this]() -> FlashReportDialog& { return flash_; });
    std::vector<std::string> lines;
    for (int i = 0; i < rows.ItemCount(0, 0, false); ++i) {
      lines.push_back(*rows.Text({0, ZuviProjectRows::kNumber, i}, false) + " " +
                      *rows.Text({0, ZuviProjectRows::kName, i}, false));
    }
    return lines;
  }

  // Reads the list past any filter, which shows where a ranked project lands among the projects of
  // other must outcomes.
  std::vector<std::string> ListOrder() {
    std::vector<std::string> names;
    for (int p = 0; p < doc_.GetProjectList().GetCount(); ++p) names.push_back(doc_.GetProjectList().GetNameAt(p));
    return names;
  }

  // The interface and the profile stand before the document because members are constructed in
  // this order and the document's constructor takes both.
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  NoFlashReport flash_;
  ZuviSelection selection_;
  std::int32_t a_ = -1, b_ = -1, c_ = -1;
};

TEST_F(ZuviProjects, EachFilterListsItsProjectsNumbered) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Shown({}), (Lines{"1 Loose", "2 In a KRA", "3 A first", "4 A second", "5 B only"})) << "category";
  // The numbers are places within the must outcome and not in the list: "A first" is third in the
  // list and gets 1.
  EXPECT_EQ(Shown({a_}), (Lines{"1 A first", "2 A second"})) << "outcome A";
  // A must outcome inside a key result area lists its projects too.
  EXPECT_EQ(Shown({c_}), (Lines{"1 In a KRA"})) << "outcome C";
  // Numbering starts again at each must outcome, so B has a 1 of its own. Projects that serve none
  // of the category's unassigned must outcomes come first with a "*"; "In a KRA" is one of them
  // although the filter for C numbers it.
  EXPECT_EQ(Shown({-1, true}), (Lines{"* Loose", "* In a KRA", "1 A first", "2 A second", "1 B only"})) << "all";
  EXPECT_EQ(Shown({-1, false, true}), Lines{}) << "outcome without one chosen";
  selection_.categoryId = -1;
  EXPECT_EQ(Shown({-1, true}), Lines{}) << "improvement: nothing without a category";
}

TEST_F(ZuviProjects, TheFilterCombosEntriesDifferByFamilyOnlyInOutcome) {
  // With no must outcome chosen, the families part: Fulfillment sets the last flag, which lists
  // nothing, and Improvement leaves it off.
  EXPECT_EQ(ProjectFilterFor(CategoryFamily::Fulfillment, 1, -1), (ProjectFilter{-1, false, true}));
  EXPECT_EQ(ProjectFilterFor(CategoryFamily::Improvement, 1, -1), (ProjectFilter{-1, false, false}));
  EXPECT_EQ(ProjectFilterFor(CategoryFamily::Improvement, 1, 7), (ProjectFilter{7, false, false}));
  // Entry 2 drops the chosen must outcome 7, so the filter does not depend on what was selected.
  EXPECT_EQ(ProjectFilterFor(CategoryFamily::Fulfillment, 2, 7), (ProjectFilter{-1, true, false}));
}

TEST_F(ZuviProjects, ANumberRanksTheProjectAmongThoseOfItsMustOutcome) {
  ZuviProjectRows rows(doc_, selection_, CategoryFamily::Improvement, {-1, true}, nullptr, [this]() -> FlashReportDialog& { return flash_; });
  // "A second" (row 3) offers the two places of must outcome A, its own checked.
  const auto menu = rows.CellMenu({0, ZuviProjectRows::kNumber, 3});
  // Stops the test if there is no menu, as the next lines dereference it. Item 1 is the second
  // place, the one "A second" holds.
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 2u);
  EXPECT_TRUE(menu->items[1].checked);
  EXPECT_FALSE(rows.CellMenu({0, ZuviProjectRows::kNumber, 0})) << "a \"*\" row has no number pop-up";

  // The command number is the rank itself, counted from 1, while rows and menu items count from 0.
  rows.RunCommand({0, ZuviProjectRows::kNumber, 3}, 1);
  EXPECT_EQ(ListOrder(), (std::vector<std::string>{"A second", "Loose", "In a KRA", "A first", "B only"}))
      << "rank 1 goes to the front of the whole list";
  // The selection follows the moved project, which is now at position 0.
  EXPECT_EQ(selection_.projectId, doc_.GetProjectList().GetIdAt(0));
  EXPECT_EQ(Shown({a_}), (std::vector<std::string>{"1 A second", "2 A first"}));
}

TEST_F(ZuviProjects, MoveToRankPlacesAfterTheOthersOfTheSameLink) {
  CProjectList& projects = doc_.GetProjectList();
  // Kept as an id because each move changes the positions.
  const std::int32_t first = projects.GetIdAt(2);
  struct Case {
    const char* name;
    int rank;
    std::vector<std::string> order;
  };
  // The cases run on one list, each starting from the order the one before left. Rank 2 puts "A
  // first" right behind "A second", the one other project of A. Rank 5 would need four others
  // before it, so it goes to the end, behind "B only". Rank 1 goes to the front of the whole list,
  // ahead of "Loose", and not just ahead of "A second".
  const Case cases[] = {
      {"after the other one", 2, {"Loose", "In a KRA", "A second", "A first", "B only"}},
      {"fewer than asked: the end", 5, {"Loose", "In a KRA", "A second", "B only", "A first"}},
      {"back to the front", 1, {"A first", "Loose", "In a KRA", "A second", "B only"}},
  };
  for (const Case& c : cases) {
    projects.MoveToRank(first, c.rank);
    EXPECT_EQ(ListOrder(), c.order) << c.name;
  }
  projects.MoveToRank(9999, 1);
  EXPECT_EQ(projects.GetCount(), 5) << "an unknown project moves nothing";
}

TEST_F(ZuviProjects, DoubleClickMakesTheProjectCurrentOnTheMustOutcomeScreenAndTheFlashReportEditsIt) {
  ZuviProjectRows rows(doc_, selection_, CategoryFamily::Improvement, {a_}, nullptr, [this]() -> FlashReportDialog& { return flash_; });
  // The filter leaves the two projects of A, so row 1 is "A second", at position 3 in the list.
  const GridResult result = rows.DoubleClick({0, ZuviProjectRows::kName, 1});
  EXPECT_EQ(doc_.GetProjectList().GetCurrentProject()->name, "A second");
  ASSERT_TRUE(result.goTo);
  EXPECT_EQ(result.goTo->screen, screen::kProjectMustOutcome);
  EXPECT_EQ(result.goTo->date, GetToday());

  // The double click made a project current in the list but did not set selection_.projectId, and
  // the menu entry goes by the latter.
  EXPECT_FALSE(rows.ContextMenu({0, ZuviProjectRows::kName, 0})->items[0].enabled) << "no project chosen";
  // Position 2 is "A first", the project in row 0, so the command below and the selection mean the
  // same project.
  selection_.projectId = doc_.GetProjectList().GetIdAt(2);
  EXPECT_TRUE(rows.ContextMenu({0, ZuviProjectRows::kName, 0})->items[0].enabled);
  rows.RunCommand({0, ZuviProjectRows::kName, 0}, command::kFlashReport);
  EXPECT_EQ(doc_.GetProjectList().GetAt(2)->flashReport, "Ahead of plan");
}

}  // namespace
}  // namespace velm::test
