// The project dialog (206) as the chooser opens it and a user types into it,
// with the area type dialog (218) it asks for a new area, and the flash
// report dialog (227).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "categories/screens/area_type_dlg.h"
#include "framework/up_down.h"
#include "platform/qt/sound_effects.h"
#include "projects/screens/flash_report_dlg.h"
#include "projects/screens/project_dlg.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "tests/projects/screens/project_screen_test.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screenshot.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

// Records which of its two forms the By When dialog was asked in.
class ScriptedStartDates : public ByWhenDialog {
 public:
  // The project dialog asks only for a start date, so a call here is itself a failure.
  std::optional<Time> AskByWhen(Time) override {
    ADD_FAILURE() << "asked for a due date";
    return std::nullopt;
  }
  // Notes the date the dialog passes in, so a test can check it afterwards, and returns the answer
  // set beforehand. Until a test sets one, the answer is empty.
  std::optional<Time> AskStart(Time preset) override {
    presets.push_back(preset);
    return answer;
  }
  std::optional<Time> answer;
  std::vector<Time> presets;
};

class ProjectDialog206 : public ProjectScreenTest {
 protected:
  // Builds the plan the three link lists draw on. Career holds "Get promoted" directly and "Learn
  // Spanish" through its key result area Skills, which lets tests tell the two kinds of link
  // apart. Home has a category but no must outcomes.
  ProjectDialog206() {
    PlanLinks links = doc_.GetAreaLinks();
    CAreaOfManagementList& areas = doc_.GetAreaList();
    CImprovementArea& work = *areas.NewProfessional();
    work.name = "Work";
    // Each category takes the next free number from the whole list of areas, so numbers do not
    // repeat between areas.
    CImprovementCategory& career = work.NewCategory(areas.NextFreeCategoryId());
    career.name = "Career";
    career.NewMustOutcome(links).text = "Get promoted";
    CKeyResultArea& skills = career.NewKRA();
    skills.name = "Skills";
    skills.NewMustOutcome(links).text = "Learn Spanish";
    CFulfillmentArea& home = *areas.NewPersonal();
    home.name = "Home";
    home.NewCategory(areas.NextFreeCategoryId()).name = "Health";
    GoTo(group::kProject, screen::kProjectMustOutcome, today_);
  }

  // Runs the chooser's command with the user's hand on the dialog it opens.
  void WithDialog(const std::string& command, std::function<void(CProjectDlg&)> user) {
    // The callback is registered before the command runs, because the dialog is modal and
    // DropChooser returns only once it has closed. The callback therefore has to end by accepting
    // or rejecting the dialog.
    WhenOpen<CProjectDlg>(std::move(user));
    DropChooser(command);
  }

  // Typed from the top down, since each box governs the ones below it: changing the area or
  // category refills or disables them.
  static void TypeLinks(CProjectDlg& dialog, const QString& area, const QString& category,
                        const QString& mustOutcome) {
    TypeOver(*dialog.areaBox()->lineEdit(), area);
    TypeOver(*dialog.categoryBox()->lineEdit(), category);
    TypeOver(*dialog.mustOutcomeBox()->lineEdit(), mustOutcome);
  }

  static void Spin(CUpDown& spin, bool up) { spin.findChild<QToolButton*>(up ? "spinUp" : "spinDown")->click(); }

  static QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
  }

  // Declared before startScope_, which registers it as the By When service. Members are destroyed
  // in reverse order, so the registration ends before the object goes.
  ScriptedStartDates startDates_;
  ScopedScreenService<ByWhenDialog> startScope_{startDates_};
};

TEST_F(ProjectDialog206, NewProjectOpensWithItsDefaultsAndWeeksStayWithinOneToOneHundredFiftySix) {
  WithDialog("New Project...", [&](CProjectDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Project");
    EXPECT_EQ(dialog.nameEdit()->text(), "My Project #1");
    EXPECT_EQ(dialog.weeksEdit()->text(), "4");
    // The test clock stands at June 15, 1999, a Tuesday, so the week's Sunday is June 13.
    EXPECT_EQ(dialog.startButton()->text(), "06/13/99") << "this week's Sunday";
    EXPECT_EQ(Items(*dialog.areaBox()), (QStringList{"Work", "Home"}));
    EXPECT_EQ(dialog.areaBox()->currentText(), "");
    SaveScreenshot(dialog, "new-project");
    const struct {
      const char* typed;
      // Values are pulled to the nearest limit: 0 and an empty field give 1, 157 and 200 give 156.
      // The last case leaves 156 in the field, which the spin step below starts from.
      const char* shown;
    } cases[] = {{"0", "1"}, {"200", "156"}, {"", "1"}, {"157", "156"}, {"12", "12"}, {"156", "156"}};
    for (const auto& c : cases) {
      TypeOver(*dialog.weeksEdit(), QString::fromLatin1(c.typed));
      EXPECT_EQ(dialog.weeksEdit()->text(), c.shown) << "typed " << c.typed;
    }
    // A step beyond either limit is refused with a beep: up from 156 here and down from 1 below.
    // Exactly two beeps also show that the typed values above were corrected silently.
    Spin(*dialog.weeksSpin(), true);
    EXPECT_EQ(dialog.weeksEdit()->text(), "156");
    TypeOver(*dialog.weeksEdit(), "1");
    PressKey(*dialog.weeksEdit(), Qt::Key_Down);
    EXPECT_EQ(dialog.weeksEdit()->text(), "1");
    EXPECT_EQ(sounds_.played, std::vector<int>(2, SoundEffects::kInformationBeep));
    // The key and the spin button share one value: the key takes 1 to 2 and the button 2 to 3.
    PressKey(*dialog.weeksEdit(), Qt::Key_Up);
    Spin(*dialog.weeksSpin(), true);
    EXPECT_EQ(dialog.weeksEdit()->text(), "3");
    dialog.findChild<QPushButton*>("okButton")->click();
  });
  ASSERT_EQ(projects().GetCount(), 1);
  const CVELMProject& made = *projects().GetCurrentProject();
  EXPECT_EQ(made.name, "My Project #1");
  EXPECT_EQ(made.weeks, 3);
  // One game plan is made for each week of the project.
  EXPECT_EQ(made.GetGamePlanCount(), 3);
  EXPECT_EQ(made.areaId, -1) << "all three left empty";
  EXPECT_EQ(chooser().text(), "My Project #1");
}

// The dialog opens with the focus in the name and the name selected: a
// name typed at once replaces the one offered, or the project's own.
TEST_F(ProjectDialog206, ANameTypedAtOnceReplacesTheOfferedName) {
  // TypeAtFocus names no field, so the text lands wherever the dialog put the focus. Without the
  // selection the result would be the offered name and "Garden" run together.
  WithDialog("New Project...", [](CProjectDlg& dialog) {
    TypeAtFocus("Garden");
    dialog.accept();
  });
  ASSERT_EQ(projects().GetCount(), 1);
  EXPECT_EQ(projects().GetCurrentProject()->name, "Garden");
  WithDialog("Modify Project...", [](CProjectDlg& dialog) {
    TypeAtFocus("Orchard");
    dialog.accept();
  });
  EXPECT_EQ(projects().GetCurrentProject()->name, "Orchard");
}

// The duration line at the dialog's own size: the caption beside the
// weeks shows whole and stops short of the date button.
TEST_F(ProjectDialog206, TheWeeksCaptionShowsWholeBesideTheDateButton) {
  WithDialog("New Project...", [](CProjectDlg& dialog) {
    const QLabel* caption = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      // The label is picked out by its text among all the dialog's labels.
      if (label->text() == "weeks from today") caption = label;
    }
    ASSERT_NE(caption, nullptr);
    // The room inside the label has to be at least the width of the text in its own font, or the
    // caption would be cut off. The next check keeps it clear of the date button.
    EXPECT_GE(caption->contentsRect().width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    EXPECT_LT(caption->geometry().right(), dialog.startButton()->geometry().left());
    dialog.reject();
  });
}

TEST_F(ProjectDialog206, ABlankNameOrIncompleteZuviFieldsKeepTheDialogOpen) {
  struct Case {
    const char* name;
    const char* area;
    const char* category;
    const char* mustOutcome;
    const char* message;
  };
  const char* blank = "You must enter a description for the project.";
  const char* incomplete =
      "You have entered incomplete ZUVI! information. Please completely fill out the Category Division, "
      "Category of Improvement \\ Fulfillment, and Must Outcome fields.";
  // In this order: a category can be typed without an area only before
  // the first area is typed.
  const Case cases[] = {
      {"   ", "", "", "", blank},
      {"Deck", "", "Career", "Get promoted", incomplete},
      {"Deck", "Work", "", "", incomplete},
      {"Deck", "Work", "Career", "", incomplete},
  };
  // All the cases run in one open dialog, since each refused OK has to leave it ready for the next
  // try.
  WithDialog("New Project...", [&](CProjectDlg& dialog) {
    for (const Case& c : cases) {
      // Drops the messages of the case before, so the comparison sees only what this OK produced.
      ui_.Forget();
      TypeOver(*dialog.nameEdit(), QString::fromLatin1(c.name));
      TypeLinks(dialog, c.area, c.category, c.mustOutcome);
      dialog.accept();
      EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{c.message}) << c.area << "/" << c.category;
      EXPECT_TRUE(dialog.isVisible());
    }
    dialog.reject();
  });
  EXPECT_EQ(projects().GetCount(), 0);
  // The number offered in "My Project #1" is only a preview, and is used up when a project is
  // made.
  EXPECT_EQ(projects().GetNextId(), 1) << "Cancel uses no number";
}

TEST_F(ProjectDialog206, ListsFollowTheAreaAndCategoryAbove) {
  WithDialog("New Project...", [&](CProjectDlg& dialog) {
    // Emits the signal a user's pick sends. The signal alone does not change a combo box, so the
    // text checked next was set by the dialog's own handler.
    dialog.areaBox()->activated(0);
    EXPECT_EQ(dialog.areaBox()->currentText(), "Work");
    EXPECT_EQ(Items(*dialog.categoryBox()), QStringList{"Career"});
    EXPECT_FALSE(dialog.mustOutcomeBox()->isEnabled());
    dialog.categoryBox()->activated(0);
    EXPECT_TRUE(dialog.mustOutcomeBox()->isEnabled());
    // The list gathers the category's own must outcomes and those of its key result areas, so
    // "Learn Spanish" from Skills appears too.
    EXPECT_EQ(Items(*dialog.mustOutcomeBox()), (QStringList{"Get promoted", "Learn Spanish"}));
    // Puts a text in the lowest box, so that there is something for the clearing below to remove.
    dialog.mustOutcomeBox()->setCurrentIndex(1);

    // Clearing the area empties the lists below it as it disables them, so
    // their old texts cannot block OK.
    TypeOver(*dialog.areaBox()->lineEdit(), "");
    EXPECT_FALSE(dialog.categoryBox()->isEnabled());
    EXPECT_FALSE(dialog.mustOutcomeBox()->isEnabled());
    EXPECT_EQ(dialog.categoryBox()->currentText(), "");
    EXPECT_EQ(dialog.mustOutcomeBox()->currentText(), "");
    // With all three boxes empty the links count as left out, not as incomplete, so OK goes
    // through without a message and the project has no must outcome.
    dialog.accept();
  });
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(projects().GetCurrentProject()->mustOutcomeId, -1);
}

TEST_F(ProjectDialog206, ANewMustOutcomeUnderAnExistingCategoryIsCreatedUnassigned) {
  WithDialog("New Project...", [&](CProjectDlg& dialog) {
    // Area and category match existing names and are reused. Only the must outcome is new, and it
    // is stored without the spaces around it.
    TypeLinks(dialog, "Work", "Career", "  Ship the product ");
    dialog.accept();
  });
  const CVELMProject& project = *projects().GetCurrentProject();
  const CAreaOfManagementList& areas = doc_.GetAreaList();
  const CImprovementArea& work = *areas.GetProfessionalAt(0);
  EXPECT_EQ(project.areaId, work.id);
  EXPECT_EQ(project.categoryId, work.categories[0]->id);
  EXPECT_EQ(project.keyResultAreaId, -1);
  // Looked up in the category itself: a new must outcome goes to no key result area, which is why
  // the project's keyResultAreaId is -1.
  const CMustOutcome* shipped = work.categories[0]->FindMustOutcome(project.mustOutcomeId);
  ASSERT_NE(shipped, nullptr) << "unassigned";
  EXPECT_EQ(shipped->text, "Ship the product");
  EXPECT_EQ(areas.GetTotalCount(), 2) << "no area was made";
}

TEST_F(ProjectDialog206, ANewAreaTakesTheKindAnsweredInTheAreaTypeDialog) {
  WithDialog("New Project...", [&](CProjectDlg& dialog) {
    TypeOver(*dialog.nameEdit(), "Fund drive");
    TypeLinks(dialog, "Garden Club", "Members", "Recruit ten");
    // Registered inside the first callback, because the area type dialog opens while accept() is
    // still running.
    WhenOpen<CAreaTypeDlg>([](CAreaTypeDlg& kind) {
      EXPECT_EQ(kind.windowTitle(), "New Area of Management");
      EXPECT_EQ(kind.question()->text(), "What type of Area of Management is Garden Club ?");
      EXPECT_TRUE(kind.professional()->isChecked());
      SaveScreenshot(kind, "area-type");
      kind.company()->click();
      kind.reject();  // Escape: the kind chosen still counts
    });
    dialog.accept();
  });
  const CAreaOfManagementList& areas = doc_.GetAreaList();
  // The click on company decides which list the new area joins, although the dialog opened with
  // professional checked.
  ASSERT_EQ(areas.GetCompanyCount(), 1);
  const CImprovementArea& club = *areas.GetCompanyAt(0);
  EXPECT_EQ(club.name, "Garden Club");
  // A company area takes the typed name twice, as its name and as its company.
  EXPECT_EQ(club.company, "Garden Club");
  const CVELMProject& project = *projects().GetCurrentProject();
  EXPECT_EQ(project.name, "Fund drive");
  EXPECT_EQ(project.areaId, club.id);
  EXPECT_EQ(areas.GetCategoryNameById(club.id, project.categoryId), "Members");
  // The category and must outcome typed with the new area are created under it. The -1 says that
  // the must outcome has no key result area.
  EXPECT_EQ(areas.GetMustOutcomeNameById(club.id, project.categoryId, project.mustOutcomeId, -1), "Recruit ten");
}

TEST_F(ProjectDialog206, ModifyPresetsTheLinksAndRenamesOnTheBar) {
  // Makes the project to be modified. "Learn Spanish" is matched to the one in Skills, so the link
  // has to record that key result area as well.
  WithDialog("New Project...", [&](CProjectDlg& dialog) {
    TypeOver(*dialog.nameEdit(), "Evening class");
    TypeLinks(dialog, "Work", "Career", "Learn Spanish");
    dialog.accept();
  });
  // This reference is used again after the second dialog, so the checks at the end also show that
  // Modify changes the same record and does not replace it.
  const CVELMProject& project = *projects().GetCurrentProject();
  EXPECT_NE(project.keyResultAreaId, -1) << "held by the key result area";

  // Set before the dialog opens, as the click on the start button asks for it straight away.
  startDates_.answer = MakeLocalTime(1999, 7, 7);
  WithDialog("Modify Project...", [&](CProjectDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Modify Project");
    EXPECT_EQ(dialog.areaBox()->currentText(), "Work");
    EXPECT_EQ(dialog.categoryBox()->currentText(), "Career");
    EXPECT_EQ(dialog.mustOutcomeBox()->currentText(), "Learn Spanish");
    dialog.startButton()->click();
    // The button shows the chosen day, Wednesday, July 7, while the project stores the Sunday of
    // that week, July 4.
    EXPECT_EQ(dialog.startButton()->text(), "07/07/99");
    TypeOver(*dialog.nameEdit(), "Spanish evening class");
    dialog.accept();
  });
  EXPECT_EQ(startDates_.presets, std::vector<Time>{MakeLocalTime(1999, 6, 13)}) << "the start as it was";
  EXPECT_EQ(project.start, MakeLocalTime(1999, 7, 4)) << "the chosen day's Sunday";
  EXPECT_EQ(chooser().text(), "Spanish evening class");
}

TEST_F(ProjectDialog206, TheFlashReportIsWrittenThroughAndDatedWhenEdited) {
  CVELMProject& project = AddProject("Kitchen");
  // Kept before the clock moves on: the new project's report is dated with this time, and the test
  // needs two distinct times to tell whether a date was renewed.
  const Time created = now_;
  now_ = MakeLocalTime(1999, 6, 16, 14, 5);
  WhenOpen<CFlashReportDlg>([&](CFlashReportDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Project Flash Report");
    EXPECT_EQ(dialog.frame()->title(), "Flash Report for Kitchen");
    EXPECT_EQ(dialog.updated()->text(), "Last Updated on June 15, 1999 at 10:00 AM");
    const QString shown = dialog.editor()->toPlainText();
    // The editor gives its line ends as "\n", while the stored report has "\r", as the comparison
    // further down shows.
    EXPECT_TRUE(shown.startsWith("CELEBRATIONS:\n"));
    EXPECT_TRUE(shown.contains("ABERRATIONS FROM COMMITMENTS"));
    SaveScreenshot(dialog, "flash-report");
    dialog.reject();
  });
  ShowFlashReport(project, FlashReportDialogs());
  // Looking at the report without typing must not renew its date, though the clock is now a day
  // later.
  EXPECT_EQ(project.flashReportTime, created) << "opened and closed";

  WhenOpen<CFlashReportDlg>([&](CFlashReportDlg& dialog) {
    dialog.editor()->setFocus();
    dialog.editor()->moveCursor(QTextCursor::Start);
    // The key goes straight to the editor with the cursor at the start, so the A lands before
    // "CELEBRATIONS:". With the "\r" that makes the 15 characters compared next.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
    QApplication::sendEvent(dialog.editor(), &key);
    EXPECT_EQ(project.flashReport.substr(0, 15), "ACELEBRATIONS:\r") << "written through at once";
    // Escape does not undo the typing: the text was stored with the keystroke, and the checks
    // after the dialog find it still there, now dated with the moved clock.
    PressKey(dialog, Qt::Key_Escape);
  });
  ShowFlashReport(project, FlashReportDialogs());
  EXPECT_EQ(project.flashReport.substr(0, 2), "AC");
  EXPECT_EQ(project.flashReportTime, now_);
}

}  // namespace
}  // namespace velm::test
