/*
 * Backs a planner pane with rows held in memory, so that tests can work the grid and then look at
 * the result. Queries, toggles and edits all go to the same vector of sections, which entries()
 * opens to a test for filling and checking. Double clicks, context menus and ended edits are also
 * recorded in public vectors, in the order they came.
 */
#pragma once

#include <vector>

#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "framework/planner_pane.h"
#include "tests/support/grid_input.h"

namespace velm::test {

// A small list pane as the screens build them: a text column edited in
// place, a check-box column and a note column with the rich editor, in
// sections; one empty last row on screen takes new entries.
class DemoPane : public CPlannerPane {
 public:
  struct Entry {
    QString task;
    bool done = false;
    QString note;
  };
  // The values are column indexes, so the constructor must add its columns in this order.
  enum Column { kTask = 0, kDone = 1, kNote = 2 };

  explicit DemoPane(SelectionMode selection = SelectionMode::Cell, int sections = 1) : sections_(sections) {
    Create(QRect(0, 0, 400, 300), nullptr, {selection});
    AddColumn("Task", velm::ColumnWidth::Share(60), this, velm::CellKind::Text, velm::CellClick::Edit, true);
    AddColumn("Done", velm::ColumnWidth::Fixed(20), this, velm::CellKind::CheckBox, velm::CellClick::Toggle, true);
    AddColumn("Note", velm::ColumnWidth::Share(40), this, velm::CellKind::Text, velm::CellClick::RichEdit, true);
    SetEmptyLastRow(true);
  }

  int GetSectionCount() override { return static_cast<int>(sections_.size()); }
  int GetRecordCount(int s, int) override { return static_cast<int>(sections_[s].size()); }
  std::optional<QString> GetItemText(int s, int c, int i, bool) override {
    if (!Has(s, i)) return std::nullopt;
    const Entry& entry = sections_[s][i];
    return c == kTask ? entry.task : c == kNote ? entry.note : std::optional<QString>();
  }
  bool GetItemCheck(int s, int, int i) override { return Has(s, i) && sections_[s][i].done; }
  // On the empty last row only the task can be worked: with two entries, row 2 answers true for
  // kTask and false for the other columns, so a new entry starts with its task.
  bool IsItemEnabled(int s, int c, int i) override { return c == kTask || Has(s, i); }
  void OnItemToggle(int s, int c, int i) override {
    sections_[s][i].done = !sections_[s][i].done;
    GetGrid()->Refresh(s, c, i);
  }
  // CCellSelection is filled with the row before the column, the reverse of the parameters.
  void OnItemDoubleClick(int s, int c, int i) override { doubleClicks.push_back({s, i, c}); }
  void OnItemContextMenu(int s, int c, int i, const QRect&) override { contextMenus.push_back({s, i, c}); }
  void OnSelectionContextMenu(const std::vector<CCellSelection>& selection, const QRect&) override {
    selectionMenus.push_back(selection);
  }
  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override {
    // The text is copied before the base class gets the pointer, so the record holds what was
    // delivered here.
    endEdits.push_back({s, c, i, *text, editor != nullptr});
    CPlannerPane::OnEndEdit(s, c, i, text, editor);
  }
  bool AddRecord(int s, int c, const QString& text) override {
    // ChangeRecord needs an existing row, so a blank entry goes in first; in a section of two it
    // becomes row 2.
    sections_[s].push_back({});
    return ChangeRecord(s, c, static_cast<int>(sections_[s].size()) - 1, text);
  }
  bool RemoveRecord(int s, int c, int i) override {
    // Clearing a note must not take the whole entry away; only the task column removes one.
    if (c != kTask) return false;
    sections_[s].erase(sections_[s].begin() + i);
    return true;
  }
  bool ChangeRecord(int s, int c, int i, const QString& text) override {
    (c == kTask ? sections_[s][i].task : sections_[s][i].note) = text;
    return true;
  }

  // Printing as a typical list pane does it: its columns side by side over
  // the page.
  int PreparePrinting(CPrintContext* ctx) override {
    WinRect page;
    ctx->GetPageRect(&page);
    // The note takes what integer division leaves: a page 401 wide splits into 200, 80 and 121.
    const int task = page.Width() / 2;
    const int done = page.Width() / 5;
    return PaginateColumns(ctx, SideBySide(page, {task, done, page.Width() - task - done}));
  }

  std::vector<Entry>& entries(int s = 0) { return sections_[s]; }

  struct EndEdit {
    int s, c, i;
    QString text;
    bool rich;
  };
  std::vector<EndEdit> endEdits;
  std::vector<CCellSelection> doubleClicks;
  std::vector<CCellSelection> contextMenus;
  std::vector<std::vector<CCellSelection>> selectionMenus;

 private:
  bool Has(int s, int i) const {
    return s >= 0 && s < static_cast<int>(sections_.size()) && i >= 0 && i < static_cast<int>(sections_[s].size());
  }

  std::vector<std::vector<Entry>> sections_;
};

}  // namespace velm::test
