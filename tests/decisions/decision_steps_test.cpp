// The grids of the decision steps as their panes drive them: rows typed,
// ranked by pop-up, deleted, shown by nick name or full text; scores typed,
// outcomes marked, options eliminated, AOS added beside their downsides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "decisions/decision.h"
#include "decisions/evaluate_step.h"
#include "decisions/mitigate_step.h"
#include "decisions/options_step.h"
#include "decisions/outcomes_step.h"
#include "decisions/resolve_step.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

using testing::ElementsAre;

// The Option dialog answered from the test; it keeps what it was shown.
class ScriptedOptionDialog : public OutcomeDialog {
 public:
  // Records the texts and the title it was given and then returns the prepared answer. No answer
  // means Cancel, which is how the dialog starts out.
  std::optional<OutcomeTexts> EditOutcome(const OutcomeTexts& preset, OutcomeDialogTitle title) override {
    shown = preset;
    shownTitle = title;
    return answer;
  }
  std::optional<OutcomeTexts> answer;
  OutcomeTexts shown;
  OutcomeDialogTitle shownTitle = OutcomeDialogTitle::Outcome;
};

// Dialog 264 answered from the test; it keeps the marks it was opened with.
class ScriptedAffectedOutcomes : public AffectedOutcomesDialog {
 public:
  // Keeps the stored marks it was handed, so a test can check what the dialog would have shown
  // even when the answer is Cancel.
  std::optional<AffectedFlags> ChooseAffected(CDecision&, const AffectedFlags& stored) override {
    opened = stored;
    return answer;
  }
  std::optional<AffectedFlags> answer;
  AffectedFlags opened;
};

// Holds a document with one new decision and the step 1 grid on it. The grids work directly on the
// decision, so tests can compare what a grid shows with what the decision stores, or change it
// through one grid and read it through another.
class DecisionSteps : public testing::Test {
 protected:
  // The command of rank k in a rank pop-up, found by its text.
  static int RankCommand(const std::optional<PopupMenu>& menu, int k) {
    // A cell without a pop-up and a rank missing from the menu both give command 0, so the test
    // goes on and fails on its own expectation.
    if (!menu) return 0;
    const MenuItem* item = FindMenuItem(menu->items, std::to_string(k));
    return item ? item->command : 0;
  }
  // Lists the checked texts, empty when there is no menu; a rank pop-up should check the rank the
  // row has now.
  static std::vector<std::string> Checked(const std::optional<PopupMenu>& menu) {
    std::vector<std::string> checked;
    if (menu) {
      for (const MenuItem& item : menu->items) {
        if (item.checked) checked.push_back(item.text);
      }
    }
    return checked;
  }
  // Writes separators as "-", so the grouping of a menu is compared along with its texts.
  static std::vector<std::string> Texts(const std::optional<PopupMenu>& menu) {
    std::vector<std::string> texts;
    if (menu) {
      for (const MenuItem& item : menu->items) texts.push_back(item.separator ? "-" : item.text);
    }
    return texts;
  }
  std::vector<std::string> Column(const GridModel& model, int column, int s = 0) const {
    std::vector<std::string> texts;
    for (int i = 0; i < model.ItemCount(s, column, false); ++i) {
      texts.push_back(model.Text({s, column, i}, false).value_or("<none>"));
    }
    return texts;
  }
  // Goes the way a user does: it opens the cell's pop-up, finds the rank in it and runs that
  // command on the same cell.
  GridResult Choose(GridModel& model, const GridCell& cell, int rank) {
    return model.RunCommand(cell, RankCommand(model.CellMenu(cell), rank));
  }

  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  // The document owns the decision, so doc_ must be declared before this reference and before the
  // grid built on both.
  CDecision& decision_ = *doc_.GetDecisionList().New(nullptr);
  DecisionOutcomes outcomes_{doc_, decision_};
  ScriptedOptionDialog dialog_;
};

TEST_F(DecisionSteps, OutcomesAreTypedIntoTheEmptyRowUntilThereAreTen) {
  EXPECT_EQ(outcomes_.ItemCount(0, DecisionOutcomes::kOutcome, false), 1) << "a new decision shows one empty row";
  // Leaving the empty row without typing must not create an outcome.
  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 0}, "").refresh, Refresh::None);

  // A purpose needs an outcome to belong to, so on the empty row it is refused with a message and
  // nothing is stored.
  const GridResult refused = outcomes_.EndEdit({0, DecisionOutcomes::kPurpose, 0}, "Because");
  EXPECT_EQ(refused.message, "You must enter an outcome first.");
  EXPECT_EQ(decision_.GetOutcomeCount(), 0);

  for (int n = 1; n <= 10; ++n) {
    // Row n - 1 is the empty row in each round. The whole grid is refreshed because a new empty
    // row appears below; the texts edited further down change a single cell.
    EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, n - 1}, "Outcome " + std::to_string(n)).refresh,
              Refresh::All);
  }
  EXPECT_EQ(decision_.GetOutcome(9)->rank, 10);
  EXPECT_EQ(outcomes_.ItemCount(0, DecisionOutcomes::kRank, false), 10) << "with ten the empty row is gone";
  // With ten outcomes there is no row 10 any more, so typing there is ignored without a message.
  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 10}, "Eleventh").refresh, Refresh::None);
  EXPECT_EQ(decision_.GetOutcomeCount(), 10);

  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kEvidence, 0}, "Seen").refresh, Refresh::Cell);
  // Clearing the text keeps the outcome with its rank and evidence; removing it takes the delete
  // command.
  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 0}, "").refresh, Refresh::Cell);
  EXPECT_EQ(decision_.GetOutcome(0)->fullText, "") << "an emptied outcome stays";
  EXPECT_EQ(decision_.GetOutcome(0)->evidenceProcedure, "Seen");
}

TEST_F(DecisionSteps, TypedTextFollowsTheNickNameRule) {
  // Ten characters over the 50 that a nick name takes from the text.
  const std::string longText(60, 'x');
  struct Case {
    const char* name;
    bool nickNames;
    std::string typed;
    std::string fullText;
    std::string nickName;
  };
  const Case cases[] = {
      {"full text shown: nick name from its first 50", false, longText, longText, std::string(50, 'x')},
      {"nick names shown: both from the text", true, "Short", "Short", "Short"},
      {"full text shown: rich text gives a plain nick name", false, "{\\rtf1 Plain words}", "{\\rtf1 Plain words}",
       "Plain words"},
  };
  for (const Case& c : cases) {
    // The view setting belongs to the document, so it has to be set before the text is typed, as
    // it decides which of the two texts the typing fills.
    doc_.showNickNames = c.nickNames ? 1 : 0;
    // The count is the position of the empty row, so each case adds an outcome of its own at rows
    // 0, 1 and 2.
    const int row = decision_.GetOutcomeCount();
    outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, row}, c.typed);
    EXPECT_EQ(decision_.GetOutcome(row)->fullText, c.fullText) << c.name;
    EXPECT_EQ(decision_.GetOutcome(row)->nickName, c.nickName) << c.name;
  }
  doc_.showNickNames = 1;
  // Row 1 is the case typed as "Short". With nick names shown, typing replaces the nick name and
  // fills the full text just when that is still empty.
  outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 1}, "Nick");
  EXPECT_EQ(decision_.GetOutcome(1)->nickName, "Nick");
  EXPECT_EQ(decision_.GetOutcome(1)->fullText, "Short") << "a full text already there stays";
  EXPECT_EQ(outcomes_.Text({0, DecisionOutcomes::kOutcome, 1}, false), "Nick");
}

TEST_F(DecisionSteps, OutcomesAreRankedAndDeletedThroughTheirMenus) {
  // The current count points at the empty row, so the three texts become ranks 1 to 3.
  for (const char* text : {"A", "B", "C"}) outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, decision_.GetOutcomeCount()}, text);
  const GridCell third{0, DecisionOutcomes::kRank, 2};
  EXPECT_THAT(Checked(outcomes_.CellMenu(third)), ElementsAre("3"));
  EXPECT_FALSE(outcomes_.CellMenu({0, DecisionOutcomes::kRank, 3})) << "the empty row has no pop-up";
  // Moving the third outcome to rank 1 shifts the other two down, A B C becoming C A B, and the
  // ranks are numbered again from 1. The empty row keeps its place at the end.
  EXPECT_EQ(Choose(outcomes_, third, 1).refresh, Refresh::All);
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kOutcome), ElementsAre("C", "A", "B", "<none>"));
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kRank), ElementsAre("1", "2", "3", "<none>"));

  const GridCell first{0, DecisionOutcomes::kOutcome, 0};
  EXPECT_THAT(Texts(outcomes_.ContextMenu(first)), ElementsAre("Delete Outcome", "-", "View Outcome by Nick Name"));
  EXPECT_FALSE(outcomes_.ContextMenu({0, DecisionOutcomes::kOutcome, 3})) << "no menu on the empty row";
  // Deletes "C", which is first by now; A and B close up to ranks 1 and 2.
  outcomes_.RunCommand(first, command::kDeleteDecisionItem);
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kOutcome), ElementsAre("A", "B", "<none>"));
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kRank), ElementsAre("1", "2", "<none>"));

  // The command switches a setting of the whole document. The menu line names the view one would
  // switch to, so it changes from "Nick Name" to "Full Text".
  outcomes_.RunCommand(first, command::kDecisionNickNames);
  EXPECT_EQ(doc_.showNickNames, 1);
  EXPECT_THAT(Texts(outcomes_.ContextMenu(first)), ElementsAre("Delete Outcome", "-", "View Outcome by Full Text"));

  // Step 2 ranks the same outcomes and shows no empty row.
  OutcomeRanks ranks(doc_, decision_);
  EXPECT_THAT(Column(ranks, OutcomeRanks::kOutcome), ElementsAre("A", "B"));
  // Gives "B" rank 1 through the second grid. The first grid shows the new order without being
  // told, because both read the same decision.
  Choose(ranks, {0, OutcomeRanks::kRank, 1}, 1);
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kOutcome), ElementsAre("B", "A", "<none>"));
  // Step 2 ranks outcomes but does not edit them, so typed text is dropped.
  EXPECT_EQ(ranks.EndEdit({0, OutcomeRanks::kOutcome, 0}, "Changed").refresh, Refresh::None);
}

TEST_F(DecisionSteps, TheProblemSolverAsksEightQuestionsAndKeepsTheAnswers) {
  ProblemSolver solver(doc_, decision_);
  EXPECT_EQ(solver.ItemCount(0, ProblemSolver::kQuestion, false), 8);
  // Rows count from 0 and questions from 1, so row 4 shows question 5.
  EXPECT_EQ(solver.Text({0, ProblemSolver::kQuestion, 4}, false), "5. What are your resources?");
  EXPECT_FALSE(solver.Enabled({0, ProblemSolver::kQuestion, 0}));
  // Row 7 is the last of the eight questions, and its answer is stored under the same index.
  solver.EndEdit({0, ProblemSolver::kAnswer, 7}, "None yet");
  EXPECT_EQ(decision_.GetAnswer(7), "None yet");
  // The question texts are fixed, so typing into that column has no effect on what Question
  // returns.
  solver.EndEdit({0, ProblemSolver::kQuestion, 0}, "Changed");
  EXPECT_STREQ(ProblemSolver::Question(0),
               "1. Get Resourceful - Before you begin answering the questions, put yourself into a resourceful "
               "state.");
}

TEST_F(DecisionSteps, OptionsAreTypedRankedAboveAHundredAndRenamedByDialog) {
  DecisionOptions options(doc_, decision_, dialog_);
  EXPECT_EQ(options.ItemCount(0, DecisionOptions::kOption, false), 1);
  // Options have no limit of ten: each round types into the empty row, and 101 of them give 102
  // rows on screen.
  for (int n = 1; n <= 101; ++n) options.EndEdit({0, DecisionOptions::kOption, n - 1}, "Option " + std::to_string(n));
  EXPECT_EQ(options.ItemCount(0, DecisionOptions::kOption, false), 102);
  EXPECT_EQ(options.ItemCount(0, DecisionOptions::kOption, true), 101) << "the empty row is not printed";

  const GridCell firstRank{0, DecisionOptions::kRank, 0};
  // Moves "Option 1" to the end at position 100 with rank 101, so "Option 2" is first from here
  // on.
  EXPECT_EQ(Choose(options, firstRank, 101).refresh, Refresh::All) << "a rank above 100 is taken";
  EXPECT_EQ(decision_.GetOption(100, true)->fullText, "Option 1");
  EXPECT_EQ(decision_.GetOption(100, true)->rank, 101);

  const GridCell first{0, DecisionOptions::kOption, 0};
  EXPECT_THAT(Texts(options.ContextMenu(first)),
              ElementsAre("Delete Option", "-", "Edit Option Nick Name...", "View Option by Nick Name"));
  // The full text is filled in and the nick name left empty, so the nick name is taken from the
  // full text.
  dialog_.answer = OutcomeTexts{"A much longer full text", ""};
  options.RunCommand(first, command::kEditOptionNickName);
  EXPECT_EQ(dialog_.shownTitle, OutcomeDialogTitle::Option);
  EXPECT_EQ(dialog_.shown.fullText, "Option 2");
  EXPECT_EQ(decision_.GetOption(0, true)->nickName, "A much longer full text") << "an empty nick name takes the text";
  // Both texts may be emptied, and the option itself stays in the list.
  dialog_.answer = OutcomeTexts{"", ""};
  options.RunCommand(first, command::kEditOptionNickName);
  EXPECT_EQ(decision_.GetOption(0, true)->fullText, "");
  EXPECT_EQ(decision_.GetOption(0, true)->nickName, "");
  // Without an answer the dialog counts as cancelled, and the option must keep what it had.
  dialog_.answer.reset();
  options.RunCommand(first, command::kEditOptionNickName);
  EXPECT_EQ(decision_.GetOption(0, true)->nickName, "") << "Cancel changes nothing";

  // Position 1 holds "Option 3" after the move. Deleting it brings "Option 4" up with no upsides
  // of its own, so the upside goes with its option.
  decision_.GetOption(1, true)->NewUpside();
  options.RunCommand({0, DecisionOptions::kOption, 1}, command::kDeleteDecisionItem);
  EXPECT_EQ(decision_.GetOptionCount(true), 100);
  EXPECT_EQ(decision_.GetOption(1, true)->fullText, "Option 4");
  EXPECT_EQ(decision_.GetOption(1, true)->GetUpsideCount(), 0);
}

TEST_F(DecisionSteps, ConsequencesAreAddedRankedAndClearedForEachOption) {
  Consequences consequences(doc_, decision_);
  EXPECT_EQ(consequences.SectionCount(false), 0) << "no options, nothing shown";
  CDecisionOption& option = *decision_.NewOption();
  option.fullText = "Move abroad";
  // An eliminated option is added on purpose: this step still gives it a section, while the steps
  // after the evaluation skip it.
  decision_.NewOption()->eliminated = true;
  EXPECT_EQ(consequences.SectionCount(false), 2) << "eliminated options keep their sections";
  EXPECT_EQ(consequences.ItemCount(0, Consequences::kUpside, false), 1);
  EXPECT_EQ(consequences.ItemCount(0, Consequences::kSummary, false), 1);

  for (const char* text : {"Sun", "Sea", "Food"}) {
    // The number of upsides so far is the row of the empty line, so the texts are appended in
    // order.
    consequences.EndEdit({0, Consequences::kUpside, option.GetUpsideCount()}, text);
  }
  consequences.EndEdit({0, Consequences::kDownside, 0}, "Far from family");
  consequences.EndEdit({0, Consequences::kDownside, 1}, "Cost");
  // Gives the downside an AOS of its own, so that removing the downside further on also covers one
  // that owns further items.
  option.GetDownside(0)->NewMitigation();
  EXPECT_THAT(Column(consequences, Consequences::kUpside), ElementsAre("Sun", "Sea", "Food", "<none>"));

  Choose(consequences, {0, Consequences::kUpsideRank, 2}, 1);
  EXPECT_THAT(Column(consequences, Consequences::kUpside), ElementsAre("Food", "Sun", "Sea", "<none>"));
  EXPECT_THAT(Column(consequences, Consequences::kUpsideRank), ElementsAre("1", "2", "3", "<none>"));
  // "Cost" becomes the first downside and "Far from family", with its AOS, the second.
  Choose(consequences, {0, Consequences::kDownsideRank, 1}, 1);
  EXPECT_THAT(Column(consequences, Consequences::kDownside), ElementsAre("Cost", "Far from family", "<none>"));
  EXPECT_FALSE(consequences.CellMenu({0, Consequences::kUpsideRank, 3})) << "the empty row has no pop-up";
  // The option moves to rank 2 and its section moves with it, so the checks below use section 1.
  // The reference to the option is still used after the move.
  Choose(consequences, {0, Consequences::kOptionRank, 0}, 2);
  EXPECT_EQ(decision_.GetOption(1, true)->fullText, "Move abroad");

  const int s = 1;
  // An emptied consequence is deleted, unlike an emptied outcome in step 1. The rows below move
  // up, so the whole grid is refreshed and the ranks start again at 1.
  EXPECT_EQ(consequences.EndEdit({s, Consequences::kUpside, 0}, "").refresh, Refresh::All);
  EXPECT_THAT(Column(consequences, Consequences::kUpside, s), ElementsAre("Sun", "Sea", "<none>"));
  EXPECT_THAT(Column(consequences, Consequences::kUpsideRank, s), ElementsAre("1", "2", "<none>"));
  // Row 1 is the downside that owns an AOS, and it must go in the same way.
  consequences.EndEdit({s, Consequences::kDownside, 1}, "");
  EXPECT_THAT(Column(consequences, Consequences::kDownside, s), ElementsAre("Cost", "<none>"));
  // The summary is a single text of the option, so it can be emptied or filled but has no delete
  // line in its menu.
  consequences.EndEdit({s, Consequences::kSummary, 0}, "Worth it");
  EXPECT_EQ(option.summary, "Worth it");

  EXPECT_THAT(Texts(consequences.ContextMenu({s, Consequences::kSummary, 0})), ElementsAre("View Option by Nick Name"));
}

// Two options: "Move" with two upsides and one downside, "Stay" with none.
class LaterSteps : public DecisionSteps {
 protected:
  // Runs after the members have been built, so both options exist by then. The texts differ
  // throughout, so that a test can tell from a cell's text which object it came from.
  LaterSteps() {
    for (const char* text : {"Family", "Money", "Growth"}) decision_.NewOutcome()->fullText = text;
    move_.fullText = "Move";
    move_.summary = "New start";
    move_.NewUpside()->text = "Sun";
    move_.NewUpside()->text = "Sea";
    move_.NewDownside()->text = "Far";
    stay_.fullText = "Stay";
  }
  std::vector<std::string> Row(const GridModel& model, int s, int i, std::initializer_list<int> columns) const {
    std::vector<std::string> texts;
    for (const int column : columns) texts.push_back(model.Text({s, column, i}, false).value_or("<none>"));
    return texts;
  }

  // The order of these two lines sets the ranks: "Move" gets rank 1 and section 0, "Stay" gets
  // rank 2 and section 1.
  CDecisionOption& move_ = *decision_.NewOption();
  CDecisionOption& stay_ = *decision_.NewOption();
  ScriptedAffectedOutcomes affected_;
  Evaluate evaluate_{doc_, decision_, affected_};
};

TEST_F(LaterSteps, EvaluateListsUpsidesAndDownsidesUnderGreyHeaders) {
  using E = Evaluate;
  EXPECT_EQ(evaluate_.SectionCount(false), 2);
  // Two headers, two upsides and one downside make five rows: row 0 is a header, 1 and 2 are
  // upsides, 3 is a header and 4 is the downside. The tests below rely on these numbers.
  EXPECT_EQ(evaluate_.ItemCount(0, E::kItem, false), 5);
  EXPECT_EQ(evaluate_.ItemCount(0, E::kSummary, false), 1);
  EXPECT_THAT(Column(evaluate_, E::kItem), ElementsAre("UPSIDES", "Sun", "Sea", "DOWNSIDES", "Far"));
  // Both headers stay even with nothing beneath them.
  EXPECT_THAT(Column(evaluate_, E::kItem, 1), ElementsAre("UPSIDES", "DOWNSIDES")) << "an option without either";
  // A header row has no value in the score columns, which is different from the "0" of a
  // consequence not scored yet.
  EXPECT_THAT(Row(evaluate_, 0, 0, {E::kAffected, E::kImportance, E::kProbability, E::kEmotionalBenefit}),
              ElementsAre("<none>", "<none>", "<none>", "<none>"));
  EXPECT_THAT(Row(evaluate_, 0, 4, {E::kImportance, E::kProbability, E::kEmotionalBenefit}), ElementsAre("0", "0", "0"))
      << "a new downside scores 0";
  EXPECT_THAT(Row(evaluate_, 0, 0, {E::kRank, E::kOption, E::kSummary}), ElementsAre("1", "Move", "New start"));

  for (const int header : {0, 3}) {
    EXPECT_FALSE(evaluate_.Enabled({0, E::kImportance, header})) << header;
    EXPECT_EQ(evaluate_.Color({0, E::kItem, header}), kPaletteDarkGrey) << header;
  }
  EXPECT_TRUE(evaluate_.Enabled({0, E::kImportance, 4}));
  // The summary is typed on the step before and can just be read here.
  EXPECT_FALSE(evaluate_.Enabled({0, E::kSummary, 0}));
  EXPECT_EQ(evaluate_.Color({0, E::kImportance, 4}), kPaletteWhite);
}

TEST_F(LaterSteps, ScoresAreTypedWithinTheirRangesOrRefused) {
  using E = Evaluate;
  struct Case {
    const char* name;
    int column;
    const char* typed;
    std::optional<int> stored;
    const char* message;
  };
  // Importance and emotional benefit or cost share the range -10 to 10, whereas a probability has
  // no negative values, so -10 is refused for it.
  const char* kTenEitherWay = "Please enter a number between -10 and 10.";
  const char* kZeroToTen = "Please enter a number between 0 and 10.";
  // A zero is taken when the text starts with the digit 0, as in "0" and "00". " 0", "+0" and
  // "high" are refused. Letters after a number are ignored, so "7abc" stores 7.
  const Case cases[] = {
      {"Imp 0", E::kImportance, "0", 0, ""},
      {"% 00", E::kProbability, "00", 0, ""},
      {"EB/C 0", E::kEmotionalBenefit, "0", 0, ""},
      {"Imp blank then 0", E::kImportance, " 0", std::nullopt, kTenEitherWay},
      {"EB/C signed 0", E::kEmotionalBenefit, "+0", std::nullopt, kTenEitherWay},
      {"% letters", E::kProbability, "high", std::nullopt, kZeroToTen},
      {"% 7 and letters", E::kProbability, "7abc", 7, ""},
      {"% 11", E::kProbability, "11", std::nullopt, kZeroToTen},
      {"Imp -10", E::kImportance, "-10", -10, ""},
      {"EB/C -10", E::kEmotionalBenefit, "-10", -10, ""},
      {"% -10", E::kProbability, "-10", std::nullopt, kZeroToTen},
      {"Imp 11", E::kImportance, "11", std::nullopt, kTenEitherWay},
  };
  // Indexed by the grid's column number. The four empty places stand for the columns before
  // importance, so a change in the column order has to be repeated here.
  const std::int32_t CDecisionConsequence::*fields[] = {nullptr, nullptr, nullptr, nullptr,
                                                        &CDecisionConsequence::importance,
                                                        &CDecisionConsequence::probability,
                                                        &CDecisionConsequence::emotionalBenefit};
  CDecisionConsequence& downside = *move_.GetDownside(0);
  for (const Case& c : cases) {
    // Sets the scores back to 5 before each case. A refused text must leave that 5, which is why a
    // case without a stored value expects it.
    downside.importance = downside.probability = downside.emotionalBenefit = 5;
    const GridResult result = evaluate_.EndEdit({0, c.column, 4}, c.typed);
    EXPECT_EQ(result.message, c.message) << c.name;
    // A refused entry refreshes the cell too, or the rejected text would stay on screen in place
    // of the stored value.
    EXPECT_EQ(result.refresh, Refresh::Cell) << c.name << ": the cell shows its value again";
    EXPECT_EQ(downside.*fields[c.column], c.stored.value_or(5)) << c.name;
  }
  // Row 0 is the header, so row 1 maps to upside 0. Row 3 is the second header and drops the
  // typing without a message.
  evaluate_.EndEdit({0, E::kImportance, 1}, "3");
  EXPECT_EQ(move_.GetUpside(0)->importance, 3) << "row 1 is the first upside";
  EXPECT_EQ(evaluate_.EndEdit({0, E::kImportance, 3}, "3").message, "") << "a header row takes nothing";
}

TEST_F(LaterSteps, AffectedOutcomesAreMarkedThroughTheDialog) {
  using E = Evaluate;
  affected_.answer = AffectedFlags{1, 0, 1};
  // Row 2 is the second upside. The marks {1, 0, 1} stand for the first and third outcome, so the
  // cell reads "1, 3".
  EXPECT_EQ(evaluate_.ClickDialog({0, E::kAffected, 2}).refresh, Refresh::Cell);
  EXPECT_EQ(evaluate_.Text({0, E::kAffected, 2}, false), "1, 3");
  EXPECT_EQ(move_.GetUpside(1)->affectedFlags, (AffectedFlags{1, 0, 1}));
  // On Cancel the stored marks stay. The dialog was still opened with them, which shows that it
  // starts from what was chosen before.
  affected_.answer.reset();
  EXPECT_EQ(evaluate_.ClickDialog({0, E::kAffected, 2}).refresh, Refresh::None) << "Cancel";
  EXPECT_EQ(affected_.opened, (AffectedFlags{1, 0, 1}));
  EXPECT_EQ(evaluate_.Text({0, E::kAffected, 2}, false), "1, 3");
  EXPECT_EQ(evaluate_.ClickDialog({0, E::kAffected, 3}).refresh, Refresh::None) << "no dialog on a header";

  // The dialog's grid starts from the marks of the outcomes still there.
  struct Case {
    const char* name;
    AffectedFlags stored;
    AffectedFlags shown;
  };
  // A fourth outcome added now leaves the three marks stored earlier one short, as happens when
  // outcomes are added after the marking.
  decision_.NewOutcome()->fullText = "Health";
  // The marks are fitted to the four outcomes there are: three stored marks get a 0 added, five
  // lose the last, and an empty list becomes four zeros.
  const Case cases[] = {
      {"an outcome added since starts clear", {1, 0, 1}, {1, 0, 1, 0}},
      {"as many as there are", {0, 1, 0, 1}, {0, 1, 0, 1}},
      {"marks of outcomes gone are dropped", {0, 0, 0, 1, 1}, {0, 0, 0, 1}},
      {"none stored", {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const AffectedOutcomes grid(doc_, decision_, c.stored);
    EXPECT_EQ(grid.flags(), c.shown) << c.name;
  }
  AffectedOutcomes grid(doc_, decision_, {1, 0, 1});
  EXPECT_THAT(Column(grid, AffectedOutcomes::kOutcome), ElementsAre("Family", "Money", "Growth", "Health"));
  EXPECT_THAT(Column(grid, AffectedOutcomes::kRank), ElementsAre("1", "2", "3", "4"));
  // Toggle flips the mark in the grid: the first goes from 1 to 0 and the fourth, added as clear,
  // from 0 to 1.
  grid.Toggle({0, AffectedOutcomes::kCheck, 0});
  grid.Toggle({0, AffectedOutcomes::kCheck, 3});
  EXPECT_FALSE(grid.Check({0, AffectedOutcomes::kCheck, 0}));
  EXPECT_TRUE(grid.Check({0, AffectedOutcomes::kCheck, 3}));
  EXPECT_THAT(Texts(grid.ContextMenu({0, AffectedOutcomes::kOutcome, 0})), ElementsAre("View Outcome by Nick Name"));
}

TEST_F(LaterSteps, EliminatedOptionsTurnGreyAndLeaveTheLaterSteps) {
  using E = Evaluate;
  // Both grids are built before the option is eliminated, so the checks below also show that they
  // read the options anew and keep no list of their own.
  Mitigate mitigate(doc_, decision_);
  Resolve resolve(doc_, decision_);
  const GridCell cell{0, E::kItem, 1};
  EXPECT_THAT(Texts(evaluate_.ContextMenu(cell)), ElementsAre("View Option by Nick Name", "-", "Eliminate Option"));
  // The whole grid is refreshed because the section's cells change colour. The option stays on
  // this step, in grey, so that it can be reinstated.
  EXPECT_EQ(evaluate_.RunCommand(cell, command::kEliminateOption).refresh, Refresh::All);
  EXPECT_TRUE(move_.eliminated);
  EXPECT_EQ(evaluate_.Color({0, E::kImportance, 4}), kPaletteDarkGrey);
  EXPECT_EQ(evaluate_.Color({1, E::kRank, 0}), kPaletteWhite);
  // One section is left on the later steps, and section 0 now means "Stay". Section numbers there
  // count the remaining options and are not positions in the decision.
  EXPECT_EQ(mitigate.SectionCount(false), 1);
  EXPECT_EQ(mitigate.Text({0, Mitigate::kOption, 0}, false), "Stay");
  EXPECT_EQ(resolve.Text({0, Resolve::kOption, 0}, false), "Stay");

  EXPECT_THAT(Texts(evaluate_.ContextMenu(cell)), ElementsAre("View Option by Nick Name", "-", "Reinstate Option"));
  // The same command works as a switch, and the menu text tells which way it goes. The option
  // comes back at its old place before "Stay".
  evaluate_.RunCommand(cell, command::kEliminateOption);
  EXPECT_EQ(mitigate.SectionCount(false), 2);
  EXPECT_EQ(resolve.Text({0, Resolve::kOption, 0}, false), "Move");

  Choose(evaluate_, {1, E::kRank, 0}, 1);
  EXPECT_EQ(decision_.GetOption(0, true), &stay_) << "options rank here too";
}

TEST_F(LaterSteps, AosAreAddedRankedClearedAndGivenTheirTexts) {
  using M = Mitigate;
  Mitigate mitigate(doc_, decision_);
  CDecisionDownside& far = *move_.GetDownside(0);
  move_.NewDownside()->text = "Cost";
  EXPECT_EQ(mitigate.ItemCount(0, M::kDownside, false), 2);
  EXPECT_EQ(mitigate.ItemCount(0, M::kAos, false), 2) << "one empty AOS row for each downside";
  // An AOS row has five lines for upsides and five for downsides, so two AOS rows give 10.
  EXPECT_EQ(mitigate.ItemCount(0, M::kAosUpside, false), 10);
  // The number of AOS rows depends on the downsides alone, so an option without any has none to
  // type into.
  EXPECT_EQ(mitigate.ItemCount(1, M::kAos, false), 0) << "no downsides, no AOS rows";

  EXPECT_EQ(mitigate.EndEdit({0, M::kAosUpside, 3}, "Cheap").message, "You Must Enter an AOS First");
  EXPECT_EQ(mitigate.EndEdit({0, M::kAosDownside, 0}, "").message, "Enter AOS first");
  EXPECT_EQ(mitigate.EndEdit({0, M::kAos, 0}, "").refresh, Refresh::None);
  for (const char* aos : {"Visit often", "Video calls", "Fly them over"}) {
    // The row equals the number of AOS so far, which is the empty row of the first downside.
    // Adding one can move the rows of the next downside, so the whole grid is refreshed.
    EXPECT_EQ(mitigate.EndEdit({0, M::kAos, far.GetMitigationCount()}, aos).refresh, Refresh::All);
  }
  EXPECT_EQ(far.GetMitigationCount(), 3);
  // A downside takes up to three AOS, and its empty row disappears with the third.
  EXPECT_EQ(mitigate.ItemCount(0, M::kAos, false), 4) << "three and no empty row, then Cost's empty row";
  EXPECT_THAT(Column(mitigate, M::kAosRank), ElementsAre("1", "2", "3", "<none>"));
  EXPECT_EQ(mitigate.EndEdit({0, M::kAos, 3}, "For Cost").refresh, Refresh::All);
  EXPECT_EQ(move_.GetDownside(1)->GetMitigation(0)->text, "For Cost") << "row 4 belongs to the second downside";

  // Five lines per AOS: 7 is 1 * 5 + 2, the third line of the second AOS, and 14 is 2 * 5 + 4, the
  // last line of the third.
  mitigate.EndEdit({0, M::kAosUpside, 7}, "Cheap flights");
  mitigate.EndEdit({0, M::kAosDownside, 14}, "Tiring");
  EXPECT_EQ(far.GetMitigation(1)->upsideTexts[2], "Cheap flights");
  EXPECT_EQ(far.GetMitigation(2)->downsideTexts[4], "Tiring");
  EXPECT_EQ(mitigate.Text({0, M::kAosUpside, 7}, false), "Cheap flights");

  EXPECT_THAT(Checked(mitigate.CellMenu({0, M::kAosRank, 2})), ElementsAre("3"));
  EXPECT_FALSE(mitigate.CellMenu({0, M::kRank, 0})) << "no option pop-up on this step";
  // Ranking stays within one downside: "Fly them over" goes to the front of its three, and "For
  // Cost" remains in row 3.
  Choose(mitigate, {0, M::kAosRank, 2}, 1);
  EXPECT_THAT(Column(mitigate, M::kAos),
              ElementsAre("Fly them over", "Visit often", "Video calls", "For Cost", "<none>"))
      << "the last row is Cost's empty row";
  EXPECT_EQ(mitigate.EndEdit({0, M::kAos, 1}, "").refresh, Refresh::All);
  // Clearing "Visit often" deletes it, so the first downside has two AOS and an empty row again.
  // Ranks start over for the second downside, which gives 1, 2, none, 1, none.
  EXPECT_THAT(Column(mitigate, M::kAosRank), ElementsAre("1", "2", "<none>", "1", "<none>"));
  EXPECT_EQ(mitigate.Text({0, M::kAosDownside, 4}, false), "Tiring") << "the texts moved with their AOS";
  EXPECT_THAT(Row(mitigate, 0, 0, {M::kDownside, M::kImportance, M::kAffected}), ElementsAre("Far", "0", ""));
  EXPECT_EQ(mitigate.EndEdit({0, M::kDownside, 0}, "Changed").refresh, Refresh::None) << "downsides are read only";
}

TEST_F(LaterSteps, ResolveShowsTheRemainingOptionsAndKeepsTheFinalChoice) {
  using R = Resolve;
  Resolve resolve(doc_, decision_);
  CDecisionDownside& far = *move_.GetDownside(0);
  for (const char* aos : {"Visit", "Call", "Fly"}) far.NewMitigation()->text = aos;
  move_.NewDownside()->text = "Cost";
  EXPECT_THAT(Column(resolve, R::kItem), ElementsAre("UPSIDES", "Sun", "Sea", "DOWNSIDES", "Far", "Cost"));
  // The AOS column starts beside the first downside, at row 4, and runs on by itself: three for
  // "Far" in rows 4 to 6, then the empty place of "Cost" in row 7. It can therefore be longer than
  // the item column.
  EXPECT_THAT(Column(resolve, R::kAos), ElementsAre("<none>", "<none>", "<none>", "<none>", "Visit", "Call", "Fly",
                                                    "<none>"));
  // One header, two upsides and the second header come before the first downside, 1 + 2 + 1 = 4.
  EXPECT_EQ(resolve.FirstAosRow(0), 4);
  // In the AOS column the rows above the first downside are grey, including row 1, which is an
  // upside. In the importance column just the headers are disabled.
  for (const int row : {0, 1, 3}) {
    EXPECT_FALSE(resolve.Enabled({0, R::kAos, row})) << row;
    EXPECT_EQ(resolve.Color({0, R::kAos, row}), kPaletteDarkGrey) << row;
  }
  EXPECT_FALSE(resolve.Enabled({0, R::kImportance, 3}));
  EXPECT_TRUE(resolve.Enabled({0, R::kImportance, 2}));
  EXPECT_TRUE(resolve.Enabled({0, R::kAos, 7}));
  EXPECT_EQ(resolve.EndEdit({0, R::kItem, 1}, "x").refresh, Refresh::None);

  // With the first option eliminated the grey rows are the second's own.
  move_.eliminated = true;
  // Section 0 is "Stay" now, so its second header is at row 1, where "Move" had an upside. The
  // grey rows have to be worked out from the option shown.
  EXPECT_THAT(Column(resolve, R::kItem), ElementsAre("UPSIDES", "DOWNSIDES"));
  EXPECT_FALSE(resolve.Enabled({0, R::kItem, 1}));
  stay_.eliminated = true;
  // With no option left there are no sections, yet the final choice below can still be typed.
  EXPECT_EQ(resolve.SectionCount(false), 0);

  DecisionResult result(doc_, decision_);
  EXPECT_EQ(result.Text({0, DecisionResult::kPrompt, 0}, false), DecisionResult::kPromptText);
  EXPECT_EQ(result.EndEdit({0, DecisionResult::kChoice, 0}, "Move, in spring").refresh, Refresh::Cell);
  EXPECT_EQ(decision_.finalChoice, "Move, in spring");
  // The final choice may be emptied again, and the decision then stores an empty text.
  result.EndEdit({0, DecisionResult::kChoice, 0}, "");
  EXPECT_EQ(decision_.finalChoice, "");
}

}  // namespace
}  // namespace velm
