/*
 * Covers the contact list and its contacts: sorting, the current contact through an edit,
 * commitments put on days, and the stored bytes. The current index may equal the count, which
 * means that a new contact is about to be entered. Commitments go through PlanCommitments, which
 * creates the actions in the plan and keeps their ids among the follow-ups of a day. The dialog
 * that asks for the day is scripted, so a test sets its answer before the edit.
 */
#include "journal/contact_list.h"

#include <gtest/gtest.h>

#include "core/plan.h"
#include "journal/plan_commitments.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "tests/support/byte_builder.h"

namespace velm {
namespace {

using test::ByteBuilder;

constexpr Time kMonday = 1773014400;  // 2026-03-09 00:00 UTC
// Times count in seconds, so four days on from Monday is midnight of 2026-03-13.
constexpr Time kFriday = kMonday + 4 * kSecondsPerDay;

// The answer stays in force until a test changes it, and an empty one means that the user
// cancelled. The time offered to the dialog is ignored.
class ScriptedByWhen : public ByWhenDialog {
 public:
  std::optional<Time> answer;
  std::optional<Time> AskByWhen(Time) override { return answer; }
};

// Gives "Last/First" in list order; a missing first name leaves the slash at the end, as in
// "Brown/".
std::vector<std::string> Names(const CContactList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i) {
    names.push_back(list.GetAt(i)->Text(ContactText::LastName) + "/" + list.GetAt(i)->Text(ContactText::FirstName));
  }
  return names;
}

CContact& AddContact(CContactList& list, const std::string& last, const std::string& first) {
  CContact& contact = *list.NewContact();
  contact.Text(ContactText::LastName) = last;
  contact.Text(ContactText::FirstName) = first;
  return contact;
}

// False both when the day has no plan and when its plan lacks the id. FindDay hands out a const
// day plan, so the cast is needed to call followUps(); the list is only searched here.
bool IsFollowUp(Plan& plan, Time day, std::int32_t id) {
  const CDayPlan* dayPlan = plan.dayPlans.FindDay(day);
  if (!dayPlan) return false;
  auto& followUps = const_cast<CDayPlan*>(dayPlan)->followUps();
  return std::find(followUps.begin(), followUps.end(), id) != followUps.end();
}

TEST(ContactList, SortsByLastThenFirstNameByteByByteKeepingTheCurrentContact) {
  CContactList list;
  AddContact(list, "Smith", "Bob");
  AddContact(list, "adams", "Al");
  AddContact(list, "Smith", "Al");
  AddContact(list, "Adams", "Zed");
  CContact& twin = AddContact(list, "Smith", "Al");
  // The twin has the same two names as an earlier contact, so only its key and its address tell
  // them apart.
  twin.Text(ContactText::Key) = "second";
  list.SetCurrent(0);  // Smith/Bob

  list.Sort();
  // Comparing bytes puts capitals before small letters: 'S' is 0x53 and 'a' is 0x61, so "adams"
  // comes after every Smith.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Adams/Zed", "Smith/Al", "Smith/Al", "Smith/Bob", "adams/Al"}));
  EXPECT_EQ(list.GetAt(2), &twin) << "equal names keep their order";
  // Smith/Bob has moved from index 0 to 3, and the current index has moved with it.
  EXPECT_EQ(list.GetCurrentIndex(), 3);
}

TEST(ContactList, AnEditCreatesSortsOrDeletesTheCurrentContact) {
  Plan plan;
  ScriptedByWhen byWhen;
  PlanCommitments commitments(&plan, byWhen);
  CContactList list;
  AddContact(list, "Young", "Ann");
  list.SetCurrent(list.GetCount());  // the new-contact state
  EXPECT_EQ(list.GetCurrent(false), nullptr);

  // With true the missing current contact is created; the same call with false returned null just
  // above.
  CContact* typed = list.GetCurrent(true);
  typed->Text(ContactText::LastName) = "Brown";
  // Closing is the step after an edit that puts the contact in its place. Brown moves ahead of
  // Young and stays current.
  EXPECT_EQ(list.CloseCurrent(commitments), CContactList::AfterEdit::Sorted);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Brown/", "Young/Ann"}));
  EXPECT_EQ(list.GetCurrent(false), typed);

  // Brown has no first name or other content, so clearing the last name leaves the contact empty
  // and closing deletes it. typed must not be used after that.
  typed->Text(ContactText::LastName).clear();
  EXPECT_EQ(list.CloseCurrent(commitments), CContactList::AfterEdit::Deleted);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Young/Ann"}));
  EXPECT_EQ(list.GetCurrent(false), nullptr) << "back in the new-contact state";
}

TEST(ContactList, DatedCommitmentsFollowTheirDayAndLeaveItWithTheContact) {
  Plan plan;
  ScriptedByWhen byWhen;
  PlanCommitments commitments(&plan, byWhen);
  ScriptedUi ui;
  CContactList list;
  CContact& contact = AddContact(list, "Lee", "Kim");
  list.SetCurrent(0);

  // The contact has no commitment yet, so index 0 names nothing: the user gets a message and no
  // date is set.
  EXPECT_FALSE(contact.EditCommitmentByWhen(0, true, commitments, ui));
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"You must enter a commitment first."}));

  const std::int32_t mine = *contact.AddCommitment(true, commitments);
  const std::int32_t theirs = *contact.AddCommitment(false, commitments);
  EXPECT_EQ(contact.FormatHasCommitments(), "*");

  byWhen.answer = kMonday;
  EXPECT_TRUE(contact.EditCommitmentByWhen(0, true, commitments, ui));
  EXPECT_TRUE(IsFollowUp(plan, kMonday, mine));
  byWhen.answer = kFriday;
  // The second date takes the id off Monday and puts it on Friday, so an action never stands on
  // two days for one commitment.
  EXPECT_TRUE(contact.EditCommitmentByWhen(0, true, commitments, ui));
  EXPECT_FALSE(IsFollowUp(plan, kMonday, mine)) << "moved, not copied";
  EXPECT_TRUE(IsFollowUp(plan, kFriday, mine));
  byWhen.answer.reset();
  EXPECT_FALSE(contact.EditCommitmentByWhen(0, true, commitments, ui)) << "cancelled";
  EXPECT_TRUE(IsFollowUp(plan, kFriday, mine));

  // Now one side stands on Friday and the other on Monday, so deleting the contact has to clean up
  // both sides and both days.
  byWhen.answer = kMonday;
  contact.EditCommitmentByWhen(0, false, commitments, ui);
  list.DeleteCurrent(commitments);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(IsFollowUp(plan, kFriday, mine));
  EXPECT_FALSE(IsFollowUp(plan, kMonday, theirs));
  EXPECT_NE(plan.actions.FindById(mine), nullptr) << "the actions stay in the store";
}

TEST(ContactList, RemovingACommitmentTakesItOffItsDay) {
  Plan plan;
  ScriptedByWhen byWhen;
  byWhen.answer = kMonday;
  PlanCommitments commitments(&plan, byWhen);
  ScriptedUi ui;
  // A contact that belongs to no list can still take commitments, because the plan is reached
  // through the commitments object.
  CContact contact;
  const std::int32_t id = *contact.AddCommitment(false, commitments);
  contact.EditCommitmentByWhen(0, false, commitments, ui);
  contact.RemoveCommitment(5, false, commitments);
  EXPECT_EQ(contact.GetCommitmentCount(false), 1) << "an index out of range changes nothing";
  contact.RemoveCommitment(0, false, commitments);
  EXPECT_EQ(contact.GetCommitmentCount(false), 0);
  EXPECT_FALSE(IsFollowUp(plan, kMonday, id));
  EXPECT_TRUE(contact.IsEmpty());

  // Without a plan no action can be made, so the call returns nothing and the contact stays as it
  // was.
  PlanCommitments noPlan(nullptr, byWhen);
  EXPECT_EQ(contact.AddCommitment(true, noPlan), std::nullopt);
  EXPECT_EQ(contact.GetCommitmentCount(true), 0);
}

TEST(ContactList, ReadsTheStoredLayoutAndWritesItBack) {
  ByteBuilder bytes;
  // The stored form is the number of contacts, then for each its fourteen texts in ContactText
  // order, followed by four counted lists: notes, log entries, my commitments and theirs.
  bytes.Int(1).Str("Doe").Str("Jane").Str("J").Str("555-1").Str("1 Main St\r\nTown").Str("Sam").Str("555-2")
      .Str("John").Str("555-3").Str("likes tea").Str("Tim").Str("555-4").Str("May 2").Str("jane@example.com");
  bytes.Int(2).Str("note one").Str("note two");
  // A log entry is its time followed by four texts, the last of them the follow-up.
  bytes.Int(1).Int(1773014400).Str("budget").Str("agreed").Str("plan").Str("call back");
  // My ids come before theirs, which is why index 1 of my side is 9 and index 0 of theirs is 8.
  bytes.Int(2).Ints({7, 9});
  bytes.Int(1).Int(8);
  ArchiveReader archive(bytes.bytes());
  CContactList list;
  list.Load(archive, 110);

  ASSERT_EQ(list.GetCount(), 1);
  CContact& contact = *list.GetAt(0);
  EXPECT_EQ(contact.Text(ContactText::Address), "1 Main St\r\nTown");
  EXPECT_EQ(contact.Text(ContactText::Email), "jane@example.com");
  EXPECT_EQ(*contact.GetNote(1), "note two");
  const CCommunicationLogEntry& entry = *contact.GetLogEntry(0);
  EXPECT_EQ(entry.time, 1773014400) << "log times are not shifted";
  EXPECT_EQ(entry.followUp, "call back");
  EXPECT_EQ(entry.FormatTime(), "12:00 AM\n03/09/26");
  EXPECT_EQ(contact.GetCommitment(1, true), 9);
  EXPECT_EQ(contact.GetCommitment(0, false), 8);

  ArchiveWriter writer;
  list.Save(writer);
  // Comparing all the bytes catches a field that is dropped, doubled or written out of order, even
  // one not checked above.
  EXPECT_EQ(writer.bytes(), bytes.bytes());
}

TEST(ContactList, NewLogEntriesAreStampedWithTheCurrentTime) {
  // Fixes the current time at five past nine for the rest of the test: 9 hours and 5 * 60 seconds
  // after midnight.
  const ScopedClock clock(kMonday + 9 * kSecondsPerHour + 5 * 60);
  CContact contact;
  CCommunicationLogEntry* entry = contact.NewLogEntry();
  EXPECT_EQ(entry->time, kMonday + 9 * kSecondsPerHour + 5 * 60);
  EXPECT_EQ(entry->FormatTime(), "09:05 AM\n03/09/26");
  // The time stamp does not count as content, so an entry just made is empty. The contact is not,
  // because it holds an entry at all.
  EXPECT_TRUE(entry->IsEmpty());
  EXPECT_FALSE(contact.IsEmpty());
}

}  // namespace
}  // namespace velm
