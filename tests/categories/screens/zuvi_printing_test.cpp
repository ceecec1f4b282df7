// Print Screen on the ZUVI screens: the print options dialog, and the
// overview of every area of the kind in the layout chosen, printed to PDF.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "categories/screens/zuvi_print_options_dlg.h"
#include "projects/project_list.h"
#include "tests/categories/screens/zuvi_screen_test.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screenshot.h"

namespace velm::test {
namespace {

using Texts = std::vector<std::string>;

// Runs Print Screen through the main window and reads the text back from the PDF pages. The
// constructor fills the document with areas of three kinds, PrintScreen goes to a screen, answers
// the options dialog and returns the pages, and the tests search them for texts that must or must
// not be there. The layout chosen stays in doc_.printOption between prints, so the order of
// PrintScreen calls within a test matters.
class ZuviPrinting : public ZuviScreenTest {
 protected:
  ZuviPrinting() {
    CImprovementArea& consulting = AddProfessional("Consulting");
    CImprovementCategory& sales = consulting.NewCategory(areas().NextFreeCategoryId());
    sales.name = "Sales";
    sales.owner = "Sales lead";
    sales.vision = "Clients for life";
    sales.purpose = "Trust earned";
    PlanLinks links = doc_.GetAreaLinks();
    // Made on the category itself and not in a key result area, so it prints under "(Unassigned)",
    // while "Three retainers" prints under "Clients".
    CMustOutcome& quota = sales.NewMustOutcome(links);
    quota.text = "Make the quota";
    CKeyResultArea& clients = sales.NewKRA();
    clients.name = "Clients";
    clients.NewMustOutcome(links).text = "Three retainers";
    for (const char* name : {"Cold calls", "Trade fair"}) {
      // The link by id to the quota is what puts both projects in the PROJECT column; area and
      // category alone would not tie them to a must outcome.
      NewSampleProject(doc_.GetProjectList(), name, 4, consulting.id, sales.id).mustOutcomeId = quota.id;
    }
    // Has no category: the key result layout leaves such an area out and the text layout still
    // prints it, and the professional cases check both.
    AddProfessional("Choir");

    // Quality gets no key result area and no must outcome, yet the company key results still show
    // "(Unassigned)" for it.
    CImprovementCategory& quality = AddCompany("Acme Co.", "Acme Co.").NewCategory(areas().NextFreeCategoryId());
    quality.name = "Quality";
    quality.owner = "Plant manager";

    CFulfillmentCategory& health = AddPersonal("Family").NewCategory(areas().NextFreeCategoryId());
    health.name = "Health";
    health.description = "Strong for the children";
    CFulfillmentRole& runner = health.NewRole();
    runner.name = "Runner";
    runner.NewRoleItem().text = "Club on Thursdays";
  }

  // Print Screen with the option chosen in the dialog (0: Escape), which
  // must offer `disabled` greyed. The printed pages.
  Texts PrintScreen(int screen, int choice, int disabled) {
    GoTo(group::kZuvi, screen, today_);
    // Set up before PrintToPdf sends the command, because the dialog opens while that command runs
    // and has to be answered there.
    WhenOpen<CZuviPrintOptionsDlg>([choice, disabled](CZuviPrintOptionsDlg& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "ZUVI Print Options");
      // The dialog opens on 1150 whatever was chosen before; the Escape test comes here a second
      // time with option 1 already stored.
      EXPECT_TRUE(dialog.choice(1150)->isChecked());
      for (const int id : {1150, 1151, 1152}) EXPECT_EQ(dialog.choice(id)->isEnabled(), id != disabled) << id;
      // Leaves without a click or OK. The print goes on all the same, with the option the document
      // already holds.
      if (choice == 0) return dialog.reject();
      dialog.choice(choice)->click();
      dialog.findChild<QPushButton*>("okButton")->click();
    });
    return PrintToPdf(command::kPrintScreen);
  }
};

// Searches for substrings, case included, so column titles are given in capitals as they print. A
// text broken across two lines would not match whole; "Strong for the" is therefore enough for
// "Strong for the children".
void ExpectPrinted(const std::string& page, const Texts& texts, const std::string& what) {
  for (const std::string& text : texts) EXPECT_NE(page.find(text), std::string::npos) << what << ": " << text;
}

// An empty page would pass this check, so it means something only next to ExpectPrinted on the
// same page.
void ExpectNotPrinted(const std::string& page, const Texts& texts, const std::string& what) {
  for (const std::string& text : texts) EXPECT_EQ(page.find(text), std::string::npos) << what << ": " << text;
}

TEST_F(ZuviPrinting, EachKindPrintsItsAreasInTheLayoutChosen) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  struct Case {
    const char* what;
    int screen;
    int choice;
    int disabled;
    // The stored value, not the button's id: 1150 gives 0, and 1151 or 1152, whichever the kind
    // offers, gives 1.
    int option;
    Texts printed;
    Texts left;
  };
  // The expected option alternates 0, 1, 0, 1 from case to case, so a value left over from the
  // case before fails.
  const Case cases[] = {
      {"professional key results", screen::kZuviProfessional, 1150, 1152, 0,
       {"ZUVI! (PROFESSIONAL)", "AOM", "MASTER COI", "KRA", "MUST OUTCOME", "PROJECT", "Consulting", "Sales",
        "(Unassigned)", "Make the quota", "Cold calls", "Trade fair", "Clients", "Three retainers"},
       {"Choir", "Acme", "Family", "OWNER"}},
      {"professional texts", screen::kZuviProfessional, 1151, 1152, 1,
       {"ZUVI! (PROFESSIONAL)", "OWNER", "ULT. VISION", "ULT. PURPOSE", "Consulting", "Sales lead",
        "Clients for life", "Trust earned", "Choir"},
       {"KRA", "Make the quota"}},
      {"company key results", screen::kZuviCompany, 1150, 1152, 0,
       {"ZUVI! (COMPANY)", "MASTER COI", "Acme Co.", "Quality", "(Unassigned)"},
       {"Consulting"}},
      {"company texts", screen::kZuviCompany, 1151, 1152, 1,
       {"ZUVI! (COMPANY)", "OWNER", "Acme Co.", "Plant manager"}, {"Sales"}},
      {"personal key results", screen::kZuviPersonal, 1150, 1151, 0,
       {"ZUVI! (PERSONAL)", "MASTER COF", "KRA", "MUST OUTCOME", "Family", "Health", "(Unassigned)"},
       {"Runner"}},
      {"personal texts", screen::kZuviPersonal, 1152, 1151, 1,
       {"ZUVI! (PERSONAL)", "MASTER COF", "CATEGORY DESC", "ROLES", "Family", "Health", "Strong for the",
        "Runner", "Club on Thursdays"},
       {"KRA", "OWNER"}},
  };
  for (const Case& c : cases) {
    const Texts pages = PrintScreen(c.screen, c.choice, c.disabled);
    EXPECT_EQ(doc_.printOption, c.option) << c.what;
    // Must stop the test, since pages[0] is read next.
    ASSERT_EQ(pages.size(), 1u) << c.what;
    ExpectPrinted(pages[0], c.printed, c.what);
    ExpectNotPrinted(pages[0], c.left, c.what);
  }
}

TEST_F(ZuviPrinting, EscapeKeepsTheOptionChosenLast) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  PrintScreen(screen::kZuviProfessional, 1151, 1152);
  // Another kind of screen than the first print, which shows that the option is shared by the
  // kinds and not kept for each.
  const Texts pages = PrintScreen(screen::kZuviCompany, 0, 1152);
  EXPECT_EQ(doc_.printOption, 1);
  ASSERT_EQ(pages.size(), 1u);
  ExpectPrinted(pages[0], {"ZUVI! (COMPANY)", "ULT. VISION", "Plant manager"}, "after Escape");
}

TEST_F(ZuviPrinting, EveryPageOfALongOverviewHasItsTitleAndColumns) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  for (int i = 1; i <= 60; ++i) {
    // Every added area needs a category, or the key result layout would skip it and the overview
    // would not grow past one page.
    CImprovementCategory& category =
        AddProfessional("Area " + std::to_string(i)).NewCategory(areas().NextFreeCategoryId());
    category.name = "Category " + std::to_string(i);
  }
  const Texts pages = PrintScreen(screen::kZuviProfessional, 1150, 1152);
  ASSERT_GT(pages.size(), 1u);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    ExpectPrinted(pages[page], {"ZUVI! (PROFESSIONAL)", "MASTER COI", "MUST OUTCOME"}, "page " + std::to_string(page));
  }
  // Consulting was added first, by the constructor, and Area 60 last, so the two ends show that no
  // part of the list was cut off.
  ExpectPrinted(pages.front(), {"Consulting"}, "first page");
  ExpectPrinted(pages.back(), {"Area 60", "Category 60"}, "last page");
}

// Works on the dialog alone, without printing. This one greys 1151 and offers 1152, like the
// dialog on the personal screen, and the clicks show that the buttons exclude each other and that
// option() follows them.
TEST_F(ZuviPrinting, TheOptionsDialogOffersTheTextsOfTheKind) {
  CZuviPrintOptionsDlg dialog(22);
  SaveScreenshot(dialog, "zuvi-print-options");
  EXPECT_FALSE(dialog.choice(1151)->isEnabled());
  dialog.choice(1152)->click();
  EXPECT_EQ(dialog.option(), 1);
  EXPECT_FALSE(dialog.choice(1150)->isChecked());
  dialog.choice(1150)->click();
  EXPECT_EQ(dialog.option(), 0);
  EXPECT_FALSE(dialog.choice(1152)->isChecked());
}

}  // namespace
}  // namespace velm::test
