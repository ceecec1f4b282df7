/*
 * Holds the must outcomes of one key result area in an ordered list, and creates, copies, removes,
 * numbers and stores them. The area owns its records, so a pointer it hands out lasts only until
 * that record is removed. PlanLinks supplies new ids and the project list, which is how projects
 * follow a copied record or are released from a deleted one. Save and Load must keep the same
 * field order.
 */
#include "categories/key_result_area.h"

#include <algorithm>

#include "categories/numbered_list.h"
#include "core/file_header.h"
#include "platform/rtf_to_plain.h"

CMustOutcome* CKeyResultArea::GetMustOutcomeAt(int index) const { return numbered::At(mustOutcomes, index); }

CMustOutcome* CKeyResultArea::FindMustOutcome(std::int32_t mustOutcomeId) const {
  const auto found = std::find_if(mustOutcomes.begin(), mustOutcomes.end(),
                                  [&](const auto& entry) { return entry->id == mustOutcomeId; });
  return found != mustOutcomes.end() ? found->get() : nullptr;
}

CMustOutcome& CKeyResultArea::NewMustOutcome(PlanLinks& links) {
  auto created = std::make_unique<CMustOutcome>(family_);
  created->id = links.TakeMustOutcomeId();
  return numbered::Append(mustOutcomes, std::move(created));
}

// Entries are compared by their plain text, so formatting in a stored text does not hinder a
// match, and the first match wins. With create false the list stays untouched and -1 means not
// found.
std::int32_t CKeyResultArea::FindOrAddMustOutcome(PlanLinks& links, const std::string& name, bool create) {
  for (const auto& entry : mustOutcomes) {
    if (velm::RtfToPlainText(entry->text) == name) return entry->id;
  }
  if (!create) return -1;
  CMustOutcome& created = NewMustOutcome(links);
  created.text = name;
  return created.id;
}

CMustOutcome* CKeyResultArea::CopyMustOutcome(PlanLinks& links, std::int32_t categoryId, const CMustOutcome* source,
                                              std::int32_t sourceKraId) {
  // The source stays in its own list; removing it is left to the caller.
  if (source == nullptr) return nullptr;
  CMustOutcome& copy = NewMustOutcome(links);
  // Every linked project follows, whatever the horizon, so none keeps the id
  // of a record that is about to be deleted.
  if (links.projects != nullptr) {
    // The category is the same on both sides, so this serves moves within one category; only the
    // must outcome id and the area id change.
    links.projects->MustOutcomeMoved({categoryId, source->id, sourceKraId}, {categoryId, copy.id, id});
  }
  TakeOverMustOutcome(links, *source, copy);
  return &copy;
}

std::unique_ptr<CMustOutcome> CKeyResultArea::RemoveMustOutcome(int index, bool destroy) {
  auto removed = numbered::Remove(mustOutcomes, index);
  // With destroy set, the record dies when the local owner goes out of scope here.
  return destroy ? nullptr : std::move(removed);
}

void CKeyResultArea::DeleteMustOutcomeById(PlanLinks& links, std::int32_t categoryId, std::int32_t mustOutcomeId) {
  // Counting down keeps the places still to be visited valid when an entry is removed.
  for (int i = GetMustOutcomeCount() - 1; i >= 0; --i) {
    if (mustOutcomes[i]->id != mustOutcomeId) continue;
    // Projects are released first, while the id they refer to still belongs to a record.
    links.ReleaseProjects({categoryId, mustOutcomeId, id});
    RemoveMustOutcome(i, true);
  }
}

velm::PopupMenu CKeyResultArea::TrackMustOutcomeNumberMenu(int index) {
  numberMenuIndex_ = index;
  return numbered::NumberMenu(mustOutcomes, index);
}

int CKeyResultArea::ApplyMustOutcomeNumber(int chosen, int index) {
  // An explicit index also replaces the remembered one, so a later call with -1 applies to it.
  if (index != -1) numberMenuIndex_ = index;
  return numbered::ApplyNumber(mustOutcomes, numberMenuIndex_, chosen);
}

int CKeyResultArea::SortMustOutcomesByNumber(int index) { return numbered::SortByNumber(mustOutcomes, index); }

void CKeyResultArea::Save(velm::ArchiveWriter& archive) const {
  archive.WriteInt(reserved1);
  archive.WriteInt(reserved2);
  archive.WriteInt(id);
  archive.WriteString(name);
  archive.WriteInt(number);
  archive.WriteCount(mustOutcomes.size());
  for (const auto& entry : mustOutcomes) entry->Save(archive);
}

// Reads the fields in the order Save writes them. Entries are appended without clearing the list,
// so this expects a newly made area.
void CKeyResultArea::Load(velm::ArchiveReader& archive, int version) {
  reserved1 = archive.ReadInt();
  reserved2 = archive.ReadInt();
  id = archive.ReadInt();
  name = velm::ReadText(archive, version);
  number = archive.ReadInt();
  const std::size_t count = archive.ReadCount(CMustOutcome::kMinStoredBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<CMustOutcome>(family_);
    entry->Load(archive, version);
    mustOutcomes.push_back(std::move(entry));
  }
  if (numbered::NumberUnplaced(mustOutcomes)) archive.NoteChanged();
}
