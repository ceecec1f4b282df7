/*
 * Keeps a role's outcomes in order and numbered, and reads and writes the role. Adding gives an
 * outcome the new count as its number, and removing renumbers from the gap on. Save writes one
 * layout; Load takes the same one and turns files before version 146, where a role was a single
 * outcome, into a role with one outcome. Save and Load must keep the same field order, since the
 * fields carry no labels.
 */
#include "core/week_role.h"

#include "core/file_header.h"
#include "core/role_numbering.h"
#include "core/text_prefix.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

namespace {

// Length of the short text made from the full text when the file holds none.
constexpr std::size_t kShortTextLength = 50;
// Nick name, text and purpose empty, nine 4-byte fields and the action count.
constexpr std::size_t kSmallestRoleOutcome = 3 + 10 * 4;

}  // namespace

CRoleOutcome& CWeekRole::AddOutcome() {
  CRoleOutcome& outcome = *outcomes.emplace_back(std::make_unique<CRoleOutcome>());
  // The count is read after the insertion, so the first outcome gets 1, not 0.
  outcome.number = GetOutcomeCount();
  return outcome;
}

void CWeekRole::AppendOutcome(std::unique_ptr<CRoleOutcome> outcome) {
  if (!outcome) return;
  outcomes.push_back(std::move(outcome));
  outcomes.back()->number = GetOutcomeCount();
}

CRoleOutcome* CWeekRole::GetOutcomeAt(int i) const {
  return i >= 0 && i < GetOutcomeCount() ? outcomes[i].get() : nullptr;
}

std::unique_ptr<CRoleOutcome> CWeekRole::RemoveOutcomeAt(int i) {
  if (!GetOutcomeAt(i)) return nullptr;
  // Taken out before the erase, which would otherwise destroy the outcome. With i = 1 of four,
  // those at 2 and 3 move to 1 and 2 and are renumbered.
  std::unique_ptr<CRoleOutcome> removed = std::move(outcomes[i]);
  outcomes.erase(outcomes.begin() + i);
  velm::NumberFrom(outcomes, static_cast<std::size_t>(i));
  return removed;
}

CRoleAction* CWeekRole::GetActionAt(int i) const {
  return i >= 0 && i < GetActionCount() ? legacyActions[i].get() : nullptr;
}

std::optional<velm::PopupMenu> CWeekRole::NumberMenu(int i) const {
  if (!GetOutcomeAt(i)) return std::nullopt;
  return velm::BuildItemNumberMenu(outcomes, i);
}

void CWeekRole::ApplyNumber(int i, int commandId) { velm::ApplyItemNumber(outcomes, i, commandId); }

void CWeekRole::Save(ArchiveWriter& archive) const {
  archive.WriteString(title);
  archive.WriteCount(legacyActions.size());
  for (const auto& action : legacyActions) action->Save(archive);
  archive.WriteString(text);
  archive.WriteString(shortText);
  archive.WriteTime(date);
  archive.WriteInt(reservedInt1);
  archive.WriteInt(continuation);
  archive.WriteString(purpose);
  archive.WriteInt(reservedInt2);
  archive.WriteInt(key);
  archive.WriteCount(outcomes.size());
  for (const auto& outcome : outcomes) outcome->Save(archive);
  archive.WriteInt(reservedInt3);
  archive.WriteInt(outcomeListKeyA);
  archive.WriteInt(outcomeListKeyB);
}

void CWeekRole::Load(ArchiveReader& archive, int version) {
  if (version < 146) {
    LoadSingleOutcomeLayout(archive, version);
    return;
  }
  title = velm::ReadText(archive, version);
  const std::size_t actionCount = archive.ReadCount(velm::kSmallestRoleAction);
  for (std::size_t k = 0; k < actionCount; ++k) {
    legacyActions.push_back(std::make_unique<CRoleAction>());
    legacyActions.back()->Load(archive, version);
  }
  text = velm::ReadText(archive, version);
  shortText = velm::ReadText(archive, version);
  date = archive.ReadTime();
  reservedInt1 = archive.ReadInt();
  continuation = archive.ReadInt();
  purpose = velm::ReadText(archive, version);
  reservedInt2 = archive.ReadInt();
  key = archive.ReadInt();
  const std::size_t outcomeCount = archive.ReadCount(kSmallestRoleOutcome);
  for (std::size_t k = 0; k < outcomeCount; ++k) AddOutcome().Load(archive, version);
  reservedInt3 = archive.ReadInt();
  // Version 146 ends before these two, which then keep their default of -1.
  if (version >= 147) {
    outcomeListKeyA = archive.ReadInt();
    outcomeListKeyB = archive.ReadInt();
  }
}

// Before 1.4.6 a role was a single outcome: its text, purpose and actions
// become the role's one outcome.
void CWeekRole::LoadSingleOutcomeLayout(ArchiveReader& archive, int version) {
  title = archive.ReadString();
  CRoleOutcome& outcome = AddOutcome();
  const std::size_t actionCount = archive.ReadCount(velm::kSmallestRoleAction);
  for (std::size_t k = 0; k < actionCount; ++k) outcome.AddAction().Load(archive, version);
  text = archive.ReadString();
  // The role keeps its text as well, since Save still writes it.
  outcome.text = text;
  shortText = version >= 142 ? archive.ReadString() : velm::FirstCharacters(text, kShortTextLength);
  outcome.nickName = shortText;
  date = archive.ReadTime();
  reservedInt1 = archive.ReadInt();
  continuation = version >= 142 ? archive.ReadInt() : 0;
  // The title comes before the flag in the file, so it has to be read first and is dropped here.
  if (continuation != 0) title.clear();
  if (version >= 145) {
    purpose = archive.ReadString();
    outcome.purpose = purpose;
    // Read and dropped, to keep what follows the role in place.
    archive.ReadInt();
  }
  // The role's key and its two outcome list keys have no place in this layout and keep -1.
  reservedInt2 = 0;
  reservedInt3 = 0;
}
