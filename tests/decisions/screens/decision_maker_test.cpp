// The decision maker as a user drives it: Go > Decision Maker, the chooser
// and its dialogs, the step buttons, typing, ranking and deleting in the
// steps' grids, the help dialogs and the printed pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <fstream>

#include "core/command_ids.h"
#include "decisions/decision.h"
#include "decisions/evaluate_step.h"
#include "decisions/mitigate_step.h"
#include "decisions/options_step.h"
#include "decisions/outcomes_step.h"
#include "decisions/resolve_step.h"
#include "decisions/screens/affected_outcomes_dlg.h"
#include "decisions/screens/decision_bars.h"
#include "decisions/screens/decision_dialogs.h"
#include "decisions/screens/decision_step_screens.h"
#include "framework/column_header_bar.h"
#include "framework/outcome_dlg.h"
#include "framework/picture_button.h"
#include "framework/velm_data_edit.h"
#include "tests/support/chooser_menu.h"
#include "tests/support/drawn_rows.h"
#include "tests/support/grid_input.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

using testing::ElementsAre;

// Drives the decision maker's screens through their widgets and menus, then checks both the
// document and what the panes answer or draw. The base fixture finds widgets by name, runs
// commands and builds a sample decision; fixtures derived from it swap the help texts, work the
// later steps and compare drawn grids with their models. Tests mostly fill the document first, go
// to a step, act in a grid and read the result back. Answers to menus, dialogs and messages are
// set up before the action that asks for them, since that action runs through to its end before
// returning.
class DecisionMaker : public ScreenTest {
 protected:
  // The frame is made the active window for each test here; the test of the chooser ending an open
  // edit takes that away again on purpose.
  DecisionMaker() { QApplication::setActiveWindow(&frame_); }

  CDecisionMakerBanner& banner() { return Find<CDecisionMakerBanner>("banner1000"); }
  CDecisionChooserButton& chooser() { return *banner().chooser(); }
  CDecisionStepBar& bar() { return Find<CDecisionStepBar>("bar1000"); }
  CDecisionStepPane& Pane(const char* name) { return Find<CDecisionStepPane>(name); }
  CDecisionList& decisions() { return doc_.GetDecisionList(); }

  // The event queue is emptied after the command, so that work the screens have posted is done
  // before the test looks at them.
  void RunCommand(int command) {
    frame_.RunCommand(command);
    QApplication::processEvents();
  }
  void Choose(const std::string& entry) { ChooseFromChooser(chooser(), menus_, entry); }
  std::vector<std::string> ChooserLines() { return ChooserMenuLines(chooser()); }
  // Puts the decisions straight into the document without the name dialog. Numbering starts at 1,
  // so eleven of them end with "Decision 11" at index 10.
  void AddDecisions(int count) {
    for (int n = 1; n <= count; ++n) decisions().New(nullptr)->name = "Decision " + std::to_string(n);
  }
  // The names are tried in step order. A test that expects a list of one name therefore also
  // proves that the other five screens are hidden.
  std::vector<std::string> ShownScreens() {
    std::vector<std::string> shown;
    for (const char* name : {"decisionOutcomesScreen", "decisionOptionsScreen", "decisionConsequencesScreen",
                             "decisionEvaluateScreen", "decisionMitigateScreen", "decisionResolveScreen"}) {
      if (Find<QWidget>(name).isVisible()) shown.push_back(name);
    }
    return shown;
  }
  // Types into a cell through its in-place editor.
  void TypeInto(CDecisionStepPane& pane, int s, int c, int i, const QString& text) {
    // The arguments are section, column and row. The click must open the editor; if it does not,
    // the assertion leaves this helper but not the calling test, which goes on to its own checks.
    CCellGrid& grid = *pane.GetGrid();
    Click(grid, s, c, i);
    ASSERT_NE(grid.openEditor(), nullptr) << "no editor at " << s << ", " << c << ", " << i;
    grid.openEditor()->setPlainText(text);
    // Setting the text changes the editor alone. Ending the edit is what hands the text to the
    // pane, which may store it, refuse it with a message, or delete the item when the text is
    // empty.
    grid.EndEdit();
  }
  // Reads what the pane answers, not what it has drawn, and turns a missing text into an empty
  // string. The row kept for the next entry is counted too, which is why many expected lists end
  // in "".
  std::vector<std::string> ColumnTexts(CDecisionStepPane& pane, int c, int s = 0) {
    std::vector<std::string> texts;
    for (int i = 0; i < pane.GetItemCount(s, c); ++i) {
      texts.push_back(pane.GetItemText(s, c, i, false).value_or(QString()).toStdString());
    }
    return texts;
  }
  // A decision "Which job" with outcomes and options, shown on step 1.
  CDecision& SampleDecision() {
    // The decision is filled in the document before the command shows step 1. The reference
    // returned holds only while the decision stays in the document's list, so a test that deletes
    // it must not read it afterwards.
    CDecision& decision = *decisions().New(nullptr);
    decision.name = "Which job should I take next year";
    for (const char* text : {"More time with family", "Higher pay", "Learn new skills"}) {
      CDecisionOutcome* outcome = decision.NewOutcome();
      outcome->fullText = text;
      outcome->nickName = text;
      outcome->purpose = "Purpose of " + std::string(text);
    }
    // Answers the first question of the problem solver; the print test looks for this text on the
    // second page of step 1.
    decision.SetAnswer("Calm and ready", 0);
    for (const char* text : {"Stay where I am", "Join the startup"}) {
      CDecisionOption* option = decision.NewOption();
      option->fullText = text;
      option->nickName = text;
      option->summary = "Summary of " + std::string(text);
      // With one upside and one downside for each option, row 1 of those columns is the empty row
      // where the tests type a second one. No mitigation is made here, so tests that need one add
      // it themselves.
      option->NewUpside()->text = "Upside of " + std::string(text);
      option->NewDownside()->text = "Downside of " + std::string(text);
    }
    RunCommand(command::kGoDecisionMaker);
    return decision;
  }
};

// Takes the chooser from an empty plan through New, a cancelled New and Modify. With no decision,
// the menu greys the entries that need one and leaves New open.
TEST_F(DecisionMaker, TheGoMenuShowsStepOneWithNoDecisionUntilOneIsMade) {
  RunCommand(command::kGoDecisionMaker);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{1000, 1001, view_.date()}));
  EXPECT_THAT(ShownScreens(), ElementsAre("decisionOutcomesScreen"));
  EXPECT_EQ(chooser().text(), "<No Decision>");
  EXPECT_THAT(ChooserLines(), ElementsAre("<No Decisions> (grey)", "-", "New Decision...", "Modify Decision... (grey)",
                                          "Delete Decision (grey)"));
  EXPECT_EQ(Pane("decisionOutcomesPane").GetSectionCount(), 0) << "no decision, nothing shown";
  EXPECT_TRUE(bar().StepButton(1032)->highlight());

  // The handler is registered before the menu entry is chosen, because the dialog is opened and
  // closed inside that call.
  WhenOpen<CDecisionNameDlg>([this](CDecisionNameDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Decision");
    EXPECT_EQ(dialog.nameEdit()->text(), "My Decision #1");
    // The suggested name is wholly selected, so typing replaces it.
    EXPECT_EQ(dialog.nameEdit()->selectedText(), "My Decision #1");
    // Three blanks count as no name: accept() has to leave the dialog open with a message, and the
    // same handler then goes on to enter a good name.
    TypeOver(*dialog.nameEdit(), "   ");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "a blank name is refused";
    // The quotation marks are part of the message text itself.
    EXPECT_THAT(ui_.messageTexts(), ElementsAre("\"You must enter a name for this Decision.\""));
    TypeOver(*dialog.nameEdit(), "  Which house  ");
    dialog.accept();
  });
  Choose("New Decision...");
  ASSERT_EQ(decisions().GetCount(), 1);
  // Blanks around the name are dropped: "  Which house  " is stored as "Which house".
  EXPECT_EQ(decisions().GetAt(0)->name, "Which house");
  EXPECT_EQ(chooser().text(), "Which house");
  EXPECT_EQ(Pane("decisionOutcomesPane").GetItemCount(0, 1), 1) << "a new decision shows one empty row";
  // The eight entries are the eight questions of the problem solver, none of them answered yet.
  EXPECT_THAT(ColumnTexts(Pane("problemSolverPane"), 1), ElementsAre("", "", "", "", "", "", "", ""));

  WhenOpen<CDecisionNameDlg>([](CDecisionNameDlg& dialog) { dialog.reject(); });
  Choose("New Decision...");
  EXPECT_EQ(decisions().GetCount(), 1) << "Cancel makes nothing";
  EXPECT_EQ(chooser().text(), "Which house");

  WhenOpen<CDecisionNameDlg>([](CDecisionNameDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Modify Decision");
    EXPECT_EQ(dialog.nameEdit()->text(), "Which house");
    TypeOver(*dialog.nameEdit(), "Which flat");
    dialog.accept();
  });
  Choose("Modify Decision...");
  EXPECT_EQ(chooser().text(), "Which flat");
}

TEST_F(DecisionMaker, TheChooserListsTenDecisionsAndForgetsTheChoiceOnLeaving) {
  // Eleven is the smallest count that does not fit the menu's ten places and so brings up the
  // entry for more.
  AddDecisions(11);
  RunCommand(command::kGoDecisionMaker);
  EXPECT_EQ(chooser().text(), "Decision 1");
  std::vector<std::string> lines = ChooserLines();
  // The sixteen lines add up as ten decisions, the entry for more, three commands and two
  // separators. That puts the entry for more at index 11, after the ten decisions and a separator.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "Decision 1 [x]");
  EXPECT_EQ(lines[11], "&More Decisions...");

  WhenOpen<CSelectDecisionDlg>([](CSelectDecisionDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Select a Decision");
    ASSERT_EQ(dialog.list()->count(), 11);
    // Row 10 is the eleventh decision, the one the menu has no line for.
    dialog.list()->setCurrentRow(10);
    dialog.accept();
  });
  Choose("&More Decisions...");
  EXPECT_EQ(chooser().text(), "Decision 11");
  lines = ChooserLines();
  EXPECT_EQ(lines[0], "Decision 1");
  // The chosen decision has no line of its own, so the check mark moves from "Decision 1" to the
  // entry for more.
  EXPECT_EQ(lines[11], "&More Decisions... [x]");

  Choose("Decision 3");
  EXPECT_EQ(chooser().text(), "Decision 3");
  // Going to another step of the same group keeps the choice, while the command for the driving
  // force below leaves the group and so drops it.
  GoTo(group::kDecisionMaker, screen::kDecisionOptions, view_.date());
  EXPECT_EQ(chooser().text(), "Decision 3") << "the choice holds within the group";
  RunCommand(command::kGoDrivingForce);
  RunCommand(command::kGoDecisionMaker);
  EXPECT_EQ(chooser().text(), "Decision 1") << "coming back shows the first decision";

  Choose("Decision 2");
  // The answer is set for one message at a time. No leaves all eleven decisions; Yes takes the
  // count to ten and the chooser falls back to the first decision.
  ui_.AnswerNextMessage(Answer::No);
  Choose("Delete Decision");
  EXPECT_EQ(decisions().GetCount(), 11);
  ui_.AnswerNextMessage(Answer::Yes);
  Choose("Delete Decision");
  EXPECT_EQ(decisions().GetCount(), 10);
  EXPECT_EQ(chooser().text(), "Decision 1");
  // Both questions are recorded, the one answered No as well.
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Are You Sure You Want to Delete this Decision?",
                                              "Are You Sure You Want to Delete this Decision?"));
}

TEST_F(DecisionMaker, StepButtonsGoToTheirStepsAndAClearedPlanLeavesNoDecision) {
  SampleDecision();
  // The button ids run 31 above the screen numbers: 1032 belongs to screen 1001, 1033 to 1002 and
  // so on.
  bar().StepButton(1033)->click();
  QApplication::processEvents();
  EXPECT_EQ(view_.screen(), 1002);
  EXPECT_THAT(ShownScreens(), ElementsAre("decisionOptionsScreen"));
  EXPECT_TRUE(bar().StepButton(1033)->highlight());
  EXPECT_FALSE(bar().StepButton(1032)->highlight());
  EXPECT_TRUE(banner().PictureFor(1002)->isVisible());
  EXPECT_FALSE(banner().PictureFor(1001)->isVisible());
  bar().OnStep(1033);
  EXPECT_EQ(view_.screen(), 1002) << "the shown step's button does nothing";
  bar().StepButton(1034)->click();
  QApplication::processEvents();
  EXPECT_THAT(ShownScreens(), ElementsAre("decisionConsequencesScreen"));
  // Section 1 is the second option and column 5 holds its downsides. The empty string at the end
  // is the row for the next one.
  EXPECT_THAT(ColumnTexts(Pane("consequencesPane"), 5, 1), ElementsAre("Downside of Join the startup", ""));

  CCellGrid& grid = *Pane("consequencesPane").GetGrid();
  Click(grid, 1, 6, 0);
  ASSERT_NE(grid.openEditor(), nullptr);
  // The edit is left open on purpose, with no EndEdit. Emptying the document must close the
  // editor, because the option whose summary it was editing is gone.
  grid.openEditor()->setPlainText("Typed while the plan goes");
  doc_.DeleteContents();
  QApplication::processEvents();
  EXPECT_EQ(grid.openEditor(), nullptr) << "the edit went with its decision";
  EXPECT_EQ(chooser().text(), "<No Decision>");
  EXPECT_EQ(Pane("consequencesPane").GetSectionCount(), 0);
  // The options pane is hidden at this point and must be empty as well, so the change has to reach
  // steps that are not on show.
  EXPECT_EQ(Pane("decisionOptionsPane").GetSectionCount(), 0);
  EXPECT_EQ(banner().outcomesButton()->BuildMenu().items.front().text, "<No Outcomes>");
}

// The rows of a button's face that its pale caption reaches.
int CaptionHeight(QWidget& button) {
  const QImage face = button.grab().toImage();
  // The bounds start crossed, top below the last row and bottom above the first. A face with no
  // pale pixel then gives a negative height, for example -30 for a face 30 rows high, which cannot
  // pass as a caption.
  int top = face.height();
  int bottom = -1;
  for (int y = 0; y < face.height(); ++y) {
    for (int x = 0; x < face.width(); ++x) {
      const QColor pixel = face.pixelColor(x, y);
      // Both limits must be passed for a pixel to count as caption. One such pixel is enough to
      // take in its row.
      if (pixel.red() > 200 && pixel.blue() > 140) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // Both end rows count: a caption reaching from row 8 to row 20 is 13 rows high.
  return bottom - top + 1;
}

TEST_F(DecisionMaker, TheSixStepButtonsShowTheirCaptionsInOneSize) {
  RunCommand(command::kGoDecisionMaker);
  bar().StepButton(1033)->click();  // the first step's button then shows released, as the others
  QApplication::processEvents();
  const int first = CaptionHeight(*bar().StepButton(1032));
  // Without a floor, five faces on which no caption was found could agree with each other and
  // pass.
  EXPECT_GT(first, 10);
  // Button 1033 is left out because it was just clicked and is the one that does not show
  // released.
  for (const int id : {1034, 1035, 1036, 1037}) EXPECT_EQ(CaptionHeight(*bar().StepButton(id)), first) << "button " << id;
}

TEST_F(DecisionMaker, OutcomesAreTypedRankedAndDeletedOnStepOne) {
  CDecision& decision = SampleDecision();
  CDecisionStepPane& outcomes = Pane("decisionOutcomesPane");
  // Row 3 is the empty row under the three outcomes and column 2 holds the purpose. A purpose
  // needs an outcome to belong to, so the text is refused and no outcome is made.
  TypeInto(outcomes, 0, 2, 3, "Why");
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("You must enter an outcome first."));
  EXPECT_EQ(decision.GetOutcomeCount(), 3);
  // Typing in the outcome column of the empty row makes the fourth outcome, which takes the typed
  // text as its nick name too.
  TypeInto(outcomes, 0, 1, 3, "Short commute");
  EXPECT_EQ(decision.GetOutcomeCount(), 4);
  EXPECT_EQ(decision.GetOutcome(3)->nickName, "Short commute");

  // The choice is laid ready before the click on the rank cell opens its menu. Rank 1 for row 3
  // puts "Short commute" first and moves the other three down by one.
  menus_.Choose("1");
  Click(*outcomes.GetGrid(), 0, 0, 3);
  QApplication::processEvents();
  EXPECT_THAT(ColumnTexts(outcomes, 1), ElementsAre("Short commute", "More time with family", "Higher pay",
                                                    "Learn new skills", ""));
  menus_.Choose("Delete Outcome");
  RightClick(*outcomes.GetGrid(), 0, 1, 1);
  // Row 1, "More time with family", is gone and the ranks close up to 1, 2, 3. The empty row has
  // no rank.
  EXPECT_THAT(ColumnTexts(outcomes, 0), ElementsAre("1", "2", "3", ""));
  EXPECT_EQ(decision.GetOutcome(1)->fullText, "Higher pay");

  // Full text and nick name were the same until now, so the change of view could not be seen.
  // After this the same outcome reads "Short commute" or "Commute", depending on the view.
  decision.GetOutcome(0)->nickName = "Commute";
  menus_.Choose("View Outcome by Nick Name");
  RightClick(*outcomes.GetGrid(), 0, 1, 0);
  EXPECT_EQ(ColumnTexts(outcomes, 1)[0], "Commute");
  std::vector<std::string> listed;
  // The banner's menu follows the view chosen in the grid: it puts the rank before the nick name.
  // The other two outcomes read the same in either view.
  for (const MenuItem& item : banner().outcomesButton()->BuildMenu().items) listed.push_back(item.text);
  EXPECT_THAT(listed, ElementsAre("1.) Commute", "2.) Higher pay", "3.) Learn new skills"));

  // Answers are indexed by the row of their question, so row 2 of the problem solver is answer 2.
  TypeInto(Pane("problemSolverPane"), 0, 1, 2, "Too little time");
  EXPECT_EQ(decision.GetAnswer(2), "Too little time");
  SaveScreenshot(frame_, "decision-maker-outcomes");
}

TEST_F(DecisionMaker, OptionsTakeTheirNickNameFromTheOptionDialog) {
  CDecision& decision = SampleDecision();
  GoTo(group::kDecisionMaker, screen::kDecisionOptions, view_.date());
  CDecisionStepPane& options = Pane("decisionOptionsPane");
  TypeInto(options, 0, 1, 2, "Start my own firm");
  EXPECT_EQ(decision.GetOptionCount(true), 3);
  // Ranks count from 1 and indexes from 0, so the option at index 2 has rank 3.
  EXPECT_EQ(decision.GetOption(2, true)->rank, 3);

  WhenOpen<COutcomeDlg>([](COutcomeDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Option");
    EXPECT_EQ(dialog.fullTextEdit()->toPlainText(), "Start my own firm");
    dialog.nickNameEdit()->setPlainText("Own firm");
    dialog.accept();
  });
  menus_.Choose("Edit Option Nick Name...");
  RightClick(*options.GetGrid(), 0, 1, 2);
  // The dialog was given a new nick name and its full text was left alone, so the grid below still
  // lists the option as "Start my own firm".
  EXPECT_EQ(decision.GetOption(2, true)->nickName, "Own firm");

  menus_.Choose("1");
  Click(*options.GetGrid(), 0, 0, 2);
  EXPECT_THAT(ColumnTexts(options, 1), ElementsAre("Start my own firm", "Stay where I am", "Join the startup", ""));
  // Step 2 also shows the outcomes, but without an empty row at the end, because none can be added
  // there.
  EXPECT_THAT(ColumnTexts(Pane("outcomePrioritiesPane"), 1),
              ElementsAre("More time with family", "Higher pay", "Learn new skills"));
  SaveScreenshot(frame_, "decision-maker-options");
}

TEST_F(DecisionMaker, UpsidesAndDownsidesAreAddedRankedAndCleared) {
  CDecision& decision = SampleDecision();
  GoTo(group::kDecisionMaker, screen::kDecisionConsequences, view_.date());
  CDecisionStepPane& pane = Pane("consequencesPane");
  // Columns 3 and 5 hold the upsides and the downsides. The sample option has one of each, so row
  // 1 is the empty row in both, and typing there adds a second.
  TypeInto(pane, 0, 3, 1, "Known people");
  TypeInto(pane, 0, 5, 1, "No growth");
  CDecisionOption& option = *decision.GetOption(0, true);
  EXPECT_EQ(option.GetUpsideCount(), 2);
  // Gives the sample's own downside a mitigation, so that clearing that downside further down has
  // to remove one that owns something.
  option.GetDownside(0)->NewMitigation();

  menus_.Choose("1");
  // Column 4 ranks the downsides. Moving "No growth" to rank 1 pushes the sample's downside, the
  // one with the mitigation, to row 1, where the empty text typed next deletes it.
  Click(*pane.GetGrid(), 0, 4, 1);
  EXPECT_THAT(ColumnTexts(pane, 5), ElementsAre("No growth", "Downside of Stay where I am", ""));
  TypeInto(pane, 0, 5, 1, "");
  EXPECT_EQ(option.GetDownsideCount(), 1) << "the downside goes with its mitigations";
  // Column 6 holds the summary, one text for the whole option, in row 0.
  TypeInto(pane, 0, 6, 0, "Safe but slow");
  EXPECT_EQ(option.summary, "Safe but slow");
  SaveScreenshot(frame_, "decision-maker-consequences");
}

// The chooser ends an edit open in a step before it runs a command, even
// while the main window is not the active one and the focus stays put: the
// edit belongs to the decision that Delete destroys.
TEST_F(DecisionMaker, TheChooserEndsAnOpenEditBeforeDeletingTheDecision) {
  CDecision& decision = SampleDecision();
  CCellGrid& grid = *Pane("decisionOutcomesPane").GetGrid();
  // Leaves the editor open with its text not yet handed over, so whatever reaches the document
  // later was put there by the chooser.
  const auto typeWithoutFinishing = [&grid](const char* text) {
    Click(grid, 0, 2, 0);
    ASSERT_NE(grid.openEditor(), nullptr);
    grid.openEditor()->setPlainText(QString::fromLatin1(text));
  };
  // With no active window, a change of focus cannot be what ends the edit.
  QApplication::setActiveWindow(nullptr);
  typeWithoutFinishing("Typed before No");
  ui_.AnswerNextMessage(Answer::No);
  Choose("Delete Decision");
  EXPECT_EQ(grid.openEditor(), nullptr);
  // The edit is ended before the question is answered. After No the decision is still there, so
  // the text can be read back from the first outcome's purpose.
  EXPECT_EQ(decision.GetOutcome(0)->purpose, "Typed before No");

  typeWithoutFinishing("Typed before Yes");
  // After Yes the decision is destroyed and the reference to it is no longer good, so the checks
  // below use the list, the editor and the pane.
  ui_.AnswerNextMessage(Answer::Yes);
  Choose("Delete Decision");
  EXPECT_EQ(grid.openEditor(), nullptr);
  EXPECT_EQ(decisions().GetCount(), 0);
  EXPECT_EQ(Pane("decisionOutcomesPane").GetSectionCount(), 0);
}

class DecisionHelpFiles : public DecisionMaker {
 protected:
  // The texts are declared before the scope that is built from them. Members are built in this
  // order and destroyed in reverse, so the scope never outlasts the object it refers to.
  FolderHelpTexts texts_{folder_.Path("")};
  ScopedScreenService<HelpTexts> textsScope_{texts_};
};

TEST_F(DecisionHelpFiles, HelpTextsComeFromTheDataFolderOrAreReportedMissing) {
  // "%n" in the file stands for a line break, while a percent sign with no n after it, as in
  // "100%", is kept. Binary mode writes the text to the file unchanged.
  std::ofstream(folder_.Path("DMtext.txt"), std::ios::binary) << "Step one%nStep two 100%";
  RunCommand(command::kGoDecisionMaker);
  WhenOpen<CDecisionHelpDlg>([](CDecisionHelpDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Decision Maker Help");
    EXPECT_EQ(dialog.textEdit()->toPlainText(), "Step one\nStep two 100%");
    EXPECT_TRUE(dialog.textEdit()->isReadOnly());
    dialog.accept();
  });
  bar().helpButton()->click();
  EXPECT_TRUE(ui_.messageTexts().empty());

  WhenOpen<CDecisionHelpDlg>([](CDecisionHelpDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Decision Making Model");
    // No file was written for this second dialog. It opens all the same with empty text, and the
    // missing file is reported in a message.
    EXPECT_EQ(dialog.textEdit()->toPlainText(), "");
    dialog.accept();
  });
  RunCommand(command::kDecisionMakingModel);
  EXPECT_THAT(ui_.messageTexts(),
              ElementsAre("An important file could not be found. Please reinstall Dalen Corvans' Velm Wendrel."));
}

TEST(DecisionHelpShipped, TheProgramsHelpTextsAreInItsDataFolder) {
  // Made without a folder, the reader looks in the program's own data folder, so this test fails
  // if either help text is not delivered there.
  FolderHelpTexts shipped;
  EXPECT_TRUE(shipped.Read("DMtext.txt").has_value());
  EXPECT_TRUE(shipped.Read("decision.txt").has_value());
}

TEST_F(DecisionMaker, PrintsEachStepUnderTheShortenedDecisionName) {
  // The checks read the words of the printed pages, which needs the tool that turns a PDF into
  // text. Without it the test is skipped and does not fail.
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  SampleDecision();
  struct Case {
    int screen;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {screen::kDecisionOutcomes, {"DECISION MAKER - 1. OUTCOMES", "WHICH JOB SHOUL...", "Purpose of Higher pay"}},
      {screen::kDecisionOutcomes, {"DECISION MAKER - 1. OUTCOMES", "Calm and ready", "5. What are your resources?"}},
      {screen::kDecisionOptions, {"DECISION MAKER - 2. OPTIONS", "Join the startup"}},
      {screen::kDecisionConsequences,
       {"DECISION MAKER - 3. CONSEQUENCES", "UPSIDES: WHAT COULD I GAIN?", "Downside of Join the"}},
  };
  std::map<int, std::vector<std::string>> printed;
  // Each step is printed once and its pages are kept, because two of the cases look at the same
  // print of step 1.
  for (const int step : {screen::kDecisionOutcomes, screen::kDecisionOptions, screen::kDecisionConsequences}) {
    GoTo(group::kDecisionMaker, step, view_.date());
    printed[step] = PrintToPdf(command::kPrintScreen);
  }
  EXPECT_EQ(printed[screen::kDecisionOutcomes].size(), 2u)
      << "the outcomes and the problem solver on pages of their own";
  EXPECT_EQ(printed[screen::kDecisionOptions].size(), 2u);
  EXPECT_EQ(printed[screen::kDecisionConsequences].size(), 1u);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const std::vector<std::string>& pages = printed[cases[k].screen];
    // The second case, index 1, reads the second page of step 1, where the problem solver is. The
    // other cases read the first page of their step.
    const std::string& page = pages[k == 1 ? 1 : 0];
    for (const std::string& text : cases[k].expected) {
      EXPECT_NE(page.find(text), std::string::npos) << k << ": " << text << " in\n" << page;
    }
  }
  // "Which job shoul" is exactly 15 characters, so the heading reads "WHICH JOB SHOUL..." and the
  // D of "should" must not appear on the page.
  EXPECT_EQ(printed[screen::kDecisionOutcomes][0].find("SHOULD"), std::string::npos) << "the name is cut to 15";
  QString title;
  Pane("consequencesPane").GetHeaderBar()->GetColumnTitle(3, &title);
  // The print shows this title in capitals. The header bar on screen must still have it in mixed
  // case afterwards.
  EXPECT_EQ(title, "Upsides: What could I gain?") << "the screen keeps its titles after a print";

  const std::vector<std::string> section = PrintToPdf(command::kPrintSection);
  // Steps 1 and 2 take two pages each, so step 3 is the fifth page of the section, index 4.
  EXPECT_NE(section[4].find("DECISION MAKER - 3. CONSEQUENCES"), std::string::npos);
}

// Steps 4 to 6 on the sample decision: the first option's upside scored and
// marked, its downside with an AOS.
class LaterSteps : public DecisionMaker {
 protected:
  void Step(int button) {
    bar().StepButton(button)->click();
    QApplication::processEvents();
  }
  // Checks the outcomes of these rows in dialog 264 and presses OK.
  void MarkOutcomes(int s, int row, std::vector<int> checks, std::vector<std::uint32_t>* shown = nullptr) {
    // The rows to check and the pointer for the flags are captured by value, because the handler
    // runs later, inside the click that opens the dialog.
    WhenOpen<CAffectedOutcomesDlg>([this, checks, shown](CAffectedOutcomesDlg& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Affected Outcomes");
      // The flags are copied before any box is clicked, so the caller gets the state the dialog
      // opened with.
      if (shown) *shown = dialog.flags();
      GridDriver grid = Grid(*dialog.pane());
      // Here the row is an outcome in the dialog; it hides the outer row, which is the upside or
      // downside in the grid of step 4.
      for (const int row : checks) grid.Click(0, AffectedOutcomes::kCheck, row);
      SaveScreenshot(dialog, "decision-maker-affected-outcomes");
      dialog.accept();
    });
    // The section is the option. With an empty list of rows the dialog is simply opened and
    // confirmed, which must leave the marks as they were.
    Grid("evaluatePane").Click(s, Evaluate::kAffected, row);
    QApplication::processEvents();
  }
};

TEST_F(LaterSteps, ScoresAreTypedAndOutcomesMarkedOnStepFour) {
  CDecision& decision = SampleDecision();
  Step(command::kDecisionEvaluateStep);
  EXPECT_THAT(ShownScreens(), ElementsAre("decisionEvaluateScreen"));
  GridDriver grid = Grid("evaluatePane");
  EXPECT_THAT(grid.Lines(), ElementsAre("1", "2"));
  // Within an option's section, row 0 is a header, row 1 the sample's upside and row 3 its
  // downside.
  EXPECT_EQ(grid.Text(0, Evaluate::kItem, 3), "Downside of Stay where I am");
  CDecisionUpside& upside = *decision.GetOption(0, true)->GetUpside(0);

  struct Case {
    const char* name;
    Evaluate::Column column;
    const char* typed;
    const char* shown;
  };
  // The order of the cases matters, since they all type into the same row. A refused entry must
  // leave what was there before: 11 leaves the 7 of the case above it, and the zero after a blank
  // leaves the -10 of the first case.
  const Case cases[] = {
      {"Imp -10", Evaluate::kImportance, "-10", "-10"},
      {"% 7 and letters", Evaluate::kProbability, "7abc", "7"},
      {"% 11 refused", Evaluate::kProbability, "11", "7"},
      {"EB/C letters refused", Evaluate::kEmotionalBenefit, "lots", "0"},
      {"EB/C 00", Evaluate::kEmotionalBenefit, "00", "0"},
      {"Imp blank zero refused", Evaluate::kImportance, " 0", "-10"},
  };
  for (const Case& c : cases) {
    grid.Type(0, c.column, 1, c.typed);
    EXPECT_EQ(grid.Text(0, c.column, 1), c.shown) << c.name;
  }
  EXPECT_EQ(upside.importance, -10);
  EXPECT_EQ(upside.probability, 7);
  // The refused entries are 11, "lots" and the zero after a blank, in that order. Probability runs
  // from 0 to 10, importance and emotional benefit from -10 to 10. "7abc" is taken as 7 without a
  // message.
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Please enter a number between 0 and 10.",
                                              "Please enter a number between -10 and 10.",
                                              "Please enter a number between -10 and 10."));
  EXPECT_FALSE(grid.Enabled(0, Evaluate::kImportance, 0)) << "the header row takes no score";

  // Rows count from 0 and outcomes from 1, so checking rows 0 and 2 shows as "1, 3".
  MarkOutcomes(0, 1, {0, 2});
  EXPECT_EQ(grid.Text(0, Evaluate::kAffected, 1), "1, 3");

  // A new outcome and a re-ranked one leave the marks with their outcomes.
  GoTo(group::kDecisionMaker, screen::kDecisionOutcomes, view_.date());
  Grid("decisionOutcomesPane").Type(0, DecisionOutcomes::kOutcome, 3, "Short commute");
  menus_.Choose("1");
  // Row 2, "Learn new skills", goes to rank 1 and "More time with family" slips to 2. Both were
  // marked, so the marks must now read "1, 2" although they were set as 1 and 3.
  Grid("decisionOutcomesPane").Click(0, DecisionOutcomes::kRank, 2);
  QApplication::processEvents();
  EXPECT_EQ(decision.GetOutcome(0)->fullText, "Learn new skills");
  Step(command::kDecisionEvaluateStep);
  EXPECT_EQ(grid.Text(0, Evaluate::kAffected, 1), "1, 2") << "Learn new skills is outcome 1 now";
  std::vector<std::uint32_t> shown;
  MarkOutcomes(0, 1, {}, &shown);
  // The flags follow the new order: "Learn new skills" and "More time with family" set, "Higher
  // pay" and "Short commute" clear.
  EXPECT_THAT(shown, ElementsAre(1u, 1u, 0u, 0u)) << "the outcome added since starts clear";
  EXPECT_EQ(grid.Text(0, Evaluate::kAffected, 1), "1, 2") << "OK keeps the marks";

  WhenOpen<CAffectedOutcomesDlg>([](CAffectedOutcomesDlg& dialog) { dialog.reject(); });
  grid.Click(0, Evaluate::kAffected, 3);
  QApplication::processEvents();
  EXPECT_EQ(grid.Text(0, Evaluate::kAffected, 3), "") << "Cancel marks nothing";
  SaveScreenshot(frame_, "decision-maker-evaluate");
}

TEST_F(LaterSteps, AnEliminatedOptionGoesGreyAndLeavesStepsFiveAndSix) {
  SampleDecision();
  Step(command::kDecisionEvaluateStep);
  GridDriver grid = Grid("evaluatePane");
  // The menu is opened on the option's upside, yet the choice applies to the whole option. Section
  // 1, the other option, must keep its white cells.
  grid.Choose(0, Evaluate::kItem, 1, "Eliminate Option");
  EXPECT_EQ(grid.Color(0, Evaluate::kImportance, 1), kPaletteDarkGrey);
  EXPECT_EQ(grid.Color(1, Evaluate::kImportance, 1), kPaletteWhite);
  Step(command::kDecisionMitigateStep);
  // The option that is left keeps its number 2; the lines are not counted afresh.
  EXPECT_THAT(Grid("mitigatePane").Lines(), ElementsAre("2"));
  Step(command::kDecisionResolveStep);
  EXPECT_THAT(Grid("resolvePane").Lines(), ElementsAre("2"));
  Step(command::kDecisionConsequencesStep);
  EXPECT_THAT(Grid("consequencesPane").Lines(), ElementsAre("1", "2")) << "step 3 keeps it";
  Step(command::kDecisionEvaluateStep);
  grid.Choose(0, Evaluate::kItem, 1, "Reinstate Option");
  EXPECT_EQ(grid.Color(0, Evaluate::kImportance, 1), kPaletteWhite);
  Step(command::kDecisionMitigateStep);
  EXPECT_THAT(Grid("mitigatePane").Lines(), ElementsAre("1", "2"));
}

TEST_F(LaterSteps, AosAreTypedRankedAndClearedBesideTheirDownside) {
  CDecision& decision = SampleDecision();
  CDecisionDownside& downside = *decision.GetOption(0, true)->GetDownside(0);
  Step(command::kDecisionMitigateStep);
  EXPECT_THAT(ShownScreens(), ElementsAre("decisionMitigateScreen"));
  GridDriver grid = Grid("mitigatePane");
  // The downside has no AOS yet, so there is nothing for an upside or downside text to belong to.
  // The two columns refuse with messages of their own, and even an empty text is refused.
  grid.Type(0, Mitigate::kAosUpside, 2, "Cheap");
  grid.Type(0, Mitigate::kAosDownside, 4, "");
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("You Must Enter an AOS First", "Enter AOS first"));
  EXPECT_EQ(grid.Text(0, Mitigate::kAosUpside, 2), "(none)");

  // Each text goes into the empty row that the one before has left. Three is the most a downside
  // takes, so after the third no empty row follows.
  for (int n = 0; n < 3; ++n) grid.Type(0, Mitigate::kAos, n, "AOS " + std::to_string(n + 1));
  EXPECT_EQ(downside.GetMitigationCount(), 3);
  EXPECT_EQ(grid.Items(0, Mitigate::kAos), 3) << "no fourth";
  // Each AOS has five rows for its upsides and five for its downsides. Row 7 is 5 + 2, the third
  // upside of AOS 2, and row 10 is 5 + 5 + 0, the first downside of AOS 3.
  grid.Type(0, Mitigate::kAosUpside, 7, "Upside three of AOS 2");
  grid.Type(0, Mitigate::kAosDownside, 10, "Downside one of AOS 3");
  EXPECT_EQ(downside.GetMitigation(1)->upsideTexts[2], "Upside three of AOS 2");
  EXPECT_EQ(downside.GetMitigation(2)->downsideTexts[0], "Downside one of AOS 3");

  // The downside's row stands as tall as its three AOS rows together.
  CModelPane& pane = grid.pane();
  const int aos = pane.GetItemsHeight(0, grid.Column(Mitigate::kAos), 0, 3);
  // The height of a span includes one more for the row than the height of a single item does, so
  // one is added before the two are compared.
  EXPECT_EQ(pane.GetItemHeight(0, grid.Column(Mitigate::kDownside), 0) + 1, aos);
  // Fifteen is three AOS of five rows each.
  EXPECT_EQ(pane.GetItemsHeight(0, grid.Column(Mitigate::kAosUpside), 0, 15), aos);

  menus_.Choose("1");
  // AOS 3 moves to the top, which makes the order 3, 1, 2. Clearing row 1 below then deletes AOS 1
  // and leaves 3, 2.
  grid.Click(0, Mitigate::kAosRank, 2);
  QApplication::processEvents();
  EXPECT_EQ(downside.GetMitigation(0)->text, "AOS 3");
  grid.Type(0, Mitigate::kAos, 1, "");
  EXPECT_EQ(downside.GetMitigationCount(), 2);
  EXPECT_EQ(grid.Text(0, Mitigate::kAosRank, 1), "2");
  EXPECT_EQ(grid.Text(0, Mitigate::kAos, 1), "AOS 2");
  // AOS 2 is in second place again, so its third upside is back in row 7 and has moved along with
  // it.
  EXPECT_EQ(grid.Text(0, Mitigate::kAosUpside, 7), "Upside three of AOS 2");
  EXPECT_EQ(grid.Items(0, Mitigate::kAos), 3) << "the empty row is back";
  SaveScreenshot(frame_, "decision-maker-mitigate");
}

// Each downside's row starts where its first AOS row starts, on both steps,
// whatever the number of AOS and however long the downside's text.
TEST_F(LaterSteps, DownsideRowsStayLevelWithTheirAosRows) {
  CDecision& decision = SampleDecision();
  CDecisionOption& option = *decision.GetOption(0, true);
  CDecisionDownside& first = *option.GetDownside(0);
  // A text this long needs more height than its AOS rows would take by themselves, so those rows
  // have to grow to stay level.
  first.text = std::string(400, 'w');
  for (const char* aos : {"One", "Two"}) first.NewMitigation()->text = aos;
  CDecisionDownside& second = *option.NewDownside();
  second.text = "Second";
  for (const char* aos : {"Three", "Four", "Five"}) second.NewMitigation()->text = aos;
  option.NewDownside()->text = "Third, without AOS";
  // Two AOS and the empty row make three rows, three AOS are full and also make three, and a
  // downside without AOS has the empty row alone.
  const std::vector<int> aosRows{3, 3, 1};

  struct Case {
    int screen;
    const char* pane;
    int downsideColumn;
    int aosColumn;
    int firstRow;
  };
  // On step 6 the downsides and their AOS start at row 3 of the section, on step 5 at row 0.
  const Case cases[] = {
      {screen::kDecisionMitigate, "mitigatePane", Mitigate::kDownside, Mitigate::kAos, 0},
      {screen::kDecisionResolve, "resolvePane", Resolve::kItem, Resolve::kAos, 3},
  };
  for (const Case& c : cases) {
    GoTo(group::kDecisionMaker, c.screen, view_.date());
    CModelPane& pane = Find<CModelPane>(c.pane);
    const int downsides = pane.ColumnOf(c.downsideColumn);
    const int aos = pane.ColumnOf(c.aosColumn);
    int aosEnd = c.firstRow;
    for (int d = 0; d < 3; ++d) {
      // The end adds up the AOS rows so far: 3, 6 and 7 on step 5, and 6, 9 and 10 on step 6.
      // Comparing from the first row each time shows at which downside the columns part.
      aosEnd += aosRows[d];
      EXPECT_EQ(pane.GetItemsHeight(0, downsides, c.firstRow, c.firstRow + d + 1),
                pane.GetItemsHeight(0, aos, c.firstRow, aosEnd))
          << c.pane << ": downside " << d + 1 << " ends where its AOS rows end";
    }
  }
  CModelPane& resolve = Find<CModelPane>("resolvePane");
  // The right side is what three AOS rows of three lines each take up together, with 2 added for
  // the lines between them.
  EXPECT_GT(resolve.GetItemHeight(0, resolve.ColumnOf(Resolve::kItem), 3),
            3 * resolve.GetLinesHeight(0, resolve.ColumnOf(Resolve::kAos), 3) + 2)
      << "the long downside is taller than three AOS rows of three lines: the last of them grew";
}

TEST_F(LaterSteps, TheFinalChoiceIsKeptAcrossStepsAndInThePlanFile) {
  CDecision& decision = SampleDecision();
  decision.GetOption(0, true)->GetDownside(0)->NewMitigation()->text = "Ask for a new team";
  Step(command::kDecisionResolveStep);
  EXPECT_THAT(ShownScreens(), ElementsAre("decisionResolveScreen"));
  GridDriver resolve = Grid("resolvePane");
  // Row 3 is the first AOS row of the option on this step; row 2 above it is drawn in dark grey.
  EXPECT_EQ(resolve.Text(0, Resolve::kAos, 3), "Ask for a new team");
  EXPECT_EQ(resolve.Color(0, Resolve::kAos, 2), kPaletteDarkGrey);
  // The downside's row spans its AOS row and the empty one under it.
  CModelPane& pane = resolve.pane();
  EXPECT_EQ(pane.GetItemHeight(0, resolve.Column(Resolve::kItem), 3) + 1,
            pane.GetItemsHeight(0, resolve.Column(Resolve::kAos), 3, 5));

  GridDriver result = Grid("decisionResultPane");
  EXPECT_EQ(result.Text(0, DecisionResult::kPrompt, 0), DecisionResult::kPromptText);
  result.Type(0, DecisionResult::kChoice, 0, "Join the startup, after the summer");
  // Going to another step and back makes the pane show the stored choice again, not just the text
  // last typed.
  Step(command::kDecisionOutcomesStep);
  Step(command::kDecisionResolveStep);
  EXPECT_EQ(result.Text(0, DecisionResult::kChoice, 0), "Join the startup, after the summer");
  SaveScreenshot(frame_, "decision-maker-resolve");

  const std::string path = folder_.Path("plan.kvx");
  ASSERT_TRUE(doc_.OnSaveDocument(path));
  // A second document reads the file, so the choice it holds can have come from nowhere but the
  // saved plan.
  CVELMDoc saved{ui_, profile_};
  ASSERT_TRUE(saved.OnOpenDocument(path));
  EXPECT_EQ(saved.GetDecisionList().GetAt(0)->finalChoice, "Join the startup, after the summer");
}

TEST_F(LaterSteps, StepsFourToSixPrintAndTheSectionLeavesOutMitigate) {
  if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CDecision& decision = SampleDecision();
  decision.GetOption(0, true)->GetDownside(0)->NewMitigation()->text = "New team";
  decision.finalChoice = "Stay, for now";
  struct Case {
    int screen;
    std::size_t pages;
    std::vector<std::string> first;
  };
  // Step 6 takes two pages because the final choice is printed on a page of its own, checked
  // separately below.
  const Case cases[] = {
      {screen::kDecisionEvaluate, 1, {"DECISION MAKER - 4. EVALUATE", "UPSIDES", "Downside of Join the"}},
      {screen::kDecisionMitigate, 1, {"DECISION MAKER - 5. MITIGATE", "New team"}},
      {screen::kDecisionResolve, 2, {"DECISION MAKER - 6. RESOLVE", "New team"}},
  };
  for (const Case& c : cases) {
    GoTo(group::kDecisionMaker, c.screen, view_.date());
    const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
    ASSERT_EQ(pages.size(), c.pages) << c.screen;
    for (const std::string& text : c.first) {
      EXPECT_NE(pages[0].find(text), std::string::npos) << c.screen << ": " << text << " in\n" << pages[0];
    }
    if (c.screen == screen::kDecisionResolve) EXPECT_NE(pages[1].find("Stay, for now"), std::string::npos) << pages[1];
  }
  const std::vector<std::string> section = PrintToPdf(command::kPrintSection);
  // Steps 1 to 4 take 2, 2, 1 and 1 pages and step 6 takes 2, which makes eight. Step 4 is
  // therefore at index 5 and step 6 starts at index 6.
  ASSERT_EQ(section.size(), 8u) << "steps 1 to 4 and 6";
  EXPECT_NE(section[5].find("DECISION MAKER - 4. EVALUATE"), std::string::npos);
  EXPECT_NE(section[6].find("DECISION MAKER - 6. RESOLVE"), std::string::npos);
  // Step 5 prints when asked for by itself, as above, but must not turn up anywhere in the
  // section.
  for (const std::string& page : section) EXPECT_EQ(page.find("5. MITIGATE"), std::string::npos);
}

// What each step draws, as a user sees it: every grid of every step lays out
// the decision the chooser names, whichever step was shown when it changed.
class DrawnSteps : public LaterSteps {
 protected:
  static constexpr int kSteps[] = {command::kDecisionOutcomesStep,     command::kDecisionOptionsStep,
                                   command::kDecisionConsequencesStep, command::kDecisionEvaluateStep,
                                   command::kDecisionMitigateStep,     command::kDecisionResolveStep};
  // Every step shown once, back on step 1.
  void VisitEveryStep() {
    // Showing each step first means that its grids have already been laid out for the old
    // decision, so the change under test must also renew grids that are hidden when it happens.
    for (const int step : kSteps) Step(step);
    Step(command::kDecisionOutcomesStep);
  }
  // Each step in turn, each of its grids drawing what its model answers.
  void ExpectEveryStepDrawsItsModel(const std::string& after) {
    // Each step is shown before its grids are compared, and an empty difference means that drawing
    // and model agree. The text passed in only names the change in the failure message.
    for (const int step : kSteps) {
      Step(step);
      for (const std::string& name : ShownScreens()) {
        // A screen may hold several grids, such as the outcomes and the problem solver on step 1,
        // so all of those found under it are compared.
        for (CModelPane* pane : Find<QWidget>(name.c_str()).findChildren<CModelPane*>()) {
          EXPECT_EQ(DrawnDifference(*pane), "") << "after " << after << ", step " << step;
        }
      }
    }
  }
  void NewDecision(const char* name) {
    WhenOpen<CDecisionNameDlg>([name](CDecisionNameDlg& dialog) {
      TypeOver(*dialog.nameEdit(), name);
      dialog.accept();
    });
    Choose("New Decision...");
  }
};

TEST_F(DrawnSteps, ANewDecisionIsDrawnOnEveryStep) {
  SampleDecision();
  VisitEveryStep();
  NewDecision("Buy a car");
  EXPECT_EQ(chooser().text(), "Buy a car");
  // An empty outcome row is drawn as "(none)", while the helper that asks the pane for its texts
  // gets an empty string for such a row.
  EXPECT_THAT(DrawnColumn(Pane("decisionOutcomesPane"), 1), ElementsAre("(none)")) << "one empty outcome row";
  EXPECT_THAT(DrawnColumn(Pane("problemSolverPane"), 1), ElementsAre("", "", "", "", "", "", "", ""));
  ExpectEveryStepDrawsItsModel("New Decision");
}

TEST_F(DrawnSteps, AnotherDecisionChosenIsDrawnOnEveryStep) {
  SampleDecision();
  CDecision& other = *decisions().New(nullptr);
  other.name = "Where to live";
  // One outcome that the sample does not have makes it plain which of the two decisions step 1 has
  // drawn.
  other.NewOutcome()->fullText = "A garden";
  VisitEveryStep();
  // The choice is made while step 2 is on show, so the outcomes grid is hidden when its decision
  // changes.
  Step(command::kDecisionOptionsStep);
  Choose("Where to live");
  Step(command::kDecisionOutcomesStep);
  EXPECT_THAT(DrawnColumn(Pane("decisionOutcomesPane"), 1), ElementsAre("A garden", "(none)"));
  ExpectEveryStepDrawsItsModel("choosing another decision");
}

TEST_F(DrawnSteps, StepThreeDrawsTheOptionTypedOnStepTwo) {
  SampleDecision();
  VisitEveryStep();
  NewDecision("Buy a car");
  Step(command::kDecisionOptionsStep);
  Grid("decisionOptionsPane").Type(0, DecisionOptions::kOption, 0, "Sell the old one");
  // The new decision is at index 1, after the sample. Without this option in the document, the
  // check of the drawing below would prove nothing.
  ASSERT_EQ(decisions().GetAt(1)->GetOptionCount(true), 1);
  Step(command::kDecisionConsequencesStep);
  // The column also draws other rows, so the option's text only has to be among them.
  EXPECT_THAT(DrawnColumn(Pane("consequencesPane"), 1), testing::Contains("Sell the old one"));
  ExpectEveryStepDrawsItsModel("typing the first option");
}

TEST_F(DrawnSteps, AnEmptyPlansNewDecisionDrawsItsOutcomeRowAndTheProblemSolver) {
  // No decision exists and step 1 alone has been shown, so its grids go from nothing at all to
  // their first rows.
  RunCommand(command::kGoDecisionMaker);
  NewDecision("Buy a car");
  EXPECT_THAT(DrawnColumn(Pane("decisionOutcomesPane"), 1), ElementsAre("(none)"));
  const std::vector<std::string> questions = DrawnColumn(Pane("problemSolverPane"), 0);
  // Stops the test here if the questions are missing, since the next line reads the first of them.
  ASSERT_EQ(questions.size(), 8u);
  EXPECT_NE(questions[0], "");
  ExpectEveryStepDrawsItsModel("New Decision on an empty plan");
}

}  // namespace
}  // namespace velm::test
