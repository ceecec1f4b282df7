/*
 * Checks the two choosers of the enterprise screens: the menu that switches between the screens
 * and the one that picks a project. Menus are built from the current choice and compared as lines
 * of text, in which a star marks the checked entry. A chosen command is then translated back to a
 * screen or to a position in the project list, with std::nullopt for a command that selects
 * nothing.
 */
#include "categories/enterprise_choosers.h"

#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/screen_ids.h"
#include "projects/project.h"
#include "tests/support/scripted_menus.h"

namespace velm::test {
namespace {

// Stands in for the project dialog: it returns the prepared answer, where an empty one means
// Cancel, and counts how often it was opened.
class ScriptedSelect : public SelectProjectDialog {
 public:
  std::optional<int> SelectProject(const CProjectList&) override {
    ++asked;
    return answer;
  }
  std::optional<int> answer;
  int asked = 0;
};

// Projects "P1" to "Pn".
std::unique_ptr<CProjectList> Projects(int count) {
  // Ids start at 1 while the menus work with list positions, so "P4" has id 4 and position 3.
  auto projects = std::make_unique<CProjectList>();
  for (int i = 0; i < count; ++i) {
    auto project = std::make_unique<CVELMProject>();
    project->id = i + 1;
    project->name = "P" + std::to_string(i + 1);
    projects->Append(std::move(project));
  }
  return projects;
}

TEST(EnterpriseScreenSelector, ListsTheFourScreensWithTheShownOneChecked) {
  EXPECT_EQ(MenuLines(BuildEnterpriseScreenMenu(screen::kLeverageMaster).items),
            (std::vector<std::string>{"Master Commit Screen", "Key Results Tracking", "Leverage Master*",
                                      "Key Results Monthly Overview"}));
  EXPECT_EQ(EnterpriseScreenOf(command::kEnterpriseKeyResultsOverview), screen::kKeyResultsOverview);
  // Neither a foreign command nor, below, a screen outside the four is mapped to some default.
  EXPECT_EQ(EnterpriseScreenOf(3077), std::nullopt);
  EXPECT_EQ(EnterpriseScreenName(screen::kKeyResultsTracking), "Key Results Tracking");
  EXPECT_EQ(EnterpriseScreenName(screen::kMonthly), std::nullopt);
}

TEST(EnterpriseProjectChooser, ListsTenProjectsAndTheFullListBeyond) {
  struct Case {
    const char* name;
    int projects;
    int chosen;
    std::vector<std::string> lines;
  };
  const std::vector<std::string> ten{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
  // Gives the ten listed projects followed by the tail, with the star on the checked position
  // unless it is -1.
  auto with = [&ten](std::vector<std::string> tail, int checked = -1) {
    std::vector<std::string> lines = ten;
    if (checked >= 0) lines[checked] += "*";
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  };
  // At most ten projects are listed. Position 11, the twelfth project, has no line of its own, so
  // the check goes to the entry for more projects.
  const Case cases[] = {
      {"no projects", 0, -1, {"<No Projects>~"}},
      {"ten", 10, 2, with({}, 2)},
      {"eleven", 11, -1, with({"-", "&More Projects..."})},
      {"the twelfth chosen", 12, 11, with({"-", "&More Projects...*"})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuLines(BuildEnterpriseProjectMenu(*Projects(c.projects), c.chosen).items), c.lines) << c.name;
  }
}

TEST(EnterpriseProjectChooser, ChoosesByListIndexOrThroughTheDialog) {
  // The owner stays in scope for the whole test, because the reference below points into it.
  const auto owned = Projects(12);
  const CProjectList& projects = *owned;
  ScriptedSelect select;
  EXPECT_EQ(ChosenProjectIndex(projects, command::kFirstListedProject + 3, select), 3);
  select.answer = 11;
  EXPECT_EQ(ChosenProjectIndex(projects, command::kMoreProjects, select), 11);
  select.answer.reset();
  EXPECT_EQ(ChosenProjectIndex(projects, command::kMoreProjects, select), std::nullopt) << "Cancel";
  // Two calls for the two uses of the full list; the project chosen straight from the menu did not
  // open the dialog.
  EXPECT_EQ(select.asked, 2);
  // A command for position 5 can outlast the list it was built from; with two projects it selects
  // nothing.
  EXPECT_EQ(ChosenProjectIndex(*Projects(2), command::kFirstListedProject + 5, select), std::nullopt);
  EXPECT_EQ(ChosenProjectIndex(projects, command::kNewProject, select), std::nullopt);
}

TEST(EnterpriseProjectChooser, CutsACaptionPastThirtyCharacters) {
  const std::string thirty(30, 'x');
  EXPECT_EQ(EnterpriseProjectCaption(thirty), thirty);
  EXPECT_EQ(EnterpriseProjectCaption(thirty + "y"), thirty + "...");
  // 31 characters in 33 bytes. The cut falls after the thirtieth character, so the first two-byte
  // letter stays whole.
  EXPECT_EQ(EnterpriseProjectCaption(std::string(29, 'x') + "\xC3\xA9\xC3\xA9"), std::string(29, 'x') + "\xC3\xA9...")
      << "characters, not bytes";
}

}  // namespace
}  // namespace velm::test
