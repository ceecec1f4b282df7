/*
 * Provides the two grids of the A to Z screen, the contacts and the current contact's notes. Both
 * work on the plan's one contact list and meet in its current contact: choosing a row in
 * ContactRows sets it, and ContactNotes reads and edits whichever is set. The context menu has to
 * be built before a Palm category command runs, because the command is looked up in the categories
 * stored at that moment.
 */
#include "journal/a_to_z_lists.h"

#include "core/command_ids.h"
#include "core/palm_category_menu.h"
#include "core/plan.h"
#include "journal/palm_contacts.h"
#include "palm/address_sync.h"
#include "palm/palm_messages.h"

using velm::GridCell;
using velm::GridResult;
using velm::Refresh;

ContactRows::ContactRows(Plan& plan, velm::ByWhenDialog& byWhen, velm::Time date, const PalmUser& palm,
                         velm::Ui& ui)
    : contacts_(plan.contacts), planner_(&plan, byWhen), date_(date), palm_(palm), ui_(ui) {}

// Three contacts give four rows; the last index, 3, is the empty row.
int ContactRows::ItemCount(int, int, bool) const { return contacts_.GetCount() + 1; }

std::optional<std::string> ContactRows::Text(const GridCell& cell, bool) const {
  const CContact* contact = contacts_.GetAt(cell.i);
  if (!contact) return std::nullopt;
  switch (cell.column) {
    case kHasCommitments: return contact->FormatHasCommitments();
    case kLast: return contact->Text(ContactText::LastName);
    case kFirst: return contact->Text(ContactText::FirstName);
    default: return std::nullopt;
  }
}

GridResult ContactRows::Choose(const GridCell& cell) {
  contacts_.SetCurrent(cell.i);
  return GridResult::Redraw(Refresh::None);
}

GridResult ContactRows::DoubleClick(const GridCell&) {
  return GridResult::GoTo({group::kCommunication, screen::kCommunicationLog, date_});
}

std::optional<velm::PopupMenu> ContactRows::ContextMenu(const GridCell&) const {
  velm::PopupMenu menu{{velm::MenuItem::Command("Delete", command::kDeleteContact)}};
  if (!palm_.available) return menu;
  // Read again at each opening and kept, so a chosen command is matched with the categories the
  // user was shown.
  menuCategories_ = velm::palm::ReadPalmAddressCategories(palm_.addressBook);
  std::vector<std::string> names;
  for (const auto& category : menuCategories_) names.push_back(category.longName);
  // "Unfiled" is the address book's own first category.
  if (!names.empty()) names.erase(names.begin());
  menu.items.push_back(velm::MenuItem::Separator());
  menu.items.push_back(velm::PalmCategoryMenu("Sync Address Book with Palm III(TM) Organizer Category", names));
  return menu;
}

GridResult ContactRows::RunCommand(const GridCell&, int command) {
  if (velm::IsPalmCategoryCommand(command)) return SyncWithPalmCategory(command);
  if (command != command::kDeleteContact) return {};
  // Deletes the list's current contact and ignores the cell, so the row must have been made
  // current before.
  contacts_.DeleteCurrent(planner_);
  return GridResult::Redraw(Refresh::All);
}

GridResult ContactRows::SyncWithPalmCategory(int command) {
  const auto category = velm::palm::AddressCategoryForCommand(command, menuCategories_);
  if (!palm_.available || !category) return {};
  PlanContactDirectory contacts(contacts_);
  // When the synchronisation returns false, the list is neither sorted nor redrawn and no
  // completion message appears.
  if (!velm::palm::SyncContactsWithAddressBook(contacts, palm_.addressBook, *category, ui_)) return {};
  // Sorted before the redraw, as the synchronisation may have changed the contacts behind the
  // rows.
  contacts_.Sort();
  GridResult result = GridResult::Redraw(Refresh::All);
  result.message = velm::palm::kSynchronizationComplete;
  return result;
}

ContactNotes::ContactNotes(Plan& plan, velm::ByWhenDialog& byWhen)
    : contacts_(plan.contacts), planner_(&plan, byWhen) {}

int ContactNotes::ItemCount(int, int, bool) const {
  const CContact* contact = contacts_.GetCurrent(false);
  // Two notes give three rows; without a current contact there is just the empty one.
  return contact ? contact->GetNoteCount() + 1 : 1;
}

std::optional<std::string> ContactNotes::Text(const GridCell& cell, bool) const {
  const CContact* contact = contacts_.GetCurrent(false);
  const std::string* note = contact ? contact->GetNote(cell.i) : nullptr;
  if (!note) return std::nullopt;
  return *note;
}

GridResult ContactNotes::EndEdit(const GridCell& cell, const std::string& text) {
  if (cell.i < 0) return {};
  // The argument asks for a contact to be made if none is current. Empty text passes false, so
  // leaving the empty row blank creates nothing.
  CContact* contact = contacts_.GetCurrent(!text.empty());
  if (!contact) return {};
  Refresh refresh = Refresh::None;
  if (std::string* note = contact->GetNote(cell.i)) {
    if (text.empty()) {
      contact->RemoveNote(cell.i);
      refresh = Refresh::All;
    } else {
      *note = text;
      refresh = Refresh::Cell;
    }
  } else if (cell.i == contact->GetNoteCount() && !text.empty()) {
    *contact->AddNote() = text;
    // A new note adds a row, so one cell is not enough to redraw.
    refresh = Refresh::All;
  }
  // Has to follow the last use of contact, since closing may delete it. Removing the only note of
  // an otherwise empty contact does so, and then the whole list is redrawn whatever the edit
  // itself needed.
  const bool deleted = contacts_.CloseCurrent(planner_) == CContactList::AfterEdit::Deleted;
  return GridResult::Redraw(deleted ? Refresh::All : refresh);
}

std::vector<velm::GridColumn> ContactRows::Columns() {
  using velm::CellClick;
  using velm::ColumnWidth;
  using velm::GridColumn;
  return {GridColumn::Of(kHasCommitments, "*", ColumnWidth::Share(10), CellClick::Custom),
          GridColumn::Of(kLast, "Last", ColumnWidth::Share(55), CellClick::Custom),
          GridColumn::Of(kFirst, "First", ColumnWidth::Share(35), CellClick::Custom)};
}

std::vector<velm::GridColumn> ContactNotes::Columns() {
  return {velm::GridColumn::Of(kNote, "Communication Notes", velm::ColumnWidth::Share(100), velm::CellClick::RichEdit)};
}
