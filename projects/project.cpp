/*
 * Keeps the project's owned lists, two of numbered texts and one of weekly game plans, and writes
 * the whole project to the plan archive and reads it back. Save and Load must handle the same
 * fields in the same order, because no names or tags are written between them; Load also branches
 * on the version for older layouts. The numbered lists store text alone, so their order in the
 * archive becomes their numbering. TrackProjectItemMenu has to run before MoveProjectItemTo, which
 * moves the item the pop-up was opened for.
 */
#include "projects/project.h"

#include "core/file_header.h"
#include "platform/clock.h"

namespace {

// The least an entry can take up in the archive, passed to ReadCount along with each list's count.
// It must not exceed the real minimum when the layout changes.
constexpr std::size_t kMinStringBytes = 1;
// A game plan in the project: its week date, then at least an empty
// description, the week date again, seven day texts and two counts.
constexpr std::size_t kMinGamePlanBytes = 4 + kMinStringBytes + 4 + 7 * kMinStringBytes + 2 * 4;
constexpr int kFirstVersionWithLinks = 130;
constexpr int kFirstVersionWithGamePlans = 160;

// Layouts 110 to 129 hold one extra integer after the start date and four text lists after the id
// lists. Load has to consume both, or later reads would begin at the wrong place.
bool HasRetiredFields(int version) { return version >= 110 && version < kFirstVersionWithLinks; }

// Writes list order only. That is enough because the list is kept sorted by number whenever an
// entry moves.
template <class Entry>
void SaveTexts(velm::ArchiveWriter& archive, const velm::NumberedEntries<Entry>& entries) {
  archive.WriteCount(static_cast<std::size_t>(entries.GetCount()));
  for (int i = 0; i < entries.GetCount(); ++i) archive.WriteString(entries.GetAt(i)->text);
}

// Add numbers each entry count + 1, so three stored texts come back as 1, 2 and 3. Entries are
// appended to what the list already holds, so it should be empty beforehand.
template <class Entry>
void LoadTexts(velm::ArchiveReader& archive, int version, velm::NumberedEntries<Entry>& entries) {
  const std::size_t count = archive.ReadCount(kMinStringBytes);
  for (std::size_t i = 0; i < count; ++i) entries.Add()->text = velm::ReadText(archive, version);
}

// Layouts 1.1 and 1.2 kept four text lists that nothing reads any more.
void SkipRetiredLists(velm::ArchiveReader& archive) {
  for (int list = 0; list < 4; ++list) {
    const std::size_t count = archive.ReadCount(kMinStringBytes);
    for (std::size_t i = 0; i < count; ++i) archive.ReadString();
  }
}

}  // namespace

namespace velm {

// The first of the eleven line breaks ends the heading, so ten blank lines are left to write in.
std::string DefaultFlashReport() {
  std::string text = "CELEBRATIONS:";
  for (int line = 0; line < 11; ++line) text += "\r\n";
  return text + "ABERRATIONS FROM COMMITMENTS\r\n";
}

}  // namespace velm

CVELMProject::CVELMProject() : flashReport(velm::DefaultFlashReport()), flashReportTime(velm::Now()) {}

// The chosen command is only a number from 1 to n and does not say which item it is for, so the
// index is remembered here.
int CVELMProject::TrackProjectItemMenu(velm::PopupMenuTracker& menus, int i, velm::MenuPoint at) {
  trackedItem_ = i;
  return menus.TrackPopup(projectItems_.NumberMenu(i), at);
}

// With five items and index 1 tracked, number 4 turns item 2 into 4, items 3 and 4 into 2 and 3,
// and returns index 3. Before any pop-up the tracked index is -1, which gives -1.
int CVELMProject::MoveProjectItemTo(std::int32_t number) { return projectItems_.MoveTo(trackedItem_, number); }

CGamePlan* CVELMProject::GetGamePlan(int i) {
  return i >= 0 && i < GetGamePlanCount() ? gamePlans_[i].get() : nullptr;
}

const CGamePlan* CVELMProject::GetGamePlan(int i) const {
  return i >= 0 && i < GetGamePlanCount() ? gamePlans_[i].get() : nullptr;
}

// The project owns the plan. The returned pointer survives later additions, since the vector holds
// pointers to the plans, but not the plan's removal.
CGamePlan* CVELMProject::AddGamePlan(velm::Time weekDate) {
  gamePlans_.push_back(std::make_unique<CGamePlan>(weekDate));
  return gamePlans_.back().get();
}

void CVELMProject::RemoveGamePlan(int i) {
  if (i >= 0 && i < GetGamePlanCount()) gamePlans_.erase(gamePlans_.begin() + i);
}

// Without a section number all sections of the shown week are copied; a number outside its range
// matches none, so nothing is copied. With week 2 of 0..4 shown, AllOtherWeeks appends to weeks 0,
// 1, 3 and 4.
void CVELMProject::CopyGamePlanSections(std::optional<int> section, bool withNotes, CopyTo weeks) {
  const CGamePlan* shown = GetCurrentGamePlan();
  if (!shown) return;
  std::vector<const CGamePlanSection*> sources;
  for (int s = 0; s < shown->GetSectionCount(); ++s) {
    if (!section || *section == s) sources.push_back(shown->GetSection(s));
  }
  std::vector<CGamePlan*> targets;
  if (weeks == CopyTo::NextWeek) {
    // The last week has no next one, and the copy then does nothing.
    if (CGamePlan* next = GetGamePlan(currentGamePlan_ + 1)) targets.push_back(next);
  } else {
    for (int week = 0; week < GetGamePlanCount(); ++week) {
      // Leaving out the shown week also keeps the source pointers from referring to a list that is
      // being appended to.
      if (week != currentGamePlan_) targets.push_back(GetGamePlan(week));
    }
  }
  for (CGamePlan* target : targets) {
    for (const CGamePlanSection* source : sources) target->AppendCopyOf(*source, withNotes);
  }
}

void CVELMProject::Save(velm::ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(name);
  archive.WriteInt(weeks);
  archive.WriteTime(start);
  archive.WriteString(flashReport);
  archive.WriteTime(flashReportTime);
  archive.WriteInt(areaId);
  archive.WriteInt(categoryId);
  archive.WriteInt(mustOutcomeId);
  archive.WriteString(ultimateOutcome);
  archive.WriteString(ultimatePurpose);
  archive.WriteIdList(communicationIds);
  archive.WriteIdList(captureIds);
  archive.WriteIdList(blockIds);
  SaveTexts(archive, numberedTexts_);
  SaveTexts(archive, projectItems_);
  archive.WriteInt(keyResultAreaId);
  archive.WriteInt(currentGamePlan_);
  archive.WriteCount(gamePlans_.size());
  for (const auto& plan : gamePlans_) {
    // The date goes ahead of the plan's own data because Load needs it to create the plan before
    // reading the rest.
    archive.WriteTime(plan->weekDate);
    plan->Save(archive);
  }
}

// Meant for a newly constructed project: fields an older layout lacks keep their constructor
// values, such as -1 for the link ids, and list entries are added to those present.
void CVELMProject::Load(velm::ArchiveReader& archive, int version) {
  id = archive.ReadInt();
  name = archive.ReadString();
  weeks = archive.ReadInt();
  start = archive.ReadTime();
  if (version > kFirstVersionWithLinks) {
    flashReport = archive.ReadString();
    flashReportTime = archive.ReadTime();
  }
  if (HasRetiredFields(version)) archive.ReadInt();
  if (version >= kFirstVersionWithLinks) {
    areaId = archive.ReadInt();
    categoryId = archive.ReadInt();
    mustOutcomeId = archive.ReadInt();
  }
  ultimateOutcome = velm::ReadText(archive, version);
  ultimatePurpose = velm::ReadText(archive, version);
  communicationIds = archive.ReadIdList();
  captureIds = archive.ReadIdList();
  blockIds = archive.ReadIdList();
  if (HasRetiredFields(version)) SkipRetiredLists(archive);
  if (version >= kFirstVersionWithLinks) {
    LoadTexts(archive, version, numberedTexts_);
    LoadTexts(archive, version, projectItems_);
  }
  if (version > 145) keyResultAreaId = archive.ReadInt();
  if (version >= kFirstVersionWithGamePlans) {
    // The index is read before the plans exist and is not checked here. GetGamePlan returns null
    // for one outside the list.
    currentGamePlan_ = archive.ReadInt();
    const std::size_t count = archive.ReadCount(kMinGamePlanBytes);
    for (std::size_t i = 0; i < count; ++i) {
      const velm::Time listed = archive.ReadTime();
      CGamePlan& plan = *AddGamePlan(listed);
      plan.Load(archive, version);
      // The game plan's own copy of its date is the one kept.
      if (plan.weekDate != listed) archive.NoteChanged();
    }
  }
}
