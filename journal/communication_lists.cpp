/*
 * Supplies two editable grids for the current contact: its log entries, one row each, and its
 * commitments as two lists side by side. Row and edit calls look the contact up afresh without
 * creating one, so with none current the grids have no rows and ignore edits. A log cell reads and
 * writes a string inside the entry itself, while a commitment cell goes from row index to an
 * action id held by the contact, and from there to the action in the plan's store. Edits return
 * what must be redrawn: a single cell for a changed value, everything when a row comes or goes.
 */
#include "journal/communication_lists.h"

#include <tuple>

#include "core/plan.h"
#include "platform/clock.h"

using velm::GridCell;
using velm::GridResult;
using velm::Refresh;

namespace {

// The return type follows the constness of Entry, so one switch serves both the read in Text and
// the write in EndEdit. The time has no string behind it and falls to the null default, so callers
// must test the result.
template <class Entry>
auto LogText(Entry& entry, int column) -> decltype(&entry.item) {
  switch (column) {
    case CommunicationLogRows::kItem: return &entry.item;
    case CommunicationLogRows::kOutcome: return &entry.outcome;
    case CommunicationLogRows::kPurpose: return &entry.purpose;
    case CommunicationLogRows::kFollowUp: return &entry.followUp;
    default: return nullptr;
  }
}

}  // namespace

int CommunicationLogRows::ItemCount(int, int, bool printing) const {
  const CContact* contact = contacts_.GetCurrent(false);
  if (!contact) return 0;
  // The extra screen row has the index GetLogCount(), which EndEdit relies on. With 3 entries the
  // screen has rows 0 to 3, a printout only 0 to 2.
  return contact->GetLogCount() + (printing ? 0 : 1);
}

std::optional<std::string> CommunicationLogRows::Text(const GridCell& cell, bool) const {
  const CContact* contact = contacts_.GetCurrent(false);
  const CCommunicationLogEntry* entry = contact ? contact->GetLogEntry(cell.i) : nullptr;
  if (!entry) return std::nullopt;
  if (cell.column == kTime) return entry->FormatTime();
  const std::string* text = LogText(*entry, cell.column);
  if (!text) return std::nullopt;
  return *text;
}

ColorRef CommunicationLogRows::Color(const GridCell& cell) const {
  return cell.column == kOutcome && HasContact() ? kPalettePaleYellow : kPaletteWhite;
}

GridResult CommunicationLogRows::EndEdit(const GridCell& cell, const std::string& text) {
  CContact* contact = contacts_.GetCurrent(false);
  if (!contact || cell.i < 0) return {};
  if (CCommunicationLogEntry* entry = contact->GetLogEntry(cell.i)) {
    std::string* field = LogText(*entry, cell.column);
    if (!field) return {};
    *field = text;
    // The time does not count as content, so clearing the last filled text drops the entry. Later
    // rows then move up by one, hence the full redraw.
    if (!entry->IsEmpty()) return GridResult::Redraw(Refresh::Cell);
    // This destroys the entry, so neither entry nor field may be used after it.
    contact->RemoveLogEntry(cell.i);
    return GridResult::Redraw(Refresh::All);
  }
  // Only the row just past the end can start an entry, and leaving it blank adds nothing.
  if (cell.i != contact->GetLogCount() || text.empty()) return {};
  CCommunicationLogEntry* entry = contact->NewLogEntry();
  if (std::string* field = LogText(*entry, cell.column)) *field = text;
  return GridResult::Redraw(Refresh::All);
}

GridResult CommunicationLogRows::ClickDialog(const GridCell& cell) {
  CContact* contact = contacts_.GetCurrent(false);
  CCommunicationLogEntry* entry = contact ? contact->GetLogEntry(cell.i) : nullptr;
  if (!entry || cell.column != kTime) return {};
  entry->time = velm::Now();
  return GridResult::Redraw(Refresh::Cell);
}

// The plan and the ui are kept by reference and the plan's address goes to planner_, so both must
// outlive this object.
ContactCommitments::ContactCommitments(Plan& plan, velm::ByWhenDialog& byWhen, velm::Ui& ui)
    : plan_(plan), planner_(&plan, byWhen), ui_(ui) {}

int ContactCommitments::ItemCount(int, int column, bool printing) const {
  const CContact* contact = plan_.contacts.GetCurrent(false);
  if (!contact) return 0;
  // The sides differ in length, so the count depends on the column: with 2 of mine and 5 of
  // theirs, my columns have 3 rows on screen and theirs 6.
  return contact->GetCommitmentCount(Mine(column)) + (printing ? 0 : 1);
}

// The result is null with no current contact, for a row outside that side's list (the blank row
// included), and for an id whose action is no longer in the store.
const CAction* ContactCommitments::Commitment(const GridCell& cell) const {
  const CContact* contact = plan_.contacts.GetCurrent(false);
  const auto id = contact ? contact->GetCommitment(cell.i, Mine(cell.column)) : std::nullopt;
  return id ? plan_.actions.FindById(*id) : nullptr;
}

std::optional<std::string> ContactCommitments::Text(const GridCell& cell, bool) const {
  const CAction* action = Commitment(cell);
  if (!action) return std::nullopt;
  if (cell.column == kMine || cell.column == kTheirs) return action->text;
  return action->FormatByWhen(true);
}

bool ContactCommitments::Enabled(const GridCell& cell) const {
  const CAction* action = Commitment(cell);
  // A row without an action counts as enabled, which keeps the blank row open for typing.
  return !action || !action->done;
}

ColorRef ContactCommitments::Color(const GridCell& cell) const { return Enabled(cell) ? kPaletteWhite : kButtonFace; }

GridResult ContactCommitments::EndEdit(const GridCell& cell, const std::string& text) {
  CContact* contact = plan_.contacts.GetCurrent(false);
  if (!contact || cell.i < 0 || (cell.column != kMine && cell.column != kTheirs)) return {};
  const bool mine = Mine(cell.column);
  const auto id = contact->GetCommitment(cell.i, mine);
  if (!id) {
    if (text.empty() || cell.i != contact->GetCommitmentCount(mine)) return {};
    // The action has to exist before it can hold text, so the commitment is added first and the
    // text is set through the returned id. Without an id the list is unchanged.
    const auto added = contact->AddCommitment(mine, planner_);
    if (!added) return {};
    plan_.actions.FindById(*added)->text = text;
    return GridResult::Redraw(Refresh::All);
  }
  CAction* action = plan_.actions.FindById(*id);
  if (!action) return {};
  if (!text.empty()) {
    action->text = text;
    return GridResult::Redraw(Refresh::Cell);
  }
  // Empty text removes the commitment from this side's list, and the action's own text is left as
  // it was.
  contact->RemoveCommitment(cell.i, mine, planner_);
  return GridResult::Redraw(Refresh::All);
}

GridResult ContactCommitments::ClickDialog(const GridCell& cell) {
  CContact* contact = plan_.contacts.GetCurrent(false);
  if (!contact || (cell.column != kMineByWhen && cell.column != kTheirsByWhen)) return {};
  // False covers a blank row, where the user gets a message, a missing action, and an edit the
  // planner did not carry out.
  if (!contact->EditCommitmentByWhen(cell.i, Mine(cell.column), planner_, ui_)) return {};
  return GridResult::Redraw(Refresh::Cell);
}

std::vector<velm::GridColumn> CommunicationLogRows::Columns() {
  using velm::CellClick;
  using velm::ColumnWidth;
  using velm::GridColumn;
  GridColumn time = GridColumn::Of(kTime, "Time", ColumnWidth::Fixed(60), CellClick::Dialog);
  time.widest = "00:00 AM";
  return {time, GridColumn::Of(kItem, "Item", ColumnWidth::Share(40), CellClick::RichEdit),
          GridColumn::Of(kOutcome, "Outcome", ColumnWidth::Share(20), CellClick::RichEdit),
          GridColumn::Of(kPurpose, "Purpose", ColumnWidth::Share(20), CellClick::RichEdit),
          GridColumn::Of(kFollowUp, "Follow Up", ColumnWidth::Share(20), CellClick::RichEdit)};
}

std::vector<velm::GridColumn> ContactCommitments::Columns() {
  using velm::CellClick;
  using velm::ColumnWidth;
  using velm::GridColumn;
  std::vector<GridColumn> columns;
  // One pass per side gives text then date, first for mine and then for theirs, the same order as
  // the enum.
  for (const auto& [text, byWhen, title] :
       {std::tuple{kMine, kMineByWhen, "My Commitments"}, std::tuple{kTheirs, kTheirsByWhen, "Their Commitments"}}) {
    GridColumn date = GridColumn::Of(byWhen, "By When", ColumnWidth::Fixed(60), CellClick::Dialog);
    date.widest = "00/00/00";
    date.heightOf = {text};
    columns.push_back(GridColumn::Of(text, title, ColumnWidth::Share(50), CellClick::RichEdit));
    columns.push_back(date);
  }
  return columns;
}
