// New, Modify and Delete from the area chooser, through the area name dialog
// (professional and personal areas) and the company area dialog, answered
// by typing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "categories/screens/area_name_dlg.h"
#include "categories/screens/company_area_dlg.h"
#include "tests/categories/screens/zuvi_screen_test.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screenshot.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

constexpr const char* kNoName = "You must enter a name for this Area of Focus.";
constexpr const char* kDuplicate = "An Area of Management already exists with this name. Please select a new name.";

using Texts = std::vector<std::string>;

// The order name, company, department, team is what the expected lists in the tests below follow;
// an empty string stands for a level the area does not have.
Texts TextsOf(const CImprovementArea& area) { return {area.name, area.company, area.department, area.team}; }

class AreaDialogs : public ZuviScreenTest {
 protected:
  // Types the three texts of the company dialog as a user does, top down.
  static void TypeTexts(CCompanyAreaDlg& dialog, const QString& company, const QString& department,
                        const QString& team) {
    // The company goes first because it decides whether the department field is enabled, and the
    // department in turn whether the team field is. A field found disabled is skipped, so its
    // argument has no effect.
    TypeOver(*dialog.companyBox()->lineEdit(), company);
    if (dialog.departmentBox()->isEnabled()) TypeOver(*dialog.departmentBox()->lineEdit(), department);
    if (dialog.teamEdit()->isEnabled()) TypeOver(*dialog.teamEdit(), team);
  }
  // Modify on the company area shown, the dialog worked by `user`.
  void ModifyCompanyArea(CImprovementArea& area, std::function<void(CCompanyAreaDlg&)> user) {
    // The id is set before the screen is entered, so that the screen opens on this area and Modify
    // applies to it.
    chooser().SetCurrentId(area.id, screen::kZuviCompany);
    GoTo(group::kZuvi, screen::kZuviCompany, today_);
    // The steps are handed over before the menu entry is chosen, since the dialog opens and closes
    // within DropChooser.
    WhenOpen<CCompanyAreaDlg>(std::move(user));
    DropChooser("Modify Area of Management...");
  }
};

TEST_F(AreaDialogs, NewAndModifyNameAProfessionalAreaAsTyped) {
  AddProfessional("Consulting");
  PlanLinks links = doc_.GetAreaLinks();
  // One area made and deleted leaves a count of 0 but a counter that has moved on, so the name
  // offered next is #2 and not #1.
  areas().DeleteProfessional(links, 0);
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  WhenOpen<CAreaNameDlg>([this](CAreaNameDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Area of Management");
    EXPECT_EQ(dialog.nameEdit()->text(), "My Area of Management #2") << "the counter, not the count";
    EXPECT_EQ(dialog.nameEdit()->selectedText(), dialog.nameEdit()->text());
    SaveScreenshot(dialog, "zuvi-area-name-dialog");
    // Three blanks count as no name: accept shows the message and leaves the dialog open for the
    // next try.
    TypeOver(*dialog.nameEdit(), "   ");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "a blank name";
    EXPECT_EQ(ui_.messageTexts().back(), kNoName);
    TypeOver(*dialog.nameEdit(), "  Sales  ");
    dialog.findChild<QPushButton*>("okButton")->click();
  });
  DropChooser("New Area of Management...");
  ASSERT_EQ(areas().GetProfessionalCount(), 1);
  EXPECT_EQ(areas().GetProfessionalAt(0)->name, "Sales");
  EXPECT_EQ(Caption(), "Sales");
  EXPECT_EQ(zuvi().improvementScreen().area(), areas().GetProfessionalAt(0));

  WhenOpen<CAreaNameDlg>([](CAreaNameDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Modify Area of Management");
    EXPECT_EQ(dialog.nameEdit()->text(), "Sales");
    TypeOver(*dialog.nameEdit(), "Marketing");
    dialog.reject();
  });
  DropChooser("Modify Area of Management...");
  EXPECT_EQ(Caption(), "Sales") << "cancelled";
  WhenOpen<CAreaNameDlg>([](CAreaNameDlg& dialog) {
    TypeOver(*dialog.nameEdit(), "Marketing");
    dialog.accept();
  });
  DropChooser("Modify Area of Management...");
  EXPECT_EQ(Caption(), "Marketing");
}

// The dialogs open with the focus in the name's field and its text
// selected: a name typed at once replaces the one offered.
TEST_F(AreaDialogs, ANameTypedAtOnceReplacesTheOfferedName) {
  GoTo(group::kZuvi, screen::kZuviProfessional, today_);
  WhenOpen<CAreaNameDlg>([](CAreaNameDlg& dialog) {
    // Types into whatever widget has the focus, without naming a field, so the test fails if the
    // focus or the selection is wrong on opening.
    TypeAtFocus("Sales");
    dialog.accept();
  });
  DropChooser("New Area of Management...");
  EXPECT_EQ(Caption(), "Sales");

  GoTo(group::kZuvi, screen::kZuviCompany, today_);
  WhenOpen<CCompanyAreaDlg>([](CCompanyAreaDlg& dialog) {
    TypeAtFocus("Acme");
    dialog.accept();
  });
  DropChooser("New Area of Management...");
  ASSERT_EQ(areas().GetCompanyCount(), 1);
  // Only Acme was typed: the label Co. is added to the company, and the area takes its name from
  // the company as there is no deeper text.
  EXPECT_EQ(TextsOf(*areas().GetCompanyAt(0)), (Texts{"Acme Co.", "Acme Co.", "", ""}));

  AddCompany("Design Dept.", "Acme Co.", "Design Dept.");
  ModifyCompanyArea(*areas().GetCompanyAt(1), [](CCompanyAreaDlg& dialog) {
    EXPECT_EQ(QApplication::focusWidget(), dialog.departmentBox()) << "the department names this area";
    TypeAtFocus("Print");
    dialog.accept();
  });
  EXPECT_EQ(TextsOf(*areas().GetCompanyAt(1)), (Texts{"Print Dept.", "Acme Co.", "Print Dept.", ""}));
}

TEST_F(AreaDialogs, DeleteAsksFirstAndThenShowsTheFirstArea) {
  AddPersonal("Family");
  AddPersonal("Health");
  GoTo(group::kZuvi, screen::kZuviPersonal, today_);
  DropChooser("Health");
  // The answer is set before the menu entry is chosen, because the question comes up within that
  // call. No must leave both areas in place.
  ui_.AnswerNextMessage(Answer::No);
  DropChooser("Delete Area of Management");
  EXPECT_EQ(ui_.messageTexts().back(), "Are You Sure You Want to Delete this Area of Management?");
  EXPECT_EQ(areas().GetPersonalCount(), 2);
  ui_.AnswerNextMessage(Answer::Yes);
  DropChooser("Delete Area of Management");
  EXPECT_EQ(areas().GetPersonalCount(), 1);
  EXPECT_EQ(Caption(), "Family");
  EXPECT_EQ(zuvi().fulfillmentScreen().area()->name, "Family");
  ui_.AnswerNextMessage(Answer::Yes);
  DropChooser("Delete Area of Management");
  EXPECT_EQ(Caption(), "<No Area of Management>");
  EXPECT_EQ(zuvi().fulfillmentScreen().area(), nullptr);
}

TEST_F(AreaDialogs, ANewCompanyAreaIsNamedAfterItsDeepestText) {
  GoTo(group::kZuvi, screen::kZuviCompany, today_);
  WhenOpen<CCompanyAreaDlg>([](CCompanyAreaDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Area of Management");
    EXPECT_EQ(dialog.companyBox()->currentText(), "My Area of Management #1");
    // The offered name is no company of the plan yet, so there is nothing to put a department
    // under and both lower fields stay disabled.
    EXPECT_FALSE(dialog.departmentBox()->isEnabled());
    EXPECT_FALSE(dialog.teamEdit()->isEnabled());
    EXPECT_TRUE(dialog.autoLabelBox()->isChecked());
    dialog.accept();
  });
  DropChooser("New Area of Management...");
  EXPECT_EQ(TextsOf(*areas().GetCompanyAt(0)),
            (Texts{"My Area of Management #1 Co.", "My Area of Management #1 Co.", "", ""}));
  EXPECT_EQ(Caption(), "My Area of Management #1 Co.");

  WhenOpen<CCompanyAreaDlg>([](CCompanyAreaDlg& dialog) {
    // Typed with its label, since the department field opens only for a company the plan has, and
    // the plan has it as stored, with Co. at the end.
    TypeOver(*dialog.companyBox()->lineEdit(), "My Area of Management #1 Co.");
    EXPECT_TRUE(dialog.departmentBox()->isEnabled()) << "a company of the plan";
    TypeOver(*dialog.departmentBox()->lineEdit(), "Design");
    EXPECT_FALSE(dialog.teamEdit()->isEnabled()) << "a department without an area";
    // With the label off, Design is stored without Dept.; the setting also goes to the profile,
    // read below with a default of 1 so that 0 proves it was written.
    dialog.autoLabelBox()->setChecked(false);
    SaveScreenshot(dialog, "zuvi-company-area-dialog");
    dialog.accept();
  });
  DropChooser("New Area of Management...");
  EXPECT_EQ(TextsOf(*areas().GetCompanyAt(1)), (Texts{"Design", "My Area of Management #1 Co.", "Design", ""}));
  EXPECT_EQ(profile_.GetInt("Version 1.0", "ZUVIAutoLabel", 1), 0);

  WhenOpen<CCompanyAreaDlg>([this](CCompanyAreaDlg& dialog) {
    EXPECT_FALSE(dialog.autoLabelBox()->isChecked()) << "as the profile keeps it";
    // Entry 0 of each list is the company and the department made above. Design has an area of its
    // own by now, which opens the team field.
    ChooseFromList(*dialog.companyBox(), 0);
    ChooseFromList(*dialog.departmentBox(), 0);
    EXPECT_TRUE(dialog.teamEdit()->isEnabled());
    EXPECT_EQ(dialog.teamEdit()->text(), "");
    // An empty team would make a second area for the same company and department, so accept
    // refuses it.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "the department's own area again";
    EXPECT_EQ(ui_.messageTexts().back(), kDuplicate);
    // The label comes back for the new text only: Print turns into Print Team, while the chosen
    // Design stays without Dept.
    dialog.autoLabelBox()->setChecked(true);
    TypeOver(*dialog.teamEdit(), "Print");
    dialog.accept();
  });
  DropChooser("New Area of Management...");
  EXPECT_EQ(TextsOf(*areas().GetCompanyAt(2)),
            (Texts{"Print Team", "My Area of Management #1 Co.", "Design", "Print Team"}));
  // Headings and areas share the list: the company heading, its own area indented by two, the
  // Design heading, then Design and Print Team indented by four. The star marks the area shown.
  EXPECT_EQ(DropChooser(), (Texts{"My Area of Management #1 Co.", "  My Area of Management #1 Co.", "  Design",
                                  "    Design", "    Print Team*", "-", "New Area of Management...",
                                  "Modify Area of Management...", "Delete Area of Management"}));
}

TEST_F(AreaDialogs, ModifyCarriesACompanyOrDepartmentOverToTheAreasUnderIt) {
  CImprovementArea& company = AddCompany("Acme Co.", "Acme Co.");
  CImprovementArea& team = AddCompany("East Team", "Acme Co.", "Sales Dept.", "East Team");
  CImprovementArea& department = AddCompany("Sales Dept.", "Acme Co.", "Sales Dept.");

  ModifyCompanyArea(company, [](CCompanyAreaDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Modify Acme Co.");
    EXPECT_FALSE(dialog.departmentBox()->isEnabled());
    // Apex is stored as Apex Co. and replaces the company text of the team as well; the team's
    // name stays, being taken from its team text.
    TypeTexts(dialog, "Apex", "", "");
    dialog.accept();
  });
  EXPECT_EQ(TextsOf(company), (Texts{"Apex Co.", "Apex Co.", "", ""}));
  EXPECT_EQ(TextsOf(team), (Texts{"East Team", "Apex Co.", "Sales Dept.", "East Team"}));
  EXPECT_EQ(Caption(), "Apex Co.");

  ModifyCompanyArea(department, [](CCompanyAreaDlg& dialog) {
    EXPECT_EQ(dialog.departmentBox()->currentText(), "Sales Dept.");
    EXPECT_FALSE(dialog.teamEdit()->isEnabled());
    TypeOver(*dialog.departmentBox()->lineEdit(), "Marketing");
    dialog.accept();
  });
  EXPECT_EQ(TextsOf(department), (Texts{"Marketing Dept.", "Apex Co.", "Marketing Dept.", ""}));
  EXPECT_EQ(TextsOf(team), (Texts{"East Team", "Apex Co.", "Marketing Dept.", "East Team"}));

  ModifyCompanyArea(team, [](CCompanyAreaDlg& dialog) {
    EXPECT_EQ(dialog.teamEdit()->text(), "East Team");
    TypeOver(*dialog.teamEdit(), "West");
    dialog.accept();
  });
  EXPECT_EQ(TextsOf(team), (Texts{"West Team", "Apex Co.", "Marketing Dept.", "West Team"}));
}

TEST_F(AreaDialogs, ADepartmentTurnedIntoACompanyTakesItsTeamsAlong) {
  CImprovementArea& department = AddCompany("Sales Dept.", "Acme Co.", "Sales Dept.");
  CImprovementArea& team = AddCompany("East Team", "Acme Co.", "Sales Dept.", "East Team");
  ModifyCompanyArea(department, [](CCompanyAreaDlg& dialog) {
    ChooseFromList(*dialog.companyBox(), 0);
    // With the department cleared, the company is the deepest text left and the area takes its
    // name: Sales Dept. becomes Acme Co.
    TypeOver(*dialog.departmentBox()->lineEdit(), "");
    dialog.accept();
  });
  EXPECT_EQ(TextsOf(department), (Texts{"Acme Co.", "Acme Co.", "", ""}));
  // The team moves up one level: East Team loses its label and becomes the department East,
  // without Dept., and the team text is empty.
  EXPECT_EQ(TextsOf(team), (Texts{"East", "Acme Co.", "East", ""}));
  EXPECT_EQ(DropChooser(), (Texts{"Acme Co.", "  Acme Co.*", "  East", "    East", "-", "New Area of Management...",
                                  "Modify Area of Management...", "Delete Area of Management"}))
      << "the former team is offered as a department";
}

}  // namespace
}  // namespace velm::test
