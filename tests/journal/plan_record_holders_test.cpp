/*
 * Checks that a screen keeping a pointer to a plan record hears in time that the record is going
 * away. EntryPage signs on with the document, holds a plain pointer to a journal entry and lets go
 * of it in the two callbacks, counting each. Clearing the plan or opening another calls
 * PlanReplaced, and a save that removes empty entries calls JournalEntriesDropped.
 */
#include <gtest/gtest.h>

#include "core/velm_doc.h"
#include "platform/memory_profile.h"
#include "platform/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

// A screen that keeps the current journal entry, as the entry page does.
class EntryPage : public PlanRecordHolder {
 public:
  // The page signs off again in its destructor, so the document must outlive it.
  explicit EntryPage(CVELMDoc& doc) : doc_(doc) { doc_.AddRecordHolder(this); }
  ~EntryPage() override { doc_.RemoveRecordHolder(this); }

  // Showing a day that has no entry creates an empty one, which the next save will drop.
  void Show(Time day) { entry = doc_.GetJournal().GetEntry(day, true); }
  void PlanReplaced() override {
    entry = nullptr;
    ++replaced;
  }
  void JournalEntriesDropped() override {
    entry = nullptr;
    ++dropped;
  }

  CJournalEntry* entry = nullptr;
  int replaced = 0;
  int dropped = 0;

 private:
  CVELMDoc& doc_;
};

class PlanRecordHolders : public testing::Test {
 protected:
  test::TempFolder folder_;
  ScriptedUi ui_;
  MemoryProfile profile_;
  CVELMDoc doc_{ui_, profile_};
  // Declared after doc_, so the page is destroyed first and can still sign off.
  EntryPage page_{doc_};
};

TEST_F(PlanRecordHolders, ClearingOrOpeningAPlanLetsGoOfEveryHeldRecord) {
  page_.Show(86400);
  doc_.DeleteContents();
  EXPECT_EQ(page_.entry, nullptr);
  EXPECT_EQ(page_.replaced, 1);

  Plan other;
  other.journal.GetEntry(86400, true)->text = "kept";
  folder_.Write("other.kvx", WritePlanFile(other, {}));
  // Clearing has reset the pointer, so the page must hold an entry again for the opening to prove
  // anything.
  page_.Show(86400);
  ASSERT_TRUE(doc_.OnOpenDocument(folder_.Path("other.kvx")));
  EXPECT_EQ(page_.entry, nullptr);
  EXPECT_EQ(page_.replaced, 2);
  page_.Show(86400);
  EXPECT_EQ(page_.entry->text, "kept");
}

TEST_F(PlanRecordHolders, ASaveThatDropsEmptyEntriesSaysSo) {
  doc_.GetJournal().GetEntry(86400, true)->text = "written";
  ASSERT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
  EXPECT_EQ(page_.dropped, 0);

  // This day has no text or keywords, so the save drops its entry while the page still points to
  // it.
  page_.Show(2 * 86400);
  ASSERT_TRUE(doc_.OnSaveDocument(folder_.Path("plan.kvx")));
  EXPECT_EQ(page_.dropped, 1);
  EXPECT_EQ(page_.entry, nullptr);
  EXPECT_EQ(doc_.GetJournal().GetCount(), 1);
}

TEST_F(PlanRecordHolders, ClearingKeepsTheDecisionAndAssessmentNumbering) {
  doc_.GetDecisionList().New(nullptr);
  doc_.GetAssessmentList().New(nullptr);
  doc_.GetContactList().NewContact();
  doc_.DeleteContents();
  EXPECT_EQ(doc_.GetDecisionList().GetCount(), 0);
  EXPECT_EQ(doc_.GetContactList().GetCount(), 0);
  // One record of each kind was made before the clearing, and the next gets id 1: the lists are
  // empty but the numbers run on.
  EXPECT_EQ(doc_.GetDecisionList().New(nullptr)->id, 1);
  EXPECT_EQ(doc_.GetAssessmentList().New(nullptr)->id, 1);
}

}  // namespace
}  // namespace velm
