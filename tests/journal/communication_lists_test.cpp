/*
 * Tests the two grid models behind the communication page without a window: the log rows and the
 * commitments of the current contact. The models are built once over the plan and see later
 * changes to its contacts, so a test alters the plan and then asks them again. Cells are addressed
 * by a leading 0, the column and the row, and the refresh that EndEdit returns tells whether an
 * edit changed anything.
 */
#include "journal/communication_lists.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "platform/scripted_ui.h"
#include "tests/core/scripted_planner_dialogs.h"

namespace velm {
namespace {

using Log = CommunicationLogRows;
using Commitments = ContactCommitments;

class CommunicationLists : public testing::Test {
 protected:
  // Index 0 is the new contact only as long as the plan held none before, so a test calls this
  // once.
  CContact& Contact() {
    CContact& contact = *plan_.contacts.NewContact();
    contact.Text(ContactText::LastName) = "Adams";
    plan_.contacts.SetCurrent(0);
    return contact;
  }
  // A contact keeps just the id of a commitment; the text belongs to the action in the plan's
  // store, so it is set there. The flag mine picks the side.
  std::int32_t Commit(CContact& contact, bool mine, const std::string& text) {
    const std::int32_t id = *contact.AddCommitment(mine, planner_);
    plan_.actions.FindById(id)->text = text;
    return id;
  }

  // The members below refer to plan_, dialogs_ and ui_, so these must be declared before them and
  // outlive them.
  Plan plan_;
  test::ScriptedPlannerDialogs dialogs_;
  ScriptedUi ui_;
  PlanCommitments planner_{&plan_, dialogs_};
  Log log_{plan_.contacts};
  Commitments commitments_{plan_, dialogs_, ui_};
};

TEST_F(CommunicationLists, WithoutACurrentContactTheGridsAreEmptyAndIgnoreEdits) {
  // In an empty list index 0 equals the count, which is the state without a current contact.
  plan_.contacts.SetCurrent(0);
  EXPECT_EQ(log_.ItemCount(0, Log::kItem, false), 0);
  EXPECT_EQ(commitments_.ItemCount(0, Commitments::kMine, false), 0);
  EXPECT_EQ(log_.EndEdit({0, Log::kItem, 0}, "Lunch").refresh, Refresh::None);
  EXPECT_EQ(commitments_.EndEdit({0, Commitments::kTheirs, 0}, "Call").refresh, Refresh::None);
  EXPECT_EQ(plan_.contacts.GetCount(), 0) << "no contact is made";
  EXPECT_EQ(log_.Color({0, Log::kOutcome, 0}), kPaletteWhite);
}

TEST_F(CommunicationLists, EachSideCountsItsOwnRowsAndPrintingLeavesOutTheAddingRows) {
  CContact& contact = Contact();
  Commit(contact, true, "Send the draft");
  Commit(contact, true, "Book the room");
  contact.NewLogEntry()->item = "Lunch";
  // On screen each side has one row more than it has commitments, for adding: two of mine give 3
  // and none of theirs gives 1. Paper drops that row, leaving 2 and 0. A date column counts like
  // the text column beside it.
  const struct {
    const char* name;
    const GridModel& model;
    int column;
    bool printing;
    int rows;
  } cases[] = {
      {"mine on screen", commitments_, Commitments::kMine, false, 3},
      {"mine's date on screen", commitments_, Commitments::kMineByWhen, false, 3},
      {"theirs on screen", commitments_, Commitments::kTheirs, false, 1},
      {"mine on paper", commitments_, Commitments::kMine, true, 2},
      {"theirs on paper", commitments_, Commitments::kTheirsByWhen, true, 0},
      {"the log on screen", log_, Log::kTime, false, 2},
      {"the log on paper", log_, Log::kFollowUp, true, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.model.ItemCount(0, c.column, c.printing), c.rows) << c.name;
  }
}

TEST_F(CommunicationLists, ACommitmentWhoseActionIsGoneShowsNothingAndTakesNoEdit) {
  CContact& contact = Contact();
  // An id no action of the plan bears, as a damaged file may hold.
  struct Dangling : PlanCommitments {
    using PlanCommitments::PlanCommitments;
    // AddCommitment takes its id from here, so the contact ends up holding 99 with no action
    // behind it.
    std::optional<std::int32_t> NewAction() override { return 99; }
  } dangling{&plan_, dialogs_};
  contact.AddCommitment(false, dangling);
  EXPECT_EQ(commitments_.Text({0, Commitments::kTheirs, 0}, false), std::nullopt);
  // An emptied text would otherwise remove the commitment; with its action missing the edit must
  // leave the id alone.
  EXPECT_EQ(commitments_.EndEdit({0, Commitments::kTheirs, 0}, "").refresh, Refresh::None);
  EXPECT_EQ(commitments_.EndEdit({0, Commitments::kTheirs, 0}, "Again").refresh, Refresh::None);
  EXPECT_EQ(contact.GetCommitmentCount(false), 1) << "the id stays";
  EXPECT_EQ(commitments_.ClickDialog({0, Commitments::kTheirsByWhen, 0}).refresh, Refresh::None);
  EXPECT_TRUE(dialogs_.datePresets.empty()) << "no dialog for a missing action";
}

}  // namespace
}  // namespace velm
