/*
 * Holds one contact's notes, log and commitment ids, with access by row that checks the index. The
 * contact knows its commitments only as action ids; their dates, the creation of actions and the
 * follow-ups on each day are reached through the CommitmentPlanner passed in. The day plans
 * therefore have to be kept in step by hand: whatever removes or redates a commitment here also
 * takes its follow-up off the old day. Load reads the fields in the order Save writes them, so the
 * two must change together.
 */
#include "journal/contact.h"

#include <algorithm>
#include <ctime>

#include "platform/clock.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

constexpr const char* kNoCommitment = "You must enter a commitment first.";
// A note is at least its one-byte length.
constexpr std::size_t kMinNoteBytes = 1;
// Time (4 bytes) and four empty strings.
constexpr std::size_t kMinLogEntryBytes = 8;

template <typename List>
bool InRange(const List& list, int i) {
  // Negative rows are turned away before the cast, which would make them huge unsigned values.
  return i >= 0 && static_cast<std::size_t>(i) < list.size();
}

}  // namespace

// The time is not looked at: an entry that is stamped but has no texts is still empty.
bool CCommunicationLogEntry::IsEmpty() const {
  return item.empty() && outcome.empty() && purpose.empty() && followUp.empty();
}

std::string CCommunicationLogEntry::FormatTime() const {
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  // In the C locale 13:05 gives "01:05 PM"; with the newline and an eight-character date that
  // makes 17 characters, well within the 32 bytes.
  const std::size_t length = std::strftime(text, sizeof text, "%I:%M %p\n%m/%d/%y", &local);
  return std::string(text, length);
}

void CCommunicationLogEntry::Save(ArchiveWriter& archive) const {
  archive.WriteTime(time);
  archive.WriteString(item);
  archive.WriteString(outcome);
  archive.WriteString(purpose);
  archive.WriteString(followUp);
}

void CCommunicationLogEntry::Load(ArchiveReader& archive) {
  time = archive.ReadTime();
  item = archive.ReadString();
  outcome = archive.ReadString();
  purpose = archive.ReadString();
  followUp = archive.ReadString();
}

// The pointer leads into the vector's own storage, so adding or removing a note can leave it
// dangling. The same holds for GetNote.
std::string* CContact::AddNote() { return &notes_.emplace_back(); }

std::string* CContact::GetNote(int i) { return InRange(notes_, i) ? &notes_[static_cast<std::size_t>(i)] : nullptr; }

const std::string* CContact::GetNote(int i) const {
  return InRange(notes_, i) ? &notes_[static_cast<std::size_t>(i)] : nullptr;
}

void CContact::RemoveNote(int i) {
  if (InRange(notes_, i)) notes_.erase(notes_.begin() + i);
}

CCommunicationLogEntry* CContact::NewLogEntry() {
  auto entry = std::make_unique<CCommunicationLogEntry>();
  entry->time = velm::Now();
  // Entries sit behind unique_ptr, so unlike a note's pointer this one survives growth of the list
  // and ends only with its entry.
  return log_.emplace_back(std::move(entry)).get();
}

CCommunicationLogEntry* CContact::GetLogEntry(int i) {
  return InRange(log_, i) ? log_[static_cast<std::size_t>(i)].get() : nullptr;
}

const CCommunicationLogEntry* CContact::GetLogEntry(int i) const {
  return InRange(log_, i) ? log_[static_cast<std::size_t>(i)].get() : nullptr;
}

void CContact::RemoveLogEntry(int i) {
  if (InRange(log_, i)) log_.erase(log_.begin() + i);
}

std::optional<std::int32_t> CContact::AddCommitment(bool mine, CommitmentPlanner& planner) {
  const auto id = planner.NewAction();
  // The id is listed only once the planner has made an action, so a failure leaves no trace in the
  // list.
  if (id) Commitments(mine).push_back(*id);
  return id;
}

std::optional<std::int32_t> CContact::GetCommitment(int i, bool mine) const {
  const auto& list = Commitments(mine);
  if (!InRange(list, i)) return std::nullopt;
  return list[static_cast<std::size_t>(i)];
}

void CContact::RemoveCommitment(int i, bool mine, CommitmentPlanner& planner) {
  auto& list = Commitments(mine);
  if (!InRange(list, i)) return;
  // The id is copied before the erase because the planner still needs it. An undated commitment
  // has no day to leave.
  const std::int32_t id = list[static_cast<std::size_t>(i)];
  list.erase(list.begin() + i);
  if (const auto date = planner.ByWhen(id)) planner.RemoveFollowUpFromDay(id, *date);
}

bool CContact::EditCommitmentByWhen(int i, bool mine, CommitmentPlanner& planner, velm::Ui& ui) {
  const auto id = GetCommitment(i, mine);
  if (!id) {
    ui.Message(kNoCommitment);
    return false;
  }
  // A commitment whose action has gone has no date to move.
  if (!planner.ActionExists(*id)) return false;
  // The old date must be read before the edit overwrites it, or the follow-up could not be taken
  // off its former day.
  const auto before = planner.ByWhen(*id);
  if (!planner.EditByWhen(*id)) return false;
  // Moving from the 3rd to the 5th removes the follow-up from the 3rd and adds it to the 5th. A
  // commitment that had no date is only added, and one left without a date is only removed.
  if (before) planner.RemoveFollowUpFromDay(*id, *before);
  if (const auto after = planner.ByWhen(*id)) planner.AddFollowUpToDay(*id, *after);
  return true;
}

// Only the day plans change; the ids stay in both lists, which is why this can be const.
void CContact::RemoveFollowUps(CommitmentPlanner& planner) const {
  for (const auto* list : {&myCommitments_, &theirCommitments_}) {
    for (const std::int32_t id : *list) {
      if (const auto date = planner.ByWhen(id)) planner.RemoveFollowUpFromDay(id, *date);
    }
  }
}

std::string CContact::FormatHasCommitments() const {
  return myCommitments_.empty() && theirCommitments_.empty() ? "" : "*";
}

bool CContact::IsEmpty() const {
  // Notes and log entries count by their presence, not their content, so a single blank note keeps
  // the contact from being empty.
  return std::all_of(texts_.begin(), texts_.end(), [](const std::string& t) { return t.empty(); }) &&
         notes_.empty() && log_.empty() && myCommitments_.empty() && theirCommitments_.empty();
}

void CContact::Save(ArchiveWriter& archive) const {
  for (const auto& text : texts_) archive.WriteString(text);
  archive.WriteCount(notes_.size());
  for (const auto& note : notes_) archive.WriteString(note);
  archive.WriteCount(log_.size());
  for (const auto& entry : log_) entry->Save(archive);
  archive.WriteIdList(myCommitments_);
  archive.WriteIdList(theirCommitments_);
}

// Notes and log entries are appended, while texts and id lists are replaced, so the contact must
// be a fresh one, as in CContactList::Load.
void CContact::Load(ArchiveReader& archive) {
  for (auto& text : texts_) text = archive.ReadString();
  const std::size_t notes = archive.ReadCount(kMinNoteBytes);
  for (std::size_t i = 0; i < notes; ++i) notes_.push_back(archive.ReadString());
  const std::size_t entries = archive.ReadCount(kMinLogEntryBytes);
  for (std::size_t i = 0; i < entries; ++i) {
    auto entry = std::make_unique<CCommunicationLogEntry>();
    entry->Load(archive);
    log_.push_back(std::move(entry));
  }
  myCommitments_ = archive.ReadIdList();
  theirCommitments_ = archive.ReadIdList();
}
