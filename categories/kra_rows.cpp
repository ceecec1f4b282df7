/*
 * Presents one category's must outcomes and key result areas as a flat list of grid rows and
 * carries out the edits and commands made on them. Rows builds that list anew from the live
 * category for each request, and the other methods turn a grid position into a Row through it, so
 * no row is kept between calls. Changes go through the category or the area that holds the record,
 * using links fetched from the document. After a deletion or a reassignment the selection moves to
 * the first row, looked up in the rebuilt list.
 */
#include "categories/kra_rows.h"

#include <algorithm>

#include "categories/must_outcome_commands.h"
#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "platform/rtf_to_plain.h"

using velm::GridCell;
using velm::GridResult;
using velm::PopupMenu;
using velm::Refresh;

namespace {

// The number pop-ups' commands: the numbers chosen.
constexpr int kLastNumberCommand = 600;

std::string Marks(const CMustOutcome& mustOutcome) {
  std::string marks;
  if (mustOutcome.projectMade) marks += "(*P) ";
  if (mustOutcome.blockMade) marks += "(*V) ";
  return marks;
}

}  // namespace

// The document, the selection and the pane state are held by reference and must outlive this
// model. Edits write to the selection and the indicator switch to the state, so their owner sees
// both.
KRARows::KRARows(CVELMDoc& doc, ZuviSelection& selection, CategoryFamily family, HorizonPaneState& state,
                 MustOutcomeDialogs dialogs, velm::ProjectView* view)
    : doc_(doc),
      selection_(selection),
      family_(family),
      state_(state),
      dialogs_(std::move(dialogs)),
      view_(view) {}

CMasterCategory* KRARows::category() const {
  // Looked up on every call, so a changed selection takes effect at once; callers that may run
  // without a category test for null.
  return FindSelectedMasterCategory(doc_.GetAreaList(), selection_, family_);
}

std::int32_t KRARows::areaId() const { return selection_.areaId; }

CKeyResultArea* KRARows::KRAOf(const Row& row) const {
  const CMasterCategory* shown = category();
  // Null also stands for the unassigned list, whose rows carry kra -1. Callers use that to choose
  // between the category and an area.
  return shown && row.kra >= 0 ? shown->GetKRAAt(row.kra) : nullptr;
}

HorizonPlace KRARows::PlaceOf(const Row& row) const {
  const CMasterCategory* shown = category();
  const CKeyResultArea* kra = KRAOf(row);
  return {areaId(), shown ? shown->id : -1, kra ? kra->id : -1};
}

// With two unassigned must outcomes and one area holding one, all on the tab, the rows are 0 and 1
// unassigned, 2 empty, 3 heading, 4 the area's must outcome and 5 empty. Printing drops the two
// empty rows and leaves four.
std::vector<KRARows::Row> KRARows::Rows(bool printing) const {
  const CMasterCategory* shown = category();
  if (!shown) return {};
  const CProjectList& projects = doc_.GetProjectList();
  const velm::Time today = velm::GetToday();
  std::vector<Row> rows;
  const auto addMustOutcomes = [&](const auto& list, int kra, std::int32_t kraId, Kind kind) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      CMustOutcome& mustOutcome = *list[i];
      if (IsOnHorizonTab(projects, {areaId(), shown->id, kraId}, mustOutcome, state_.tab, today)) {
        // The index is the place in the full list, not among the rows shown, because the numbering
        // calls work on the full list.
        rows.push_back({kind, kra, i, &mustOutcome});
      }
    }
  };
  addMustOutcomes(shown->mustOutcomes, -1, -1, Kind::Unassigned);
  if (!printing) rows.push_back({Kind::NewUnassigned});
  for (int k = 0; k < shown->GetKRACount(); ++k) {
    const CKeyResultArea& kra = *shown->GetKRAAt(k);
    // The heading is added whether or not the area has anything on this tab, so an area can always
    // be renamed or given a must outcome.
    rows.push_back({Kind::Heading, k});
    addMustOutcomes(kra.mustOutcomes, k, kra.id, Kind::InKRA);
    if (!printing) rows.push_back({Kind::NewInKRA, k});
  }
  return rows;
}

std::optional<KRARows::Row> KRARows::RowAt(int i) const {
  const std::vector<Row> rows = Rows();
  if (i < 0 || i >= static_cast<int>(rows.size())) return std::nullopt;
  return rows[i];
}

CMustOutcome* KRARows::MustOutcomeAtRow(int row) const {
  const std::optional<Row> found = RowAt(row);
  return found ? found->mustOutcome : nullptr;
}

std::int32_t KRARows::MustOutcomeIdAtRow(int row) const {
  const CMustOutcome* mustOutcome = MustOutcomeAtRow(row);
  return mustOutcome ? mustOutcome->id : -1;
}

int KRARows::RowOf(std::int32_t mustOutcomeId) const {
  // -1 stands for no must outcome, so it is turned away before any row is compared.
  if (mustOutcomeId == -1) return -1;
  // Only rows of the shown tab are searched, so a record that exists on another horizon also gives
  // -1.
  const std::vector<Row> rows = Rows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
    return row.mustOutcome && row.mustOutcome->id == mustOutcomeId;
  });
  return found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
}

int KRARows::ItemCount(int, int, bool printing) const { return static_cast<int>(Rows(printing).size()); }

std::optional<std::string> KRARows::Text(const GridCell& cell, bool forEdit) const {
  const std::optional<Row> row = RowAt(cell.i);
  if (!row) return std::nullopt;
  if (row->kind == Kind::Heading) {
    const CKeyResultArea* kra = KRAOf(*row);
    return cell.column == kNumber ? kra->FormatNumber() : kra->name;
  }
  const CMustOutcome* mustOutcome = row->mustOutcome;
  if (!mustOutcome) return std::nullopt;
  // The place in the whole list, so a tab's numbers may have gaps.
  if (cell.column == kNumber) return std::to_string(row->index + 1);
  // The editor gets the text without marks; otherwise EndEdit would store them as part of it.
  if (forEdit) return mustOutcome->text;
  const std::string marks = state_.indicators ? Marks(*mustOutcome) : std::string();
  if (marks.empty() || row->kind != Kind::InKRA) return marks + mustOutcome->text;
  return marks + velm::RtfToPlainText(mustOutcome->text);
}

ColorRef KRARows::Color(const GridCell& cell) const {
  const std::optional<Row> row = RowAt(cell.i);
  return row && row->kind == Kind::Heading ? kHeadingColor : kPaletteWhite;
}

CMustOutcome& KRARows::NewMustOutcome(const Row& row, const std::string& text) {
  PlanLinks links = doc_.GetAreaLinks();
  CKeyResultArea* kra = KRAOf(row);
  // Without an area the record goes to the category's own unassigned list. A Row exists only while
  // a category is found, which is why the category is not tested here.
  CMustOutcome& created = kra ? kra->NewMustOutcome(links) : category()->NewMustOutcome(links);
  created.text = text;
  // It shows where it was typed, also in the family whose default is no horizon.
  created.horizon = state_.tab;
  return created;
}

// Frees the record behind the row, so the row's pointer must not be used afterwards. For a heading
// it is the whole key result area that goes.
void KRARows::Delete(const Row& row) {
  PlanLinks links = doc_.GetAreaLinks();
  CMasterCategory& shown = *category();
  switch (row.kind) {
    case Kind::Unassigned: shown.DeleteMustOutcomeById(links, row.mustOutcome->id); break;
    case Kind::Heading: shown.DeleteKRA(links, row.kra); break;
    case Kind::InKRA: KRAOf(row)->DeleteMustOutcomeById(links, shown.id, row.mustOutcome->id); break;
    default: break;
  }
}

GridResult KRARows::EndEdit(const GridCell& cell, const std::string& text) {
  const std::optional<Row> row = RowAt(cell.i);
  if (!row || cell.column != kText) return {};
  switch (row->kind) {
    case Kind::NewUnassigned:
    case Kind::NewInKRA: {
      // Leaving an empty row empty makes no record and changes nothing.
      if (text.empty()) return {};
      // The new record becomes the one worked on. All rows are redrawn because it adds a row and a
      // fresh empty one follows it.
      selection_.mustOutcomeId = NewMustOutcome(*row, text).id;
      return GridResult::Redraw(Refresh::All);
    }
    case Kind::Heading:
      // An emptied heading or must outcome leaves the switch and reaches the deletion below; the
      // other cases have returned by then.
      if (text.empty()) break;
      KRAOf(*row)->name = text;
      return GridResult::Redraw(Refresh::FromCell);
    case Kind::Unassigned:
    case Kind::InKRA:
      if (text.empty()) break;
      row->mustOutcome->text = text;
      return GridResult::Redraw(Refresh::FromCell);
  }
  Delete(*row);
  return ChooseFirstRow();
}

GridResult KRARows::ChooseFirstRow() {
  // Row 0 is the empty row when the tab has no unassigned must outcome, and the selection then
  // becomes -1. Call this after the change, since it reads the list as it stands.
  selection_.mustOutcomeId = MustOutcomeIdAtRow(0);
  GridResult result = GridResult::Redraw(Refresh::All);
  result.clearSelection = true;
  return result;
}

std::optional<PopupMenu> KRARows::CellMenu(const GridCell& cell) const {
  const std::optional<Row> row = RowAt(cell.i);
  if (!row || cell.column != kNumber) return std::nullopt;
  switch (row->kind) {
    // The tracking call also remembers the place it was opened for, though Renumber passes the
    // place again itself.
    case Kind::Unassigned: return category()->TrackMustOutcomeNumberMenu(row->index);
    case Kind::Heading: return category()->TrackKRANumberMenu(row->kra);
    case Kind::InKRA: return KRAOf(*row)->TrackMustOutcomeNumberMenu(row->index);
    default: return std::nullopt;
  }
}

GridResult KRARows::Renumber(const Row& row, int number) {
  switch (row.kind) {
    case Kind::Unassigned: category()->ApplyMustOutcomeNumber(number, row.index); break;
    case Kind::Heading: category()->ApplyKRANumber(number, row.kra); break;
    case Kind::InKRA: KRAOf(row)->ApplyMustOutcomeNumber(number, row.index); break;
    default: return {};
  }
  // Renumbering can move entries, so a selection kept by position could end up on a different one.
  GridResult result = GridResult::Redraw(Refresh::All);
  result.clearSelection = true;
  return result;
}

std::optional<PopupMenu> KRARows::ContextMenu(const GridCell& cell) const {
  const std::optional<Row> row = RowAt(cell.i);
  if (!row || !row->mustOutcome) return std::nullopt;
  return must_outcome::BuildMenu(*category(), KRAOf(*row), *row->mustOutcome, state_.tab, state_.indicators);
}

GridResult KRARows::RunCommand(const GridCell& cell, int command) {
  // The list may have changed since the menu showed: the row is found again.
  const std::optional<Row> row = RowAt(cell.i);
  if (!row) return {};
  // Numbers are handled before the must outcome test because headings can be renumbered too but
  // have no must outcome.
  if (command >= 1 && command <= kLastNumberCommand) return Renumber(*row, command);
  if (!row->mustOutcome) return {};
  return RunMustOutcomeCommand(*row, command);
}

GridResult KRARows::RunMustOutcomeCommand(const Row& row, int command) {
  CMustOutcome& mustOutcome = *row.mustOutcome;
  CMasterCategory& shown = *category();
  PlanLinks links = doc_.GetAreaLinks();
  if (command == command::kCreateProject) {
    const auto address =
        must_outcome::CreateProject(doc_.GetProjectList(), dialogs_.project(), view_, PlaceOf(row), mustOutcome);
    // No address means nothing was created, so there is nothing to redraw or go to.
    if (!address) return {};
    GridResult result = GridResult::Redraw(Refresh::All);
    result.goTo = address;
    return result;
  }
  if (command == command::kCreateVelmBlock) {
    const auto address = must_outcome::CreateBlock(doc_.plan(), dialogs_.block(), view_, mustOutcome, velm::GetToday());
    if (!address) return {};
    GridResult result = GridResult::Redraw(Refresh::All);
    result.goTo = address;
    return result;
  }
  if (command == command::kCreateKRA) {
    shown.CreateKRAFromMustOutcome(links, KRAOf(row), mustOutcome);
    // The must outcome may no longer exist here, so its reference is not used again and the
    // selection is set anew.
    return ChooseFirstRow();
  }
  if (command >= command::kMoveTo30DayTab && command <= command::kMoveTo1YearTab) {
    // Relies on the tab commands being consecutive and in the order of the horizons: the command
    // after the 30 day one gives k30Day + 1. On another horizon the record leaves the shown tab,
    // hence the full redraw.
    mustOutcome.horizon = k30Day + command - command::kMoveTo30DayTab;
    return GridResult::Redraw(Refresh::All);
  }
  if (command == command::kSendToAccomplishments) {
    mustOutcome.accomplished = true;
    return GridResult::Redraw(Refresh::All);
  }
  if (command == command::kIndicators) {
    // The switch lives in the pane state rather than in the model, so it outlasts this object.
    state_.indicators = !state_.indicators;
    return GridResult::Redraw(Refresh::All);
  }
  const int target = must_outcome::AssignEntry(command);
  // A negative target means the command is not an assignment. That and a refused assignment both
  // leave the grid as it is.
  if (target < 0 || !shown.AssignMustOutcome(links, KRAOf(row), mustOutcome, target)) return {};
  return ChooseFirstRow();
}
