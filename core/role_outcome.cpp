/*
 * Keeps a role outcome together with the actions it owns, and moves both to and from an archive as
 * fields in a fixed order. An outcome saves its own fields, then a count, then each action; Load
 * takes the same path and makes each action through AddAction before that action reads its own
 * fields. Saving knows one layout only, while loading uses the version to tell which fields are
 * present, so the two sides have to change together.
 */
#include "core/role_outcome.h"

#include "core/action.h"
#include "core/file_header.h"
#include "core/role_numbering.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;

std::string CRoleAction::FormatNumber() const { return velm::FormatNumberText(number, must); }

void CRoleAction::Save(ArchiveWriter& archive) const {
  archive.WriteString(text);
  archive.WriteTime(date);
  archive.WriteInt(reservedInt1);
  archive.WriteInt(reservedInt2);
  archive.WriteString(note);
  archive.WriteInt(reservedInt3);
  archive.WriteBool(done);
  archive.WriteBool(must);
  archive.WriteInt(number);
}

void CRoleAction::Load(ArchiveReader& archive, int version) {
  text = velm::ReadText(archive, version);
  date = archive.ReadTime();
  reservedInt1 = archive.ReadInt();
  // Without a stored value this becomes 0, replacing the number AddAction copied from the outcome.
  reservedInt2 = version >= 142 ? archive.ReadInt() : 0;
  if (version >= 145) note = velm::ReadText(archive, version);
  // Below 162 these fields keep what the action already had. An action made by AddAction thus
  // keeps its position as number: the third one loaded from version 150 stays 3.
  if (version >= 162) {
    reservedInt3 = archive.ReadInt();
    done = archive.ReadBool();
    must = archive.ReadBool();
    number = archive.ReadInt();
  }
}

CRoleAction& CRoleOutcome::AddAction() {
  CRoleAction& action = *actions.emplace_back(std::make_unique<CRoleAction>());
  action.reservedInt2 = reservedInt1;
  // The count already includes the new action, so the first one gets 1.
  action.number = GetActionCount();
  return action;
}

CRoleAction* CRoleOutcome::GetActionAt(int i) const { return i >= 0 && i < GetActionCount() ? actions[i].get() : nullptr; }

void CRoleOutcome::RemoveActionAt(int i) {
  if (!GetActionAt(i)) return;
  actions.erase(actions.begin() + i);
  // After the erase, index i holds the follower. Removing index 1 from actions numbered 1, 2, 3
  // leaves the old third one at index 1, renumbered 2.
  velm::NumberFrom(actions, static_cast<std::size_t>(i));
}

std::string CRoleOutcome::FormatNumber() const { return velm::FormatNumberText(number, must); }

std::optional<velm::PopupMenu> CRoleOutcome::NumberMenu(int i) const {
  if (!GetActionAt(i)) return std::nullopt;
  return velm::BuildItemNumberMenu(actions, i);
}

void CRoleOutcome::ApplyNumber(int i, int commandId) { velm::ApplyItemNumber(actions, i, commandId); }

void CRoleOutcome::Save(ArchiveWriter& archive) const {
  archive.WriteString(nickName);
  archive.WriteInt(reservedInt1);
  archive.WriteInt(reservedInt2);
  archive.WriteBool(done);
  // The number comes before must here, but after it in an action; each Load mirrors its own order.
  archive.WriteInt(number);
  archive.WriteBool(must);
  archive.WriteInt(reservedInt3);
  archive.WriteString(text);
  archive.WriteString(purpose);
  archive.WriteInt(linkedBlockId);
  archive.WriteBool(linked);
  archive.WriteBool(sentToNextWeek);
  archive.WriteCount(actions.size());
  for (const auto& action : actions) action->Save(archive);
}

void CRoleOutcome::Load(ArchiveReader& archive, int version) {
  // Older layouts kept one outcome inside its role, which reads it.
  if (version < 146) return;
  nickName = velm::ReadText(archive, version);
  reservedInt1 = archive.ReadInt();
  reservedInt2 = archive.ReadInt();
  done = archive.ReadBool();
  number = archive.ReadInt();
  must = archive.ReadBool();
  reservedInt3 = archive.ReadInt();
  text = velm::ReadText(archive, version);
  purpose = velm::ReadText(archive, version);
  linkedBlockId = archive.ReadInt();
  linked = archive.ReadBool();
  sentToNextWeek = archive.ReadBool();
  const std::size_t count = archive.ReadCount(velm::kSmallestRoleAction);
  for (std::size_t k = 0; k < count; ++k) AddAction().Load(archive, version);
  // Links before 1.6.2 named blocks that a load could not rely on.
  if (version <= 161) {
    // The fields were still read above, because the actions come after them in the archive; only
    // their values are dropped.
    reservedInt3 = 0;
    linkedBlockId = -1;
    linked = false;
  }
}
