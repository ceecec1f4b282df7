// The dialogs that ask for a name or a number open with the focus in that
// field and its text selected, so what the user types at once replaces it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "categories/screens/area_name_dlg.h"
#include "categories/screens/company_area_dlg.h"
#include "decisions/screens/decision_dialogs.h"
#include "framework/duration_dlg.h"
#include "framework/year_dlg.h"
#include "opportunity/screens/opportunity_dialogs.h"
#include "projects/screens/project_dlg.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {
namespace {

class DialogFocus : public ScreenTest {};

// The field points into the widget tree that the dialog owns, so it may be read only while this
// struct is alive.
struct Opened {
  std::unique_ptr<QDialog> dialog;
  QLineEdit* field;
};

// Takes the concrete dialog type so that the field callback can reach accessors QDialog does not
// have; the result then holds it as a plain QDialog, which lets one table hold them all.
template <class Dialog, class Field>
Opened Open(std::unique_ptr<Dialog> dialog, Field field) {
  // Fetched before the move: the braces below are evaluated left to right, so calling the callback
  // there would dereference a pointer already emptied.
  QLineEdit* edit = field(*dialog);
  return {std::move(dialog), edit};
}

// A dialog the caller has preset, at its opening step.
template <class Dialog>
std::unique_ptr<Dialog> Initialised(std::unique_ptr<Dialog> dialog) {
  dialog->InitDialog();
  return dialog;
}

const auto kNameEdit = [](auto& dialog) { return dialog.nameEdit(); };

TEST_F(DialogFocus, TheFieldToTypeInHasTheFocusAndItsTextSelected) {
  // These two are made outside the table because their values must be set before InitDialog runs.
  // 90 * 60 is 5400, which the field is expected to show as 90.
  auto duration = std::make_unique<CDurationDlg>();
  duration->duration = 90 * 60;
  auto year = std::make_unique<CYearDlg>();
  year->year = 2001;
  const struct {
    const char* name;
    std::function<Opened()> open;
    const char* selected;
  } dialogs[] = {
      {"decision name", [] { return Open(std::make_unique<CDecisionNameDlg>(false, QString(), 3), kNameEdit); },
       "My Decision #3"},
      {"assessment name",
       [] { return Open(std::make_unique<CAssessmentNameDlg>(true, QStringLiteral("Spring"), 0), kNameEdit); },
       "Spring"},
      {"area name", [] { return Open(std::make_unique<CAreaNameDlg>("My Area of Management #2", false), kNameEdit); },
       "My Area of Management #2"},
      {"company area",
       [this] {
         return Open(
             std::make_unique<CCompanyAreaDlg>(velm::CompanyAreaForm::ForNew(doc_.GetAreaList(), 4), profile_),
             [](CCompanyAreaDlg& dialog) { return dialog.companyBox()->lineEdit(); });
       },
       "My Area of Management #4"},
      {"project",
       [this] {
         const velm::ProjectSettings preset{.name = "My Project #2"};
         return Open(Initialised(std::make_unique<CProjectDlg>(doc_, preset)), kNameEdit);
       },
       "My Project #2"},
      {"duration",
       [&duration] {
         // A std::function must be copyable and so cannot own a unique_ptr; the lambda moves from
         // the outer variable instead, which means it can run only once.
         return Open(Initialised(std::move(duration)), [](CDurationDlg& dialog) { return dialog.valueField(); });
       },
       "90"},
      {"year",
       [&year] { return Open(Initialised(std::move(year)), [](CYearDlg& dialog) { return dialog.yearField(); }); },
       "2001"},
  };
  for (const auto& d : dialogs) {
    const Opened opened = d.open();
    opened.dialog->show();
    opened.dialog->activateWindow();
    // A widget has the focus only in an active window, so the show and activation events are
    // handled before the checks.
    QApplication::processEvents();
    EXPECT_TRUE(opened.field->hasFocus()) << d.name;
    EXPECT_EQ(opened.field->selectedText(), d.selected) << d.name;
  }
}

}  // namespace
}  // namespace velm::test
