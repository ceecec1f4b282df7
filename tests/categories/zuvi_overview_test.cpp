// The printed ZUVI overview's sections: what each column lists for the
// areas of a kind, in the key-result and the text layout.
#include <gtest/gtest.h>

#include "categories/zuvi_overview.h"
#include "projects/project_list.h"
#include "tests/support/sample_plan.h"

namespace velm {
namespace {

using Entries = std::vector<std::string>;
using Cells = std::array<Entries, kOverviewColumns>;

// Checks the sections and columns the printed overview is made from, without printing anything.
// The tests fill a list of areas and a list of projects, OverviewSections turns them into sections
// for one kind and layout, and this function keeps just their entries, so that a whole result
// compares with a literal table. Projects meet their must outcomes through ids, which the
// fixture's helpers fill in. The last test needs no data: it checks headings, widths, layout
// numbers and cell colours.
std::vector<Cells> CellsOf(const std::vector<OverviewSection>& sections) {
  std::vector<Cells> cells;
  for (const OverviewSection& section : sections) cells.push_back(section.entries);
  return cells;
}

class OverviewTest : public testing::Test {
 protected:
  // The must outcomes of a test need different ids: if "Hire a rep" had the id of "Make the
  // quota", the three projects would be listed beside it too.
  PlanLinks Links() { return {nextMustOutcomeId_}; }
  CMustOutcome& AddMustOutcome(CMasterCategory& category, const char* text) {
    PlanLinks links = Links();
    CMustOutcome& mustOutcome = category.NewMustOutcome(links);
    mustOutcome.text = text;
    return mustOutcome;
  }
  // Sets area, category and must outcome separately, so a test can make a project whose category
  // is not the one its must outcome belongs to.
  void AddProject(const char* name, const CImprovementArea& area, const CMasterCategory& category,
                  const CMustOutcome& mustOutcome) {
    test::NewSampleProject(projects_, name, 4, area.id, category.id).mustOutcomeId = mustOutcome.id;
  }
  std::vector<Cells> Sections(AreaKind kind, OverviewLayout layout) {
    return CellsOf(OverviewSections(areas_, projects_, kind, layout));
  }

  CAreaOfManagementList areas_;
  CProjectList projects_;
  std::int32_t nextMustOutcomeId_ = 0;
};

TEST_F(OverviewTest, KeyResultLayoutListsMustOutcomesWithTheirProjects) {
  CImprovementArea& consulting = *areas_.NewProfessional();
  consulting.name = "Consulting";
  CImprovementCategory& sales = consulting.NewCategory(areas_.NextFreeCategoryId());
  sales.name = "Sales";
  CMustOutcome& quota = AddMustOutcome(sales, "Make the quota");
  AddMustOutcome(sales, "Hire a rep");
  CKeyResultArea& clients = sales.NewKRA();
  clients.name = "Clients";
  PlanLinks links = Links();
  clients.NewMustOutcome(links).text = "Three retainers";
  CImprovementCategory& office = consulting.NewCategory(areas_.NextFreeCategoryId());
  office.name = "Office";
  // Without a category an area gives no section in the key result layout, so this name is missing
  // from the expected table.
  areas_.NewProfessional()->name = "No categories";
  for (const char* name : {"Cold calls", "Trade fair", "Referrals"}) AddProject(name, consulting, sales, quota);
  // Filed under Office but linked to a must outcome of Sales. It is listed in neither place: a
  // project must match both the category and the must outcome.
  AddProject("Elsewhere", consulting, office, quota);

  // Must outcomes and projects stay level by blank entries: "Make the quota" has three projects,
  // so two blanks follow it, and "Hire a rep" stands beside a blank project in the fourth place.
  // The area's and category's names come in their first section and are left empty in the ones
  // after it.
  const std::vector<Cells> expected{
      {Entries{"Consulting"}, Entries{"Sales"}, Entries{"(Unassigned)"},
       Entries{"Make the quota", "", "", "Hire a rep"}, Entries{"Cold calls", "Trade fair", "Referrals", ""}},
      {Entries{}, Entries{}, Entries{"Clients"}, Entries{"Three retainers"}, Entries{""}},
      {Entries{}, Entries{"Office"}, Entries{"(Unassigned)"}, Entries{}, Entries{}},
  };
  EXPECT_EQ(Sections(kProfessionalArea, OverviewLayout::KeyResults), expected);
  EXPECT_TRUE(Sections(kCompanyArea, OverviewLayout::KeyResults).empty()) << "the company areas";
}

TEST_F(OverviewTest, TextLayoutsListTheCategoriesOwnTexts) {
  CImprovementArea& acme = *areas_.NewCompany();
  acme.name = "Acme Co.";
  CImprovementCategory& quality = acme.NewCategory(0);
  quality.name = "Quality";
  quality.owner = "Plant manager";
  quality.vision = "No recalls";
  quality.purpose = "Trust";
  // Unlike in the key result layout, a company area without categories keeps a section here, with
  // its name and blank texts.
  areas_.NewCompany()->name = "Bare Co.";
  areas_.NewProfessional()->name = "Not printed on 704";

  // Entries{} is no entry and Entries{""} is one blank entry. The comparison tells them apart, so
  // Bare Co. has no category entry but three blank texts.
  const std::vector<Cells> improvement{
      {Entries{"Acme Co."}, Entries{"Quality"}, Entries{"Plant manager"}, Entries{"No recalls"}, Entries{"Trust"}},
      {Entries{"Bare Co."}, Entries{}, Entries{""}, Entries{""}, Entries{""}},
  };
  EXPECT_EQ(Sections(kCompanyArea, OverviewLayout::Texts), improvement);

  CFulfillmentArea& family = *areas_.NewPersonal();
  family.name = "Family";
  CFulfillmentCategory& health = family.NewCategory(areas_.NextFreeCategoryId());
  health.name = "Health";
  health.description = "Strong for the children";
  CFulfillmentRole& runner = health.NewRole();
  runner.name = "Runner";
  runner.NewRoleItem().text = "Shoes";
  runner.NewRoleItem().text = "Club";
  // A role without items still gets its own section, with one blank entry in the last column.
  health.NewRole().name = "Cook";
  CFulfillmentCategory& home = family.NewCategory(areas_.NextFreeCategoryId());
  home.name = "Home";
  // Left out of the expected table: a personal area without categories gives no section, where the
  // company area Bare Co. gave one.
  areas_.NewPersonal()->name = "Without categories";

  // Each role makes a section, and the description comes with the first role, so Cook's section
  // leaves area, category and description empty. Home has no roles and still gets one section,
  // with blanks.
  const std::vector<Cells> fulfilment{
      {Entries{"Family"}, Entries{"Health"}, Entries{"Strong for the children"}, Entries{"Runner"},
       Entries{"Shoes", "Club"}},
      {Entries{}, Entries{}, Entries{}, Entries{"Cook"}, Entries{""}},
      {Entries{}, Entries{"Home"}, Entries{""}, Entries{""}, Entries{""}},
  };
  EXPECT_EQ(Sections(kPersonalArea, OverviewLayout::Texts), fulfilment);
}

TEST(OverviewColumns, EachKindAndLayoutHasItsHeadingsAndShares) {
  struct Case {
    AreaKind kind;
    OverviewLayout layout;
    std::vector<std::string> titles;
    std::vector<int> percents;
  };
  const Case cases[] = {
      {kProfessionalArea, OverviewLayout::KeyResults, {"AOM", "Master COI", "KRA", "Must Outcome", "Project"},
       {20, 20, 20, 20, 20}},
      {kCompanyArea, OverviewLayout::Texts, {"AOM", "Master COI", "Owner", "Ult. Vision", "Ult. Purpose"},
       {20, 20, 20, 20, 20}},
      {kPersonalArea, OverviewLayout::KeyResults, {"AOM", "Master COF", "KRA", "Must Outcome", "Project"},
       {20, 20, 20, 20, 20}},
      {kPersonalArea, OverviewLayout::Texts, {"AOM", "Master COF", "Category Desc", "Roles", ""},
       {20, 20, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> titles;
    std::vector<int> percents;
    // Collected in order and compared as whole lists, so a missing, extra or swapped column fails
    // as well as a wrong title.
    for (const GridColumn& column : OverviewColumns(c.kind, c.layout)) {
      titles.push_back(column.title);
      percents.push_back(column.width.value);
      // The print share is a fraction of the same width, 0.2 for 20 percent. The product may be
      // off by a rounding error, hence the float comparison.
      EXPECT_FLOAT_EQ(column.printShare * 100, static_cast<float>(column.width.value)) << column.title;
    }
    EXPECT_EQ(titles, c.titles) << c.kind;
    EXPECT_EQ(percents, c.percents) << c.kind;
  }
  EXPECT_EQ(OverviewLayoutOf(1), OverviewLayout::Texts);
  EXPECT_EQ(OverviewLayoutOf(0), OverviewLayout::KeyResults);
  // A number that stands for no layout falls back to the key results.
  EXPECT_EQ(OverviewLayoutOf(7), OverviewLayout::KeyResults);
  // Columns count from 0, so 2 is the KRA column here. In the text layout the same column is
  // white.
  EXPECT_EQ(OverviewCellColor(OverviewLayout::KeyResults, 2), 0x02F5C3FFu);
  EXPECT_EQ(OverviewCellColor(OverviewLayout::KeyResults, 3), kPaletteWhite);
  EXPECT_EQ(OverviewCellColor(OverviewLayout::Texts, 2), kPaletteWhite);
}

}  // namespace
}  // namespace velm
