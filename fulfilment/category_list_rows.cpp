/*
 * Presents the selected category's roles, or one of its goal lists, as editable grid rows. goals_
 * decides which of the two each helper works on. All access goes through the document's selection,
 * which finds the category afresh, so no entry pointer is kept between calls.
 */
#include "fulfilment/category_list_rows.h"

#include "core/velm_doc.h"

CLifePlanSelection& CategoryListRows::selection() const { return doc_.GetFulfillmentContext().GetSelection(); }

int CategoryListRows::EntryCount() const {
  return goals_ ? selection().GetGoalCount(&doc_, *goals_) : selection().GetRoleCount(&doc_);
}

const std::string* CategoryListRows::EntryText(int i) const {
  return goals_ ? selection().GetGoalText(&doc_, *goals_, i) : selection().GetRoleText(&doc_, i);
}

void CategoryListRows::Remove(int i) {
  if (goals_) return selection().RemoveGoal(&doc_, *goals_, i);
  selection().RemoveRole(&doc_, i);
}

void CategoryListRows::Append(const std::string& text) {
  if (goals_) return selection().AppendGoal(&doc_, *goals_, text);
  selection().AppendRole(&doc_, text);
}

void CategoryListRows::Replace(int i, const std::string& text) {
  if (goals_) return selection().SetGoalText(&doc_, *goals_, i, text);
  selection().SetRoleText(&doc_, i, text);
}

// Three entries give four rows on screen and three on paper; an existing category without entries
// still shows one row on screen.
int CategoryListRows::ItemCount(int, int, bool printing) const {
  if (!selection().Exists(&doc_)) return 0;
  return EntryCount() + (printing ? 0 : 1);
}

std::optional<std::string> CategoryListRows::Text(const velm::GridCell& cell, bool) const {
  const std::string* text = EntryText(cell.i);
  if (!text) return std::nullopt;
  return *text;
}

// A professional or company category counts no roles, so its role text on row 0 gets the two-line
// height too.
int CategoryListRows::MinLines(const velm::GridCell& cell) const { return cell.i == EntryCount() ? 2 : 1; }

// Rows below the entry count are existing entries; the row at the count is for a new one. Emptying
// that last row changes nothing unless EntryText finds a text there, as it does for the single
// role of a professional or company category.
velm::GridResult CategoryListRows::EndEdit(const velm::GridCell& cell, const std::string& text) {
  if (!selection().Exists(&doc_)) return {};
  const int count = EntryCount();
  if (!text.empty()) {
    if (cell.i < count) {
      Replace(cell.i, text);
    } else {
      Append(text);
    }
  } else if (cell.i < count) {
    Remove(cell.i);
  } else if (!goals_ && EntryText(cell.i)) {
    // The one role text of a professional or company category.
    Replace(cell.i, text);
  }
  return velm::GridResult::Redraw(velm::Refresh::All);
}

std::vector<velm::GridColumn> CategoryListRows::Columns(const char* title) {
  velm::GridColumn entry;
  entry.id = kEntry;
  entry.title = title;
  entry.width = velm::ColumnWidth::Share(99);
  entry.click = velm::CellClick::RichEdit;
  return {entry};
}
