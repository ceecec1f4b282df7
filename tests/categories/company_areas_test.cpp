// Company areas: how the company dialog names them, refuses a duplicate and
// carries a renamed company or department over to the areas under it.
#include <gtest/gtest.h>

#include "categories/company_area_form.h"

// Texts a failure prints.
void PrintTo(const NewAreaDetails& texts, std::ostream* out) {
  *out << '"' << texts.name << "\" (" << texts.company << " / " << texts.department << " / " << texts.team << ')';
}

namespace velm {
namespace {

NewAreaDetails Texts(const char* name, const char* company, const char* department, const char* team) {
  return {name, company, department, team};
}

NewAreaDetails TextsOf(const CImprovementArea& area) { return {area.name, area.company, area.department, area.team}; }

// Returns a reference that has to stay valid while more areas are added, since the CompanyTree
// fixture keeps five of them.
CImprovementArea& AddCompanyArea(CAreaOfManagementList& areas, const NewAreaDetails& texts) {
  CImprovementArea& area = *areas.NewCompany();
  area.name = texts.name;
  area.company = texts.company;
  area.department = texts.department;
  area.team = texts.team;
  return area;
}

TEST(CompanyAreaNaming, TheDeepestTextNamesTheAreaWithItsLabel) {
  // The texts as typed and as they should stand after naming, with the label switch between them.
  struct Case {
    const char* what;
    NewAreaDetails typed;
    bool autoLabel;
    NewAreaDetails named;
  };
  // The deepest text that is filled in gets its label and becomes the name: "Sales" as department
  // gives "Sales Dept." in both places. A text that already ends in its label is not labelled
  // twice, and blanks count as empty, so they get no label at all.
  const Case cases[] = {
      {"the preset name kept", Texts("", "My Area of Management #1", "", ""), true,
       Texts("My Area of Management #1 Co.", "My Area of Management #1 Co.", "", "")},
      {"a department", Texts("", "Acme Co.", "Sales", ""), true, Texts("Sales Dept.", "Acme Co.", "Sales Dept.", "")},
      {"labels off", Texts("", "Acme Co.", "Sales", ""), false, Texts("Sales", "Acme Co.", "Sales", "")},
      {"a team already labelled", Texts("", "Acme Co.", "Sales Dept.", "East Team"), true,
       Texts("East Team", "Acme Co.", "Sales Dept.", "East Team")},
      {"white space around the texts", Texts("", "  Sales  ", "", ""), true, Texts("Sales Co.", "Sales Co.", "", "")},
      {"nothing but blanks", Texts("", "   ", "", ""), true, Texts("", "", "", "")},
  };
  for (const Case& c : cases) {
    // NameCompanyArea changes the texts in place, so it works on a copy of the constant case.
    NewAreaDetails texts = c.typed;
    CAreaOfManagementList::NameCompanyArea(texts, c.autoLabel);
    EXPECT_EQ(texts, c.named) << c.what;
  }
}

// A company C with a department D and its team T, a second team of D before
// the department's own area, and another company with a department D too.
class CompanyTree : public testing::Test {
 protected:
  // The members are initialised in the order of their declaration, so the areas enter the list in
  // that order too, with West Team ahead of its department.
  CompanyTree()
      : earlyTeam_(AddCompanyArea(areas_, Texts("West Team", "C Co.", "D Dept.", "West Team"))),
        company_(AddCompanyArea(areas_, Texts("C Co.", "C Co.", "", ""))),
        department_(AddCompanyArea(areas_, Texts("D Dept.", "C Co.", "D Dept.", ""))),
        team_(AddCompanyArea(areas_, Texts("T Team", "C Co.", "D Dept.", "T Team"))),
        other_(AddCompanyArea(areas_, Texts("D Dept.", "O Co.", "D Dept.", ""))) {}

  // Modify through the dialog's rules: the texts typed over the area's.
  NewAreaDetails Modify(CImprovementArea& area, const char* company, const char* department, const char* team) {
    // The form works on texts and does not write to the edited area. Accept carries the change
    // over to the areas under it, and the caller then stores the returned texts in the area
    // itself, as the lines below do.
    CompanyAreaForm form = CompanyAreaForm::ForModify(areas_, area.id);
    // Typed from the top down, because a change of company can empty the fields below it.
    form.TypeCompany(company);
    form.TypeDepartment(department);
    form.TypeTeam(team);
    auto accepted = form.Accept(true);
    // Accept returns either texts or a refusal message. On a refusal std::get throws, so this
    // helper is only for changes that are expected to pass.
    const NewAreaDetails texts = std::get<NewAreaDetails>(accepted);
    area.name = texts.name;
    area.company = texts.company;
    area.department = texts.department;
    area.team = texts.team;
    return texts;
  }

  // Must be declared before the references, which are bound to areas created in it.
  CAreaOfManagementList areas_;
  CImprovementArea& earlyTeam_;
  CImprovementArea& company_;
  CImprovementArea& department_;
  CImprovementArea& team_;
  CImprovementArea& other_;
};

TEST_F(CompanyTree, RenamingADepartmentRenamesItWhereverItsTeamsStand) {
  EXPECT_EQ(Modify(department_, "C Co.", "Sales", ""), Texts("Sales Dept.", "C Co.", "Sales Dept.", ""));
  // This team stands before its department in the list, so the change has to reach areas on both
  // sides of the one edited.
  EXPECT_EQ(TextsOf(earlyTeam_), Texts("West Team", "C Co.", "Sales Dept.", "West Team"));
  EXPECT_EQ(TextsOf(team_), Texts("T Team", "C Co.", "Sales Dept.", "T Team"));
  // A department is matched together with its company; the same department name under O Co. is
  // left alone.
  EXPECT_EQ(TextsOf(other_), Texts("D Dept.", "O Co.", "D Dept.", "")) << "another company's department";
  EXPECT_EQ(TextsOf(company_), Texts("C Co.", "C Co.", "", ""));
}

TEST_F(CompanyTree, RenamingACompanyRenamesItInEveryAreaOfIt) {
  Modify(company_, "Acme", "", "");
  // Each area with the company text "C Co." gets "Acme Co.", at whatever level it stands. The
  // names of the department and the teams stay, as their deepest texts have not changed.
  for (const CImprovementArea* area : {&earlyTeam_, &company_, &department_, &team_}) {
    EXPECT_EQ(area->company, "Acme Co.") << area->name;
  }
  EXPECT_EQ(TextsOf(team_), Texts("T Team", "Acme Co.", "D Dept.", "T Team"));
  EXPECT_EQ(other_.company, "O Co.");
}

// Carried over, the teams' texts move away from their names: each then takes
// its deepest text as name, so the chooser still offers it.
TEST_F(CompanyTree, ADepartmentTurnedIntoACompanyMakesItsTeamsDepartments) {
  const CImprovementArea& night = AddCompanyArea(areas_, Texts("Night Team", "O Co.", "D Dept.", "Night Team"));
  // Emptying the department field turns the department area into the company area of O Co., which
  // is free because O Co. has none yet.
  EXPECT_EQ(Modify(other_, "O Co.", "", ""), Texts("O Co.", "O Co.", "", ""));
  // The team moves up one level: "Night Team" loses its team label and becomes the department
  // "Night". No department label is added.
  EXPECT_EQ(TextsOf(night), Texts("Night", "O Co.", "Night", ""));
  EXPECT_EQ(TextsOf(team_), Texts("T Team", "C Co.", "D Dept.", "T Team")) << "the other company's D";

  CompanyAreaForm refused = CompanyAreaForm::ForModify(areas_, department_.id);
  refused.TypeCompany("C Co.");
  // The variant holds the message, so there are no texts that could be stored in the area.
  EXPECT_TRUE(std::holds_alternative<std::string>(refused.Accept(true))) << "C has its company area already";
  EXPECT_EQ(TextsOf(team_), Texts("T Team", "C Co.", "D Dept.", "T Team")) << "a refusal carries nothing over";
}

TEST_F(CompanyTree, ACompanyTurnedIntoADepartmentMakesItsDepartmentsTeams) {
  CImprovementArea& solo = AddCompanyArea(areas_, Texts("Solo Co.", "Solo Co.", "", ""));
  AddCompanyArea(areas_, Texts("Ops Dept.", "Solo Co.", "Ops Dept.", ""));
  // Taken from the end of the list right after the area was added there.
  const CImprovementArea& ops = *areas_.companyAreas.back();
  const NewAreaDetails before = TextsOf(solo);
  const NewAreaDetails after = Texts("Solo Dept.", "C Co.", "Solo Dept.", "");
  // Called directly with the old and the new texts, without a form. The old ones tell which areas
  // belong to the change, the new ones what they receive.
  areas_.CarryOverCompanyChange(before, after);
  // The reverse of the move up: the former company fills the department field, and "Ops Dept."
  // moves down to the team field as "Ops", without its label.
  EXPECT_EQ(TextsOf(ops), Texts("Ops", "C Co.", "Solo Dept.", "Ops"));
}

TEST_F(CompanyTree, ATeamCarriesNothingOver) {
  // A team is the lowest level, so no other area has it above itself. Its sibling and its
  // department must stay as they are.
  Modify(team_, "C Co.", "D Dept.", "North");
  EXPECT_EQ(TextsOf(team_), Texts("North Team", "C Co.", "D Dept.", "North Team"));
  EXPECT_EQ(TextsOf(earlyTeam_), Texts("West Team", "C Co.", "D Dept.", "West Team"));
  EXPECT_EQ(TextsOf(department_), Texts("D Dept.", "C Co.", "D Dept.", ""));
}

TEST_F(CompanyTree, ASecondAreaWithTheSameTextsIsRefused) {
  // The 9 goes into the preset company name, which the typed text then replaces.
  CompanyAreaForm added = CompanyAreaForm::ForNew(areas_, 9);
  added.TypeCompany("C Co.");
  added.TypeDepartment("D Dept.");
  added.TypeTeam("T");
  const auto refused = added.Accept(true);
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_EQ(std::get<std::string>(refused),
            "An Area of Management already exists with this name. Please select a new name.");

  CompanyAreaForm unchanged = CompanyAreaForm::ForModify(areas_, team_.id);
  // An unchanged Modify has to pass, so the search for a duplicate must leave out the area being
  // edited.
  EXPECT_EQ(std::get<NewAreaDetails>(unchanged.Accept(true)), TextsOf(team_)) << "the area itself";

  CompanyAreaForm blank = CompanyAreaForm::ForNew(areas_, 9);
  blank.TypeCompany("");
  // With no text at any level there is no name to give, and this message comes back in place of
  // the one about duplicates.
  EXPECT_EQ(std::get<std::string>(blank.Accept(true)), "You must enter a name for this Area of Focus.");
}

// Checks which texts a Modify form starts with and which fields are open: an area's own level and
// those above it, plus the level below a company or not, as the table states.
TEST_F(CompanyTree, TheFieldsOpenAsTheAreaStands) {
  struct Case {
    const char* what;
    const CImprovementArea* area;
    CompanyAreaForm::Fields fields;  // the lists left out
  };
  const Case cases[] = {
      {"a company", &company_, {"C Co.", "", "", {}, {}, false, false}},
      {"a department", &department_, {"C Co.", "D Dept.", "", {}, {}, true, false}},
      {"a team", &team_, {"C Co.", "D Dept.", "T Team", {}, {}, true, true}},
  };
  for (const Case& c : cases) {
    const CompanyAreaForm form = CompanyAreaForm::ForModify(areas_, c.area->id);
    const CompanyAreaForm::Fields& fields = form.fields();
    EXPECT_EQ(fields.company, c.fields.company) << c.what;
    EXPECT_EQ(fields.department, c.fields.department) << c.what;
    EXPECT_EQ(fields.team, c.fields.team) << c.what;
    EXPECT_EQ(fields.departmentEnabled, c.fields.departmentEnabled) << c.what;
    EXPECT_EQ(fields.teamEnabled, c.fields.teamEnabled) << c.what;
    // Four areas name C Co., yet it is listed once.
    EXPECT_EQ(fields.companies, (std::vector<std::string>{"C Co.", "O Co."})) << c.what;
    EXPECT_EQ(form.caption(), "Modify " + c.area->name) << c.what;
  }
  EXPECT_EQ(CompanyAreaForm::ForModify(areas_, team_.id).fields().departments, std::vector<std::string>{"D Dept."});

  team_.name = std::string(60, 'x');
  // A name of 60 characters is cut to its first 50 and gets three dots.
  EXPECT_EQ(CompanyAreaForm::ForModify(areas_, team_.id).caption(), "Modify " + std::string(50, 'x') + "...");
  // An id that is not in the list gives an empty form and no failure.
  const CompanyAreaForm missing = CompanyAreaForm::ForModify(areas_, 99);
  EXPECT_EQ(missing.caption(), "");
  EXPECT_EQ(missing.fields().company, "");
}

TEST_F(CompanyTree, TypingAndChoosingOpenTheFieldsBelow) {
  CompanyAreaForm form = CompanyAreaForm::ForNew(areas_, 6);
  EXPECT_EQ(form.caption(), "New Area of Management");
  EXPECT_EQ(form.fields().company, "My Area of Management #6");
  // The preset name is not a company of the plan, so there is nothing to put a department under.
  EXPECT_FALSE(form.fields().departmentEnabled);

  form.TypeCompany("O Co.");
  EXPECT_TRUE(form.fields().departmentEnabled) << "a company of the plan";
  EXPECT_EQ(form.fields().departments, std::vector<std::string>{"D Dept."}) << "that company's departments only";
  form.TypeDepartment("D Dept.");
  EXPECT_FALSE(form.fields().teamEnabled) << "the department's own name";
  form.TypeDepartment("D");
  EXPECT_FALSE(form.fields().teamEnabled) << "no such department";
  // Takes a position in the form's department list. Choosing opens the team field, although typing
  // the same text above did not.
  form.ChooseDepartment(0);
  EXPECT_TRUE(form.fields().teamEnabled);
  form.TypeTeam("Night");
  form.TypeCompany("New Co.");
  EXPECT_FALSE(form.fields().departmentEnabled) << "a company the plan does not know";
  EXPECT_EQ(form.fields().team, "") << "no team is left under an unknown company";
  EXPECT_FALSE(form.fields().teamEnabled);
  form.TypeCompany("");
  EXPECT_FALSE(form.fields().departmentEnabled);

  // Position 0 in the company list is C Co. A new area starts with an empty department after the
  // choice.
  form.ChooseCompany(0);
  EXPECT_EQ(form.fields().company, "C Co.");
  EXPECT_EQ(form.fields().department, "");
  EXPECT_TRUE(form.fields().departmentEnabled);

  CompanyAreaForm modify = CompanyAreaForm::ForModify(areas_, team_.id);
  modify.ChooseDepartment(0);
  EXPECT_EQ(modify.fields().team, "T Team") << "Modify offers the area's name again";
  // Position 1 is O Co. When modifying, the area's name moves to the field just below the chosen
  // level: to the team after a department, to the department after a company.
  modify.ChooseCompany(1);
  EXPECT_EQ(modify.fields().department, "T Team");
}

TEST(AreaNames, NamesAreTrimmedAndDefaultsNumbered) {
  EXPECT_EQ(TrimmedAreaName("  Sales \t"), "Sales");
  // Blanks alone leave an empty name, the case that the message below is for.
  EXPECT_EQ(TrimmedAreaName("   "), "");
  EXPECT_EQ(DefaultAreaName(4), "My Area of Management #4");
  EXPECT_EQ(NoAreaNameMessage(), "You must enter a name for this Area of Focus.");
}

}  // namespace
}  // namespace velm
