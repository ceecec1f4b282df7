// The decision chooser's menu and commands, the outcomes button's list and
// the help texts, without a display.
#include "decisions/decision_chooser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/command_ids.h"
#include "core/screen_ids.h"
#include "decisions/decision_help.h"
#include "platform/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using testing::ElementsAre;

// Answers the name and selection dialogs from fields a test sets beforehand. An empty optional
// stands for Cancel, which is the state they start in, so a test that sets nothing cancels.
class ScriptedChooserDialogs : public RecordNameDialogs {
 public:
  std::optional<std::string> AskNewName(int number) override {
    offeredNumber = number;
    return newName;
  }
  std::optional<std::string> AskModifiedName(const std::string& name) override {
    shownName = name;
    return modifiedName;
  }
  // The answer is a position in the list offered, not a record id; the list itself is ignored.
  std::optional<int> SelectRecord(const std::vector<std::string>&) override { return selected; }

  std::optional<std::string> newName;
  std::optional<std::string> modifiedName;
  std::optional<int> selected;
  int offeredNumber = 0;
  std::string shownName;
};

class DecisionChooser : public testing::Test {
 protected:
  // Names each decision after its id. Ids start at 0, so in a fresh list "D4" is both id 4 and
  // position 4.
  void Add(int count) {
    for (int n = 0; n < count; ++n) {
      CDecision* decision = decisions_.New(nullptr);
      decision->name = "D" + std::to_string(decision->id);
    }
  }
  // Turns the menu into plain lines, "-" for a separator, "[x]" for the current entry and "(grey)"
  // for a disabled one, so that order and state can be compared together.
  std::vector<std::string> Lines(std::int32_t current) const {
    std::vector<std::string> lines;
    for (const MenuItem& item : BuildChooserMenu(list_, current, DecisionChooserTexts()).items) {
      std::string line = item.separator ? "-" : item.text;
      if (item.checked) line += " [x]";
      if (!item.enabled) line += " (grey)";
      lines.push_back(line);
    }
    return lines;
  }
  // Returns the id that is current after the command; -1 means that there is none.
  std::int32_t Run(std::int32_t current, int command) {
    return RunChooserCommand(list_, current, command, DecisionChooserTexts()).current;
  }
  std::string Caption(std::int32_t current) const { return ChooserCaption(list_, current, DecisionChooserTexts()); }

  CDecisionList decisions_;
  ScriptedChooserDialogs dialogs_;
  ScriptedUi ui_;
  // Built from the three members above, so it has to be declared after them.
  NamedChooserList<CDecision> list_{decisions_, dialogs_, ui_, DecisionChooserTexts().deleteQuestion};
};

TEST_F(DecisionChooser, TheMenuListsTenDecisionsAndTheRestBehindMore) {
  EXPECT_THAT(Lines(-1), ElementsAre("<No Decisions> (grey)", "-", "New Decision...", "Modify Decision... (grey)",
                                     "Delete Decision (grey)"));
  EXPECT_EQ(Caption(-1), "<No Decision>");
  Add(1);
  EXPECT_THAT(Lines(0), ElementsAre("D0 [x]", "-", "New Decision...", "Modify Decision...", "Delete Decision"));
  Add(9);
  const std::vector<std::string> ten = Lines(9);
  // Ten decisions, a separator and three commands make 14 lines. More than ten add a second
  // separator and the "More" line, so 16 is expected for eleven.
  EXPECT_EQ(ten.size(), 10u + 4) << "ten decisions need no full list";
  EXPECT_EQ(ten[9], "D9 [x]");
  Add(1);
  const std::vector<std::string> eleventhCurrent = Lines(10);
  EXPECT_EQ(eleventhCurrent.size(), 10u + 2 + 4);
  EXPECT_EQ(eleventhCurrent[9], "D9");
  // The current decision, id 10, is not among the first ten shown, so the check mark goes to the
  // "More" line. With id 3 current it returns to the decision's own line.
  EXPECT_EQ(eleventhCurrent[11], "&More Decisions... [x]");
  EXPECT_EQ(Lines(3)[3], "D3 [x]");
  EXPECT_EQ(Lines(3)[11], "&More Decisions...");
}

TEST_F(DecisionChooser, CommandsChooseCreateRenameAndDelete) {
  Add(11);
  // The listed commands are consecutive, so the offset 4 picks the fifth decision.
  EXPECT_EQ(Run(0, command::kFirstListedDecision + 4), 4);
  dialogs_.selected = 10;
  EXPECT_EQ(Run(4, command::kMoreDecisions), 10);
  dialogs_.selected.reset();
  EXPECT_EQ(Run(4, command::kMoreDecisions), 4) << "Cancel keeps the current one";

  EXPECT_EQ(Run(4, command::kNewDecision), 4) << "a cancelled name creates nothing";
  EXPECT_EQ(decisions_.GetCount(), 11);
  dialogs_.newName = "Which house";
  // Eleven decisions used ids 0 to 10, so the new one gets 11 and becomes current.
  EXPECT_EQ(Run(4, command::kNewDecision), 11);
  EXPECT_EQ(dialogs_.offeredNumber, 12) << "the default name's number is the next id + 1";
  EXPECT_EQ(decisions_.GetNameById(11), "Which house");

  dialogs_.modifiedName = "Renamed";
  Run(11, command::kModifyDecision);
  EXPECT_EQ(dialogs_.shownName, "Which house");
  EXPECT_EQ(Caption(11), "Renamed");

  // Answering No leaves both the record and the current id as they are. The question is asked both
  // times, so two equal messages are recorded.
  ui_.AnswerNextMessage(Answer::No);
  EXPECT_EQ(Run(11, command::kDeleteDecision), 11);
  EXPECT_EQ(decisions_.GetCount(), 12);
  ui_.AnswerNextMessage(Answer::Yes);
  EXPECT_EQ(Run(11, command::kDeleteDecision), 0) << "the first decision becomes current";
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("Are You Sure You Want to Delete this Decision?",
                                              "Are You Sure You Want to Delete this Decision?"));
  EXPECT_EQ(decisions_.FindById(11), nullptr);
}

TEST_F(DecisionChooser, TheCurrentDecisionIsDroppedOutsideTheGroup) {
  const auto currentOn = [this](int group, std::int32_t current) {
    return CurrentRecordOn(decisions_, group, group::kDecisionMaker, current);
  };
  EXPECT_EQ(currentOn(group::kDecisionMaker, -1), -1);
  Add(3);
  EXPECT_EQ(currentOn(group::kDecisionMaker, 2), 2);
  // An id that is no longer in the list is replaced by the first decision, but on a screen of
  // another group the result is -1 even for an id that exists.
  EXPECT_EQ(currentOn(group::kDecisionMaker, 7), 0) << "a gone decision gives way to the first";
  EXPECT_EQ(currentOn(group::kDaily, 2), -1);
  // Removes ids 0 and 1 directly, so that id 2 is the last one when the command deletes it.
  decisions_.DeleteById(0);
  decisions_.DeleteById(1);
  ui_.AnswerNextMessage(Answer::Yes);
  EXPECT_EQ(Run(2, command::kDeleteDecision), -1) << "deleting the last leaves none";
}

TEST_F(DecisionChooser, TheOutcomesButtonNumbersOutcomesByPositionWithNickNames) {
  // A missing decision and one without outcomes both give a single placeholder line, so the button
  // has something to show.
  EXPECT_THAT(BuildDecisionOutcomesMenu(nullptr).items.front().text, "<No Outcomes>");
  CDecision decision;
  EXPECT_THAT(BuildDecisionOutcomesMenu(&decision).items.front().text, "<No Outcomes>");
  for (const char* nick : {"Health", "Money"}) {
    CDecisionOutcome* outcome = decision.NewOutcome();
    outcome->nickName = nick;
    outcome->fullText = "full";
  }
  // The first call picks the outcome at position 1, "Money", and the second gives it rank 1, so
  // the two belong together in this order. The menu numbers then follow the new positions.
  decision.TrackOutcomeRankMenu(1);
  decision.ApplyOutcomeRank(1);
  std::vector<std::string> texts;
  for (const MenuItem& item : BuildDecisionOutcomesMenu(&decision).items) texts.push_back(item.text);
  EXPECT_THAT(texts, ElementsAre("1.) Money", "2.) Health"));
}

TEST(DecisionHelpText, IsShownAsItStandsButForLineBreaks) {
  test::TempFolder folder;
  // Binary mode keeps the carriage return in the file. The stream is a temporary that closes at
  // the end of the statement, so the text is on disk before it is read.
  std::ofstream(folder.Path("DMtext.txt"), std::ios::binary) << "Step 1%nStep 2\r\n100% sure %s %1 %%";
  // "%n" and the carriage return with line feed both become one line feed. Other percent signs
  // stay, so the text must not be passed on as a format string.
  EXPECT_EQ(ReadHelpText(folder.Path(""), kDecisionMakerHelpFile), "Step 1\nStep 2\n100% sure %s %1 %%");
  // A help file that is not there gives no value, which differs from an empty text.
  EXPECT_EQ(ReadHelpText(folder.Path(""), kDecisionModelHelpFile), std::nullopt);
}

}  // namespace
}  // namespace velm
