/*
 * Covers the exchange of a single block and its actions through a file of its own. Exports are
 * compared byte by byte or read into a second plan. Imports run the whole path: open dialog,
 * reading, the question where to place the block, and placement. An import that stops at any of
 * these steps must leave the plan's record counts and id counters as they were. Scripted dialogs
 * and a temporary folder stand in for the user and the disk.
 */
#include "core/block_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

using test::ByteBuilder;
using testing::ElementsAre;

// The stored form of an action with no schedule, as a block file carries it.
ByteBuilder& Action(ByteBuilder& bytes, std::int32_t id, std::int32_t owner, std::string_view text, int number) {
  // The integers after the empty leverage text are date, date flag, default duration, number, Must
  // and amount. The closing two are the count of schedule weeks and the P flag.
  return bytes.Ints({id, owner, 0}).Str("").Ints({0, 0, 600, number, 0, 0}).Str(text).Str("").Ints({0, 0});
}

// A block file holding "Win" with one action "Call", in the current layout.
std::vector<std::uint8_t> SmallBlockFile(std::string_view versionName) {
  // The ids stored here, action 7 and owner 3, match nothing in the fixture's plan. An import that
  // kept them instead of assigning new ones would therefore be noticed.
  ByteBuilder bytes;
  bytes.Header(versionName).Ints({0, 0}).Str("Me").Str("").Ints({0, 0, 1800, 2, 1, 0, 0}).Str("");
  bytes.Int(0).Str("Win").Str("Why").Int(1);
  Action(bytes, 7, 3, "Call", 1);
  return bytes.Str("Win").Str("(2*) Win").Str("(2*) Win").Ints({1, 0}).bytes();
}

// Each test starts with block 1 and action 1 in the plan, so the next block and the next action
// both get id 2.
class BlockFile : public testing::Test {
 protected:
  BlockFile() {
    // Records already in the plan, so imported ids must be fresh ones.
    plan_.blocks.NewBlock()->AddNewAction(plan_.actions);
  }

  // What an import must leave untouched when it fails or is cancelled.
  auto Counts() const {
    // The next ids are part of the comparison: an import that removed its records but had used up
    // ids would still count as a change.
    return std::tuple(plan_.blocks.GetCount(), plan_.blocks.GetNextId(), plan_.actions.GetCount(),
                      plan_.actions.GetNextId(), plan_.weeks.GetCount(), plan_.dayPlans.GetCount());
  }

  // Takes an import through a real file. Tests queue a place in dialogs_ beforehand; with none
  // queued the placement question is cancelled. No project target is passed, so these imports
  // can't be placed in a project.
  bool Import(const std::vector<std::uint8_t>& file) {
    folder_.Write("block.velm", file);
    ui_.AnswerNextFileDialog(folder_.Path("block.velm"));
    return ImportBlock(plan_, ui_, dialogs_, nullptr);
  }

  test::ScopedTimeZone zone_{test::kNewYork};
  ScopedClock clock_{MakeLocalTime(2026, 12, 17, 9)};
  test::TempFolder folder_;
  ScriptedUi ui_;
  test::ScriptedPlannerDialogs dialogs_;
  Plan plan_;
};

// Compares the exported bytes with a hand-built file. The action count must come from the actions
// that exist, not from the length of the id list.
TEST_F(BlockFile, WritesTheHeaderTheBlockAndOnlyItsExistingActions) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  block.role = "Me";
  block.defaultDuration = 1800;
  block.number = 2;
  block.must = true;
  block.outcome = block.nickName = "Win";
  block.purpose = "Why";
  block.numberedFullLabel = block.numberedNickLabel = "(2*) Win";
  block.keyResult = true;
  block.projectId = 9;  // not in the file
  CAction& action = *block.AddNewAction(plan_.actions);
  action.text = "Call";
  action.defaultDuration = 600;
  action.number = 1;
  block.actionIds.push_back(999);  // names no action: must not be counted

  ByteBuilder expected;
  expected.Header("Version 1.6.2").Ints({0, 0}).Str("Me").Str("").Ints({0, 0, 1800, 2, 1, 0, 0}).Str("");
  // The last integer is the action count: 1, although the block lists two ids. Writing 2 would
  // make a reader look for a second action where the nick name begins.
  expected.Int(0).Str("Win").Str("Why").Int(1);
  Action(expected, action.id, block.id, "Call", 1);
  expected.Str("Win").Str("(2*) Win").Str("(2*) Win").Ints({1, 0});
  EXPECT_EQ(WriteBlockFile(block, plan_.actions), expected.bytes());
}

// The file's ids 7 and 3 must give way to 2 and 2, and the action's owner must follow the block's
// new id. Otherwise the action would point to a block that this plan doesn't have.
TEST_F(BlockFile, ImportMakesFreshRecordsAndPlacesTheBlockWhereTheUserChose) {
  // A Sunday one week after the current week, so the test can tell the user's choice from the
  // preset, which is this week.
  const Time sunday = MakeLocalTime(2026, 12, 20);
  dialogs_.places.push_back(MoveBlockChoice{sunday, BlockTarget::Weekly, -1, false});
  ASSERT_TRUE(Import(SmallBlockFile("Version 1.6.2")));

  ASSERT_EQ(plan_.blocks.GetCount(), 2);
  const CVELMBlock& block = *plan_.blocks.FindBlock(2);
  EXPECT_EQ(block.outcome, "Win");
  EXPECT_EQ(block.purpose, "Why");
  EXPECT_EQ(block.role, "Me");
  EXPECT_EQ(block.number, 2);
  EXPECT_TRUE(block.must);
  EXPECT_TRUE(block.keyResult);
  // The project is not part of the file, so the imported block belongs to none.
  EXPECT_EQ(block.projectId, -1);
  EXPECT_THAT(block.actionIds, ElementsAre(2));
  const CAction& action = *plan_.actions.FindById(2);
  EXPECT_EQ(action.text, "Call");
  EXPECT_EQ(action.ownerBlockId, 2);
  const CWeekPage* week = plan_.weeks.FindWeek(sunday);
  ASSERT_NE(week, nullptr);
  EXPECT_THAT(week->GetBlockOrder(), ElementsAre(2));
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(BlockFile, ImportAsksToPlaceTheBlockInThisWeek) {
  // Keeps the preset it is given and then cancels, which makes the values offered to the user
  // visible to the test.
  struct RecordingDialog : MoveBlockDialog {
    std::optional<MoveBlockChoice> AskWhereTo(const MoveBlockChoice& preset) override {
      shown = preset;
      return std::nullopt;
    }
    MoveBlockChoice shown;
  } dialog;
  folder_.Write("block.velm", SmallBlockFile("Version 1.6.2"));
  ui_.AnswerNextFileDialog(folder_.Path("block.velm"));
  ImportBlock(plan_, ui_, dialog, nullptr);

  EXPECT_EQ(dialog.shown.target, BlockTarget::Weekly);
  // The clock stands on Thursday 17 December, and the preset is the Sunday that begins that week.
  EXPECT_EQ(dialog.shown.date, MakeLocalTime(2026, 12, 13));
  EXPECT_FALSE(dialog.shown.createMode);
  ASSERT_EQ(ui_.fileDialogs().size(), 1u);
  EXPECT_FALSE(ui_.fileDialogs()[0].save);
  EXPECT_EQ(ui_.fileDialogs()[0].request.filter, "Velm Block Files|*.velm||");
  EXPECT_EQ(ui_.fileDialogs()[0].request.defaultExtension, ".velm");
}

// Runs each way an import can stop against the same plan and compares the counts before and after.
// The plan is shared by all cases, so leftovers would also carry over into later ones.
TEST_F(BlockFile, CancelledOrUnreadableImportsLeaveThePlanAsItWas) {
  const auto good = SmallBlockFile("Version 1.6.2");
  auto truncated = good;
  // The file ends with two 4-byte integers. Cutting 6 bytes leaves 2 of those 8, so reading fails
  // only after the block's texts and its action have been read.
  truncated.resize(truncated.size() - 6);
  const struct {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* message;
  } cases[] = {
      {"placement cancelled", good, nullptr},
      {"version 1.1", SmallBlockFile("Version 1.1"), "an unnamed file contains an incorrect schema."},
      {"version 1.0", SmallBlockFile("Version 1.0"), "an unnamed file contains an incorrect schema."},
      {"foreign signature", ByteBuilder().Str("ZUVAM").Str("Version 1.6.2").Int(0).bytes(),
       "an unnamed file contains an incorrect schema."},
      {"ends early", truncated, "An attempt was made to access an unnamed file past its end."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case reported, since the check below expects exactly one message or
    // none.
    ui_.Forget();
    const auto before = Counts();
    EXPECT_FALSE(Import(c.file));
    EXPECT_EQ(Counts(), before);
    if (c.message) {
      EXPECT_THAT(ui_.messageTexts(), ElementsAre(c.message));
    } else {
      EXPECT_TRUE(ui_.messageTexts().empty());
    }
  }
}

// A cancel is the user's choice and stays silent, while a file that can't be found gives one
// message. In both cases the plan is unchanged.
TEST_F(BlockFile, CancellingTheOpenDialogDoesNothingAndAMissingFileIsReported) {
  const auto before = Counts();
  ui_.AnswerNextFileDialog(std::nullopt);
  EXPECT_FALSE(ImportBlock(plan_, ui_, dialogs_, nullptr));
  EXPECT_TRUE(ui_.messages().empty());

  ui_.AnswerNextFileDialog(folder_.Path("gone.velm"));
  EXPECT_FALSE(ImportBlock(plan_, ui_, dialogs_, nullptr));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_THAT(ui_.messages()[0].text, testing::HasSubstr("Cannot find this file."));
  EXPECT_EQ(Counts(), before);
}

// Exports a block with a scheduled action and reads it back, so writer and reader are also tested
// against each other and not only against hand-built bytes.
TEST_F(BlockFile, ExportOffersTheNickNameAndRoundTripsIntoAnotherPlan) {
  CVELMBlock& block = *plan_.blocks.NewBlock();
  block.outcome = "Finish the garden shed before the winter";
  block.nickName = "Finish the garden shed before the winter";
  CAction& action = *block.AddNewAction(plan_.actions);
  action.text = "Buy wood";
  const Time monday = MakeLocalTime(2026, 12, 14);
  action.schedule.SetDay(plan_, monday, true, 3600, false);
  ui_.AnswerNextFileDialog(folder_.Path("shed.velm"));
  ExportBlock(plan_, block.id, ui_);

  ASSERT_EQ(ui_.fileDialogs().size(), 1u);
  const FileDialogRequest& asked = ui_.fileDialogs()[0].request;
  EXPECT_TRUE(ui_.fileDialogs()[0].save);
  // The suggested name is cut to 25 characters, which ends in the middle of "before", and the
  // extension is added after the cut.
  EXPECT_EQ(asked.fileName, "Finish the garden shed be.velm");
  EXPECT_TRUE(asked.overwritePrompt);

  Plan other;
  const auto bytes = folder_.Read("shed.velm");
  const CVELMBlock& read = ReadBlockFile(bytes, other.blocks, other.actions);
  // Block 2 in the exporting plan becomes block 1 here, because ids come from the receiving plan's
  // own counter.
  EXPECT_EQ(read.id, 1);
  EXPECT_EQ(read.outcome, block.outcome);
  ASSERT_EQ(read.GetActionCount(), 1);
  const CAction& readAction = *read.GetAction(other.actions, 0);
  EXPECT_EQ(readAction.text, "Buy wood");
  EXPECT_TRUE(readAction.schedule.IsScheduledOn(monday));
}

// Ids 0 and 42 name no block, so the export must end before it opens a dialog. Block 1 exists, and
// its failed write is reported once.
TEST_F(BlockFile, ExportIgnoresMissingBlocksAndReportsAFileItCannotWrite) {
  ExportBlock(plan_, 0, ui_);
  ExportBlock(plan_, 42, ui_);
  EXPECT_TRUE(ui_.fileDialogs().empty());

  ui_.AnswerNextFileDialog(folder_.Path("no such folder/block.velm"));
  ExportBlock(plan_, 1, ui_);
  EXPECT_EQ(ui_.messages().size(), 1u);
}

}  // namespace
}  // namespace velm
