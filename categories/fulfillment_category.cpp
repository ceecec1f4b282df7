/*
 * Manages a personal category's roles and their items, and stores the whole category in the
 * archive. The list work is handed to the numbered helpers, which treat roles and items alike.
 * Renumbering takes two steps: the menu call remembers which entry was asked about, and the Apply
 * call uses that index with the chosen number. Load follows the order of Save and uses the file
 * version to tell which fields are there.
 */
#include "categories/fulfillment_category.h"

#include "categories/numbered_list.h"
#include "core/file_header.h"

namespace {

constexpr std::size_t kMinStoredRoleBytes = 5;
constexpr std::size_t kMinStoredItemBytes = 1;

}  // namespace

CRoleItem& CFulfillmentRole::NewRoleItem() { return numbered::Append(items, std::make_unique<CRoleItem>()); }

CRoleItem* CFulfillmentRole::GetRoleItem(int index) const { return numbered::At(items, index); }

void CFulfillmentRole::DeleteRoleItem(int index) { numbered::Remove(items, index); }

// The index is kept for ApplyRoleItemNumber, which is told only the chosen number; deleting or
// sorting items in between can make it point at another item.
velm::PopupMenu CFulfillmentRole::TrackRoleItemNumberMenu(int index) {
  numberMenuIndex_ = index;
  return numbered::NumberMenu(items, index);
}

int CFulfillmentRole::ApplyRoleItemNumber(int chosen) { return numbered::ApplyNumber(items, numberMenuIndex_, chosen); }

int CFulfillmentRole::SortRoleItemsByNumber(int index) { return numbered::SortByNumber(items, index); }

CFulfillmentRole& CFulfillmentCategory::NewRole() { return numbered::Append(roles, std::make_unique<CFulfillmentRole>()); }

CFulfillmentRole* CFulfillmentCategory::GetRole(int index) const { return numbered::At(roles, index); }

void CFulfillmentCategory::DeleteRole(int index) { numbered::Remove(roles, index); }

velm::PopupMenu CFulfillmentCategory::TrackRoleNumberMenu(int index) {
  roleMenuIndex_ = index;
  return numbered::NumberMenu(roles, index);
}

int CFulfillmentCategory::ApplyRoleNumber(int chosen) { return numbered::ApplyNumber(roles, roleMenuIndex_, chosen); }

int CFulfillmentCategory::SortRolesByNumber(int index) { return numbered::SortByNumber(roles, index); }

// Load reads these fields in the same order, so one added here needs a version check there.
void CFulfillmentCategory::Save(velm::ArchiveWriter& archive) const {
  archive.WriteInt(id);
  archive.WriteString(name);
  archive.WriteString(description);
  archive.WriteInt(number);
  archive.WriteCount(roles.size());
  for (const auto& role : roles) {
    archive.WriteString(role->name);
    archive.WriteInt(role->number);
    archive.WriteCount(role->items.size());
    for (const auto& item : role->items) {
      archive.WriteString(item->text);
      archive.WriteInt(item->number);
    }
  }
  SaveMustOutcomes(archive);
  // Written back as it was read, so loading and saving keep it.
  archive.WriteInt(reservedValue);
  SavePlanningTail(archive);
}

void CFulfillmentCategory::Load(velm::ArchiveReader& archive, int version) {
  if (version < 130) return;
  id = archive.ReadInt();
  name = archive.ReadString();
  description = archive.ReadString();
  number = archive.ReadInt();
  // Version 130 stored roles and items without numbers; theirs stay at -1 until the NumberUnplaced
  // calls below.
  const bool hasNumbers = version >= 131;
  const std::size_t roleCount = archive.ReadCount(kMinStoredRoleBytes);
  for (std::size_t r = 0; r < roleCount; ++r) {
    auto& role = *roles.emplace_back(std::make_unique<CFulfillmentRole>());
    role.name = archive.ReadString();
    if (hasNumbers) role.number = archive.ReadInt();
    const std::size_t itemCount = archive.ReadCount(kMinStoredItemBytes);
    for (std::size_t i = 0; i < itemCount; ++i) {
      auto& item = *role.items.emplace_back(std::make_unique<CRoleItem>());
      item.text = archive.ReadString();
      if (hasNumbers) item.number = archive.ReadInt();
    }
    // Numbers given here are not in the file, so the archive is told that the content changed.
    if (numbered::NumberUnplaced(role.items)) archive.NoteChanged();
  }
  if (numbered::NumberUnplaced(roles)) archive.NoteChanged();
  LoadMustOutcomes(archive, version);
  reservedValue = archive.ReadInt();
  if (version >= 146) LoadPlanningTail(archive, version);
  NumberUnplacedEntries(archive);
  if (version >= 147) ConvertRichTexts(archive);
}

// Called last in Load, when each text already holds its stored value; run earlier, it would miss
// those read later.
void CFulfillmentCategory::ConvertRichTexts(velm::ArchiveReader& archive) {
  for (std::string* text : {&name, &description, &thriveText, &purpose, &vision}) velm::MakePlainText(archive, *text);
  for (const auto& role : roles) {
    velm::MakePlainText(archive, role->name);
    for (const auto& item : role->items) velm::MakePlainText(archive, item->text);
  }
}
