/*
 * Manages the two levels at which a category holds must outcomes: directly, as unassigned ones, or
 * inside one of its key result areas. Lookups, moves and deletions work across both levels, and
 * changes that remove or re-home a must outcome go through PlanLinks so that linked projects are
 * released or follow it. A link is addressed by category id, must outcome id and key result area
 * id, with -1 as the last part for an unassigned one. The end of the code stores and loads the
 * parts that both category classes share.
 */
#include "categories/master_category.h"

#include <algorithm>

#include "categories/numbered_list.h"
#include "core/file_header.h"
#include "platform/rtf_to_plain.h"

namespace {

template <class List, class Id>
auto* FindById(const List& list, Id id) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->id == id; });
  return found != list.end() ? found->get() : nullptr;
}

}  // namespace

CMustOutcome* CMasterCategory::GetMustOutcomeAt(int index) const { return numbered::At(mustOutcomes, index); }

CMustOutcome* CMasterCategory::FindMustOutcome(std::int32_t mustOutcomeId) const {
  return FindById(mustOutcomes, mustOutcomeId);
}

CMustOutcome& CMasterCategory::NewMustOutcome(PlanLinks& links) {
  auto created = std::make_unique<CMustOutcome>(family_);
  created->id = links.TakeMustOutcomeId();
  return numbered::Append(mustOutcomes, std::move(created));
}

void CMasterCategory::DeleteMustOutcome(PlanLinks& links, int index) {
  // Projects are released first, while the entry still exists to supply its id. When no entry is
  // found at the index, no project is touched.
  if (const CMustOutcome* doomed = GetMustOutcomeAt(index)) links.ReleaseProjects({id, doomed->id, -1});
  numbered::Remove(mustOutcomes, index);
}

void CMasterCategory::DeleteMustOutcomeById(PlanLinks& links, std::int32_t mustOutcomeId) {
  // Walking backwards keeps the indexes still to be visited valid after a removal.
  for (int i = GetMustOutcomeCount() - 1; i >= 0; --i) {
    if (mustOutcomes[i]->id == mustOutcomeId) DeleteMustOutcome(links, i);
  }
}

std::int32_t CMasterCategory::FindOrAddMustOutcome(PlanLinks& links, std::int32_t kraId, const std::string& name,
                                                   bool create) {
  if (kraId >= 0) {
    CKeyResultArea* kra = FindKRA(kraId);
    // An unknown key result area yields -1 even when create is set; the name is not added to the
    // unassigned ones instead.
    return kra != nullptr ? kra->FindOrAddMustOutcome(links, name, create) : -1;
  }
  for (const auto& entry : mustOutcomes) {
    if (velm::RtfToPlainText(entry->text) == name) return entry->id;
  }
  if (!create) return -1;
  CMustOutcome& created = NewMustOutcome(links);
  created.text = name;
  return created.id;
}

std::int32_t CMasterCategory::FindKRAOfMustOutcome(const std::string& name) const {
  const auto named = [&](const auto& entry) { return velm::RtfToPlainText(entry->text) == name; };
  // Unassigned entries are checked first, so a name present at both levels counts as unassigned.
  // The -1 at the end means something else, that the name was found nowhere, and callers cannot
  // tell the two apart.
  if (std::any_of(mustOutcomes.begin(), mustOutcomes.end(), named)) return -1;
  for (const auto& kra : kras) {
    if (std::any_of(kra->mustOutcomes.begin(), kra->mustOutcomes.end(), named)) return kra->id;
  }
  return -1;
}

CKeyResultArea* CMasterCategory::GetKRAAt(int index) const { return numbered::At(kras, index); }

CKeyResultArea* CMasterCategory::FindKRA(std::int32_t kraId) const { return FindById(kras, kraId); }

CKeyResultArea& CMasterCategory::NewKRA() {
  auto created = std::make_unique<CKeyResultArea>(family_);
  // Ids come from the category's own counter, so they are unique only within this category; links
  // therefore carry the category id as well.
  created->id = nextKRAId++;
  return numbered::Append(kras, std::move(created));
}

void CMasterCategory::DeleteKRA(PlanLinks& links, int index) {
  // The local owner keeps the removed area and its must outcomes alive while their contents and
  // project links are taken over below.
  const std::unique_ptr<CKeyResultArea> removed = numbered::Remove(kras, index);
  if (!removed) return;
  for (const auto& old : removed->mustOutcomes) {
    CMustOutcome& freed = NewMustOutcome(links);
    TakeOverMustOutcome(links, *old, freed);
    if (links.projects != nullptr) {
      links.projects->MustOutcomeMoved({id, old->id, removed->id}, {id, freed.id, -1});
    }
  }
}

void CMasterCategory::DeleteKRAById(PlanLinks& links, std::int32_t kraId) {
  for (int i = GetKRACount() - 1; i >= 0; --i) {
    if (kras[i]->id == kraId) DeleteKRA(links, i);
  }
}

int CMasterCategory::GetTotalMustOutcomeCount() const {
  int total = GetMustOutcomeCount();
  for (const auto& kra : kras) total += kra->GetMustOutcomeCount();
  return total;
}

CMustOutcome* CMasterCategory::GetMustOutcomeByFlatIndex(int index) const {
  if (index < 0) return nullptr;
  if (index < GetMustOutcomeCount()) return mustOutcomes[index].get();
  // From here the index counts within the key result areas. With 2 unassigned entries and areas
  // holding 3 and 1, index 5 becomes 3, passes the first area and becomes 0, the second area's
  // only entry; index 6 runs past the end and gives null.
  index -= GetMustOutcomeCount();
  for (const auto& kra : kras) {
    if (index < kra->GetMustOutcomeCount()) return kra->mustOutcomes[index].get();
    index -= kra->GetMustOutcomeCount();
  }
  return nullptr;
}

CMustOutcome* CMasterCategory::FindMustOutcomeAnywhere(std::int32_t mustOutcomeId) const {
  if (CMustOutcome* found = FindMustOutcome(mustOutcomeId)) return found;
  for (const auto& kra : kras) {
    if (CMustOutcome* found = kra->FindMustOutcome(mustOutcomeId)) return found;
  }
  return nullptr;
}

bool CMasterCategory::AssignMustOutcome(PlanLinks& links, CKeyResultArea* from, const CMustOutcome& mustOutcome,
                                        int targetIndex) {
  CKeyResultArea* target = GetKRAAt(targetIndex);
  if (target == nullptr || (from != nullptr && from->id == target->id)) return false;
  const std::int32_t sourceId = mustOutcome.id;
  // The copy has to come before the deletion, which destroys the source. The source's area id goes
  // along, -1 for an unassigned one.
  target->CopyMustOutcome(links, id, &mustOutcome, from != nullptr ? from->id : -1);
  // Its projects have followed the copy already.
  PlanLinks followed = links;
  followed.projects = nullptr;
  DeleteMustOutcomeFrom(followed, from, sourceId);
  return true;
}

CKeyResultArea& CMasterCategory::CreateKRAFromMustOutcome(PlanLinks& links, CKeyResultArea* from,
                                                          const CMustOutcome& mustOutcome) {
  CKeyResultArea& created = NewKRA();
  // Copied before the deletion below, which destroys the must outcome that owns the text. Unlike
  // in AssignMustOutcome the links are passed on unchanged, since no must outcome remains for the
  // projects to follow.
  created.name = mustOutcome.text;
  DeleteMustOutcomeFrom(links, from, mustOutcome.id);
  return created;
}

void CMasterCategory::DeleteMustOutcomeFrom(PlanLinks& links, CKeyResultArea* from, std::int32_t mustOutcomeId) {
  if (from != nullptr) {
    from->DeleteMustOutcomeById(links, id, mustOutcomeId);
  } else {
    DeleteMustOutcomeById(links, mustOutcomeId);
  }
}

velm::PopupMenu CMasterCategory::TrackMustOutcomeNumberMenu(int index) {
  numberMenuIndex_ = index;
  return numbered::NumberMenu(mustOutcomes, index);
}

int CMasterCategory::ApplyMustOutcomeNumber(int chosen, int index) {
  // An index of -1 means the entry whose menu was tracked last. The must outcome and key result
  // area menus share this field, so without an explicit index the call must follow its own Track
  // method.
  if (index != -1) numberMenuIndex_ = index;
  return numbered::ApplyNumber(mustOutcomes, numberMenuIndex_, chosen);
}

int CMasterCategory::SortMustOutcomesByNumber(int index) { return numbered::SortByNumber(mustOutcomes, index); }

velm::PopupMenu CMasterCategory::TrackKRANumberMenu(int index) {
  numberMenuIndex_ = index;
  return numbered::NumberMenu(kras, index);
}

int CMasterCategory::ApplyKRANumber(int chosen, int index) {
  if (index != -1) numberMenuIndex_ = index;
  return numbered::ApplyNumber(kras, numberMenuIndex_, chosen);
}

int CMasterCategory::SortKRAsByNumber(int index) { return numbered::SortByNumber(kras, index); }

void CMasterCategory::RemoveCaptured(int index) {
  if (index < 0 || index >= GetCapturedCount()) return;
  capturedIds.erase(capturedIds.begin() + index);
}

void CMasterCategory::RemoveGoal(GoalList list, int index) {
  velm::IdList& ids = Goals(list);
  if (index < 0 || index >= static_cast<int>(ids.size())) return;
  // Only the id leaves the list; the action it refers to is not touched here.
  ids.erase(ids.begin() + index);
}

std::int32_t CMasterCategory::HighestMustOutcomeId() const {
  std::int32_t highest = -1;
  for (const auto& entry : mustOutcomes) highest = std::max(highest, entry->id);
  for (const auto& kra : kras) {
    for (const auto& entry : kra->mustOutcomes) highest = std::max(highest, entry->id);
  }
  return highest;
}

void CMasterCategory::ReleaseProjects(const PlanLinks& links) const {
  for (const auto& entry : mustOutcomes) links.ReleaseProjects({id, entry->id, -1});
  for (const auto& kra : kras) {
    for (const auto& entry : kra->mustOutcomes) links.ReleaseProjects({id, entry->id, kra->id});
  }
}

void CMasterCategory::SaveMustOutcomes(velm::ArchiveWriter& archive) const {
  archive.WriteCount(mustOutcomes.size());
  for (const auto& entry : mustOutcomes) entry->Save(archive);
}

void CMasterCategory::LoadMustOutcomes(velm::ArchiveReader& archive, int version) {
  const std::size_t count = archive.ReadCount(CMustOutcome::kMinStoredBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<CMustOutcome>(family_);
    entry->Load(archive, version);
    mustOutcomes.push_back(std::move(entry));
  }
}

void CMasterCategory::SavePlanningTail(velm::ArchiveWriter& archive) const {
  archive.WriteIdList(capturedIds);
  archive.WriteCount(kras.size());
  for (const auto& kra : kras) kra->Save(archive);
  archive.WriteInt(nextKRAId);
  archive.WriteString(thriveText);
  archive.WriteString(purpose);
  archive.WriteString(vision);
  // The lists are written in GoalList order with no count of lists, so reordering or extending
  // that enum changes the stored form.
  for (const velm::IdList& ids : goalLists) archive.WriteIdList(ids);
}

void CMasterCategory::LoadPlanningTail(velm::ArchiveReader& archive, int version) {
  // The reads must keep the order of SavePlanningTail. Key result areas are appended, so the
  // category has to be freshly made.
  capturedIds = archive.ReadIdList();
  const std::size_t count = archive.ReadCount(CKeyResultArea::kMinStoredBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto kra = std::make_unique<CKeyResultArea>(family_);
    kra->Load(archive, version);
    kras.push_back(std::move(kra));
  }
  nextKRAId = archive.ReadInt();
  thriveText = archive.ReadString();
  purpose = archive.ReadString();
  vision = archive.ReadString();
  for (velm::IdList& ids : goalLists) ids = archive.ReadIdList();
}

void CMasterCategory::NumberUnplacedEntries(velm::ArchiveReader& archive) {
  // Numbered in a statement of its own because || stops at the first true operand: joined into one
  // condition, a change in the first list would leave the second one unnumbered.
  const bool mustOutcomesNumbered = numbered::NumberUnplaced(mustOutcomes);
  if (numbered::NumberUnplaced(kras) || mustOutcomesNumbered) archive.NoteChanged();
}
