#pragma once

#include <memory>
#include <vector>

#include "journal/commitment_planner.h"
#include "journal/contact.h"
#include "platform/archive.h"
#include "platform/ui.h"

// The communication plan's contacts, kept sorted by last name, then first
// name. At most one contact is current; an index past the end is the
// new-contact state. The screens refresh themselves after each operation.
class CContactList {
 public:
  int GetCount() const { return static_cast<int>(contacts_.size()); }
  CContact* GetAt(int i);
  const CContact* GetAt(int i) const;
  int GetCurrentIndex() const { return current_; }
  // The current contact; in the new-contact state nullptr, or with `create`
  // a new empty contact that becomes current.
  CContact* GetCurrent(bool create);
  // Appends an empty contact; the current index stays.
  CContact* NewContact();
  void SetCurrent(int i) { current_ = i; }

  enum class AfterEdit { Deleted, Sorted };
  // After an edit of the current contact's texts or notes: an empty contact
  // is deleted, otherwise the list is sorted again.
  AfterEdit CloseCurrent(CommitmentPlanner& planner);
  // Deletes the current contact and takes its commitments off the day
  // plans; afterwards no contact is current.
  void DeleteCurrent(CommitmentPlanner& planner);
  // Stable sort by last, then first name, byte by byte; the current contact
  // stays current.
  void Sort();
  void RemoveAll() { contacts_.clear(); }

  void Save(velm::ArchiveWriter& archive) const;
  void Load(velm::ArchiveReader& archive, int version);

  // File > Export > A to Z... and File > Import > A to Z...
  void ExportCsv(velm::Ui& ui) const;
  // True when contacts were added; they are sorted in and the first contact
  // becomes current.
  bool ImportCsv(velm::Ui& ui);

 private:
  bool HasCurrent() const { return current_ >= 0 && current_ < GetCount(); }

  std::vector<std::unique_ptr<CContact>> contacts_;
  int current_ = 0;
};
