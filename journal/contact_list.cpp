/*
 * Owns the contacts and tracks the current one by index while sorting, deleting and importing move
 * places around. Contacts sit behind unique_ptr, so a sort moves only pointers and a CContact*
 * stays good until its contact is deleted. NewContact and Load append without sorting;
 * CloseCurrent, DeleteCurrent and ImportCsv are the calls that end in a sort.
 */
#include "journal/contact_list.h"

#include <algorithm>

#include "journal/a_to_z_file.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

// Fourteen empty strings, four empty counts.
constexpr std::size_t kMinContactBytes = 14 + 4 * 4;

bool SortsBefore(const CContact& a, const CContact& b) {
  const auto& lastA = a.Text(ContactText::LastName);
  const auto& lastB = b.Text(ContactText::LastName);
  // The comparison goes by character value, so a name starting with "Z" comes before one starting
  // with "a".
  if (lastA != lastB) return lastA < lastB;
  return a.Text(ContactText::FirstName) < b.Text(ContactText::FirstName);
}

}  // namespace

CContact* CContactList::GetAt(int i) {
  return i >= 0 && i < GetCount() ? contacts_[static_cast<std::size_t>(i)].get() : nullptr;
}

const CContact* CContactList::GetAt(int i) const {
  return i >= 0 && i < GetCount() ? contacts_[static_cast<std::size_t>(i)].get() : nullptr;
}

CContact* CContactList::GetCurrent(bool create) {
  if (HasCurrent()) return GetAt(current_);
  if (!create) return nullptr;
  CContact* contact = NewContact();
  current_ = GetCount() - 1;
  return contact;
}

CContact* CContactList::NewContact() { return contacts_.emplace_back(std::make_unique<CContact>()).get(); }

CContactList::AfterEdit CContactList::CloseCurrent(CommitmentPlanner& planner) {
  // In the new-contact state there is nothing to delete, so the list is just sorted.
  if (HasCurrent() && GetAt(current_)->IsEmpty()) {
    DeleteCurrent(planner);
    return AfterEdit::Deleted;
  }
  Sort();
  return AfterEdit::Sorted;
}

void CContactList::DeleteCurrent(CommitmentPlanner& planner) {
  if (!HasCurrent()) return;
  // Its commitments would otherwise stay on the daily planner with no
  // contact to show them.
  contacts_[static_cast<std::size_t>(current_)]->RemoveFollowUps(planner);
  contacts_.erase(contacts_.begin() + current_);
  // One past the end means no current contact. Left alone, the index would select whichever
  // contact moved into the gap, and Sort would then follow that one.
  current_ = GetCount();
  Sort();
}

void CContactList::Sort() {
  // The index names a place, not a contact, so the pointer is remembered across the sort and its
  // new place looked up afterwards.
  const CContact* current = HasCurrent() ? GetAt(current_) : nullptr;
  std::stable_sort(contacts_.begin(), contacts_.end(), [](const auto& a, const auto& b) { return SortsBefore(*a, *b); });
  if (!current) return;
  const auto found = std::find_if(contacts_.begin(), contacts_.end(), [current](const auto& c) { return c.get() == current; });
  current_ = static_cast<int>(found - contacts_.begin());
}

void CContactList::Save(ArchiveWriter& archive) const {
  archive.WriteCount(contacts_.size());
  for (const auto& contact : contacts_) contact->Save(archive);
}

void CContactList::Load(ArchiveReader& archive, int) {
  const std::size_t count = archive.ReadCount(kMinContactBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto contact = std::make_unique<CContact>();
    contact->Load(archive);
    contacts_.push_back(std::move(contact));
  }
}

void CContactList::ExportCsv(velm::Ui& ui) const {
  std::vector<const CContact*> contacts;
  for (const auto& contact : contacts_) contacts.push_back(contact.get());
  velm::ExportAtoZ(contacts, ui);
}

bool CContactList::ImportCsv(velm::Ui& ui) {
  auto imported = velm::ImportAtoZ(ui);
  if (imported.empty()) return false;
  for (auto& contact : imported) contacts_.push_back(std::move(contact));
  current_ = 0;
  Sort();
  // Sort has followed the contact that was in place 0 to wherever it belongs, so the index is set
  // again to select the first in sorted order.
  current_ = 0;
  return true;
}
