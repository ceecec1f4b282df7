#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/commitment_planner.h"
#include "platform/archive.h"
#include "platform/dates.h"
#include "platform/ui.h"

// The fourteen address-book texts of a contact, in stored order.
enum class ContactText {
  LastName,
  FirstName,
  Key,
  OfficePhone,
  Address,
  Secretary,
  HomePhone,
  Spouse,
  Fax,
  Info,
  Children,
  MobilePhone,
  Birthday,
  Email,
};
inline constexpr std::size_t kContactTextCount = 14;

// One talk with a contact.
struct CCommunicationLogEntry {
  velm::Time time = 0;
  std::string item;
  std::string outcome;
  std::string purpose;
  std::string followUp;

  bool IsEmpty() const;
  // Two lines: "09:05 AM" then "03/14/26", in local time.
  std::string FormatTime() const;
  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive);
};

// A person of the communication plan: address-book texts, notes, the log,
// and the ids of the actions committed to them (mine) and by them (theirs).
class CContact {
 public:
  std::string& Text(ContactText which) { return texts_[static_cast<std::size_t>(which)]; }
  const std::string& Text(ContactText which) const { return texts_[static_cast<std::size_t>(which)]; }

  std::string* AddNote();
  std::string* GetNote(int i);
  const std::string* GetNote(int i) const;
  int GetNoteCount() const { return static_cast<int>(notes_.size()); }
  void RemoveNote(int i);

  // Stamped with the current time.
  CCommunicationLogEntry* NewLogEntry();
  CCommunicationLogEntry* GetLogEntry(int i);
  const CCommunicationLogEntry* GetLogEntry(int i) const;
  int GetLogCount() const { return static_cast<int>(log_.size()); }
  void RemoveLogEntry(int i);

  // The new commitment's action id; nullopt when no plan is open.
  std::optional<std::int32_t> AddCommitment(bool mine, CommitmentPlanner& planner);
  // The action id of entry i; the screens look the action up in the store.
  std::optional<std::int32_t> GetCommitment(int i, bool mine) const;
  int GetCommitmentCount(bool mine) const { return static_cast<int>(Commitments(mine).size()); }
  // The action stays in the store; a dated one leaves its day's follow-ups.
  void RemoveCommitment(int i, bool mine, CommitmentPlanner& planner);
  // Moves the commitment to the day chosen in the By When dialog.
  bool EditCommitmentByWhen(int i, bool mine, CommitmentPlanner& planner, velm::Ui& ui);
  // Takes every dated commitment off its day, as when the contact is deleted.
  void RemoveFollowUps(CommitmentPlanner& planner) const;

  // "*" when either commitment list has an entry.
  std::string FormatHasCommitments() const;
  bool IsEmpty() const;

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive);

 private:
  velm::IdList& Commitments(bool mine) { return mine ? myCommitments_ : theirCommitments_; }
  const velm::IdList& Commitments(bool mine) const { return mine ? myCommitments_ : theirCommitments_; }

  std::vector<std::string> notes_;
  std::vector<std::unique_ptr<CCommunicationLogEntry>> log_;
  velm::IdList myCommitments_;
  velm::IdList theirCommitments_;
  std::array<std::string, kContactTextCount> texts_;
};
