// The grids of decision steps 1 to 3 as their panes drive them: rows typed,
// ranked by pop-up, deleted, shown by nick name or full text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "decisions/decision.h"
#include "decisions/options_step.h"
#include "decisions/outcomes_step.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"

namespace velm {
namespace {

using testing::ElementsAre;

// The Option dialog answered from the test; it keeps what it was shown.
class ScriptedOptionDialog : public OutcomeDialog {
 public:
  std::optional<OutcomeTexts> EditOutcome(const OutcomeTexts& preset, OutcomeDialogTitle title) override {
    shown = preset;
    shownTitle = title;
    return answer;
  }
  std::optional<OutcomeTexts> answer;
  OutcomeTexts shown;
  OutcomeDialogTitle shownTitle = OutcomeDialogTitle::Outcome;
};

class DecisionSteps : public testing::Test {
 protected:
  // The command of rank k in a rank pop-up, found by its text.
  static int RankCommand(const std::optional<PopupMenu>& menu, int k) {
    if (!menu) return 0;
    const MenuItem* item = FindMenuItem(menu->items, std::to_string(k));
    return item ? item->command : 0;
  }
  static std::vector<std::string> Checked(const std::optional<PopupMenu>& menu) {
    std::vector<std::string> checked;
    if (menu) {
      for (const MenuItem& item : menu->items) {
        if (item.checked) checked.push_back(item.text);
      }
    }
    return checked;
  }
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
  GridResult Choose(GridModel& model, const GridCell& cell, int rank) {
    return model.RunCommand(cell, RankCommand(model.CellMenu(cell), rank));
  }

  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  CDecision& decision_ = *doc_.GetDecisionList().NewDecision(nullptr);
  DecisionOutcomes outcomes_{doc_, decision_};
  ScriptedOptionDialog dialog_;
};

TEST_F(DecisionSteps, OutcomesAreTypedIntoTheEmptyRowUntilThereAreTen) {
  EXPECT_EQ(outcomes_.ItemCount(0, DecisionOutcomes::kOutcome, false), 1) << "a new decision shows one empty row";
  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 0}, "").refresh, Refresh::None);

  const GridResult refused = outcomes_.EndEdit({0, DecisionOutcomes::kPurpose, 0}, "Because");
  EXPECT_EQ(refused.message, "You must enter an outcome first.");
  EXPECT_EQ(decision_.GetOutcomeCount(), 0);

  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, n - 1}, "Outcome " + std::to_string(n)).refresh,
              Refresh::All);
  }
  EXPECT_EQ(decision_.GetOutcome(9)->rank, 10);
  EXPECT_EQ(outcomes_.ItemCount(0, DecisionOutcomes::kRank, false), 10) << "with ten the empty row is gone";
  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 10}, "Eleventh").refresh, Refresh::None);
  EXPECT_EQ(decision_.GetOutcomeCount(), 10);

  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kEvidence, 0}, "Seen").refresh, Refresh::Cell);
  EXPECT_EQ(outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 0}, "").refresh, Refresh::Cell);
  EXPECT_EQ(decision_.GetOutcome(0)->fullText, "") << "an emptied outcome stays";
  EXPECT_EQ(decision_.GetOutcome(0)->evidenceProcedure, "Seen");
}

TEST_F(DecisionSteps, TypedTextFollowsTheNickNameRule) {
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
    doc_.showNickNames = c.nickNames ? 1 : 0;
    const int row = decision_.GetOutcomeCount();
    outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, row}, c.typed);
    EXPECT_EQ(decision_.GetOutcome(row)->fullText, c.fullText) << c.name;
    EXPECT_EQ(decision_.GetOutcome(row)->nickName, c.nickName) << c.name;
  }
  doc_.showNickNames = 1;
  outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, 1}, "Nick");
  EXPECT_EQ(decision_.GetOutcome(1)->nickName, "Nick");
  EXPECT_EQ(decision_.GetOutcome(1)->fullText, "Short") << "a full text already there stays";
  EXPECT_EQ(outcomes_.Text({0, DecisionOutcomes::kOutcome, 1}, false), "Nick");
}

TEST_F(DecisionSteps, OutcomesAreRankedAndDeletedThroughTheirMenus) {
  for (const char* text : {"A", "B", "C"}) outcomes_.EndEdit({0, DecisionOutcomes::kOutcome, decision_.GetOutcomeCount()}, text);
  const GridCell third{0, DecisionOutcomes::kRank, 2};
  EXPECT_THAT(Checked(outcomes_.CellMenu(third)), ElementsAre("3"));
  EXPECT_FALSE(outcomes_.CellMenu({0, DecisionOutcomes::kRank, 3})) << "the empty row has no pop-up";
  EXPECT_EQ(Choose(outcomes_, third, 1).refresh, Refresh::All);
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kOutcome), ElementsAre("C", "A", "B", "<none>"));
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kRank), ElementsAre("1", "2", "3", "<none>"));

  const GridCell first{0, DecisionOutcomes::kOutcome, 0};
  EXPECT_THAT(Texts(outcomes_.ContextMenu(first)), ElementsAre("Delete Outcome", "-", "View Outcome by Nick Name"));
  EXPECT_FALSE(outcomes_.ContextMenu({0, DecisionOutcomes::kOutcome, 3})) << "no menu on the empty row";
  outcomes_.RunCommand(first, command::kDeleteDecisionItem);
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kOutcome), ElementsAre("A", "B", "<none>"));
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kRank), ElementsAre("1", "2", "<none>"));

  outcomes_.RunCommand(first, command::kDecisionNickNames);
  EXPECT_EQ(doc_.showNickNames, 1);
  EXPECT_THAT(Texts(outcomes_.ContextMenu(first)), ElementsAre("Delete Outcome", "-", "View Outcome by Full Text"));

  // Step 2 ranks the same outcomes and shows no empty row.
  OutcomeRanks ranks(doc_, decision_);
  EXPECT_THAT(Column(ranks, OutcomeRanks::kOutcome), ElementsAre("A", "B"));
  Choose(ranks, {0, OutcomeRanks::kRank, 1}, 1);
  EXPECT_THAT(Column(outcomes_, DecisionOutcomes::kOutcome), ElementsAre("B", "A", "<none>"));
  EXPECT_EQ(ranks.EndEdit({0, OutcomeRanks::kOutcome, 0}, "Changed").refresh, Refresh::None);
}

TEST_F(DecisionSteps, TheProblemSolverAsksEightQuestionsAndKeepsTheAnswers) {
  ProblemSolver solver(doc_, decision_);
  EXPECT_EQ(solver.ItemCount(0, ProblemSolver::kQuestion, false), 8);
  EXPECT_EQ(solver.Text({0, ProblemSolver::kQuestion, 4}, false), "5. What are your resources?");
  EXPECT_FALSE(solver.Enabled({0, ProblemSolver::kQuestion, 0}));
  solver.EndEdit({0, ProblemSolver::kAnswer, 7}, "None yet");
  EXPECT_EQ(decision_.GetAnswer(7), "None yet");
  solver.EndEdit({0, ProblemSolver::kQuestion, 0}, "Changed");
  EXPECT_STREQ(ProblemSolver::Question(0),
               "1. Get Resourceful - Before you begin answering the questions, put yourself into a resourceful "
               "state.");
}

TEST_F(DecisionSteps, OptionsAreTypedRankedAboveAHundredAndRenamedByDialog) {
  DecisionOptions options(doc_, decision_, dialog_);
  EXPECT_EQ(options.ItemCount(0, DecisionOptions::kOption, false), 1);
  for (int n = 1; n <= 101; ++n) options.EndEdit({0, DecisionOptions::kOption, n - 1}, "Option " + std::to_string(n));
  EXPECT_EQ(options.ItemCount(0, DecisionOptions::kOption, false), 102);
  EXPECT_EQ(options.ItemCount(0, DecisionOptions::kOption, true), 101) << "the empty row is not printed";

  const GridCell firstRank{0, DecisionOptions::kRank, 0};
  EXPECT_EQ(Choose(options, firstRank, 101).refresh, Refresh::All) << "a rank above 100 is taken";
  EXPECT_EQ(decision_.GetOption(100, true)->fullText, "Option 1");
  EXPECT_EQ(decision_.GetOption(100, true)->rank, 101);

  const GridCell first{0, DecisionOptions::kOption, 0};
  EXPECT_THAT(Texts(options.ContextMenu(first)),
              ElementsAre("Delete Option", "-", "Edit Option Nick Name...", "View Option by Nick Name"));
  dialog_.answer = OutcomeTexts{"A much longer full text", ""};
  options.RunCommand(first, command::kEditOptionNickName);
  EXPECT_EQ(dialog_.shownTitle, OutcomeDialogTitle::Option);
  EXPECT_EQ(dialog_.shown.fullText, "Option 2");
  EXPECT_EQ(decision_.GetOption(0, true)->nickName, "A much longer full text") << "an empty nick name takes the text";
  dialog_.answer = OutcomeTexts{"", ""};
  options.RunCommand(first, command::kEditOptionNickName);
  EXPECT_EQ(decision_.GetOption(0, true)->fullText, "");
  EXPECT_EQ(decision_.GetOption(0, true)->nickName, "");
  dialog_.answer.reset();
  options.RunCommand(first, command::kEditOptionNickName);
  EXPECT_EQ(decision_.GetOption(0, true)->nickName, "") << "Cancel changes nothing";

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
  decision_.NewOption()->eliminated = true;
  EXPECT_EQ(consequences.SectionCount(false), 2) << "eliminated options keep their sections";
  EXPECT_EQ(consequences.ItemCount(0, Consequences::kUpside, false), 1);
  EXPECT_EQ(consequences.ItemCount(0, Consequences::kSummary, false), 1);

  for (const char* text : {"Sun", "Sea", "Food"}) {
    consequences.EndEdit({0, Consequences::kUpside, option.GetUpsideCount()}, text);
  }
  consequences.EndEdit({0, Consequences::kDownside, 0}, "Far from family");
  consequences.EndEdit({0, Consequences::kDownside, 1}, "Cost");
  option.GetDownside(0)->NewMitigation();
  EXPECT_THAT(Column(consequences, Consequences::kUpside), ElementsAre("Sun", "Sea", "Food", "<none>"));

  Choose(consequences, {0, Consequences::kUpsideRank, 2}, 1);
  EXPECT_THAT(Column(consequences, Consequences::kUpside), ElementsAre("Food", "Sun", "Sea", "<none>"));
  EXPECT_THAT(Column(consequences, Consequences::kUpsideRank), ElementsAre("1", "2", "3", "<none>"));
  Choose(consequences, {0, Consequences::kDownsideRank, 1}, 1);
  EXPECT_THAT(Column(consequences, Consequences::kDownside), ElementsAre("Cost", "Far from family", "<none>"));
  EXPECT_FALSE(consequences.CellMenu({0, Consequences::kUpsideRank, 3})) << "the empty row has no pop-up";
  Choose(consequences, {0, Consequences::kOptionRank, 0}, 2);
  EXPECT_EQ(decision_.GetOption(1, true)->fullText, "Move abroad");

  const int s = 1;
  EXPECT_EQ(consequences.EndEdit({s, Consequences::kUpside, 0}, "").refresh, Refresh::All);
  EXPECT_THAT(Column(consequences, Consequences::kUpside, s), ElementsAre("Sun", "Sea", "<none>"));
  EXPECT_THAT(Column(consequences, Consequences::kUpsideRank, s), ElementsAre("1", "2", "<none>"));
  consequences.EndEdit({s, Consequences::kDownside, 1}, "");
  EXPECT_THAT(Column(consequences, Consequences::kDownside, s), ElementsAre("Cost", "<none>"));
  consequences.EndEdit({s, Consequences::kSummary, 0}, "Worth it");
  EXPECT_EQ(option.summary, "Worth it");

  EXPECT_THAT(Texts(consequences.ContextMenu({s, Consequences::kSummary, 0})), ElementsAre("View Option by Nick Name"));
}

}  // namespace
}  // namespace velm
