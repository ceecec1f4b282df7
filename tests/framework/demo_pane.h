#pragma once

#include <QMouseEvent>
#include <QApplication>
#include <vector>

#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "framework/planner_pane.h"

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
  enum Column { kTask = 0, kDone = 1, kNote = 2 };

  explicit DemoPane(int selectionMode = 1, int sections = 1) : sections_(sections) {
    Create(QRect(0, 0, 400, 300), nullptr, selectionMode, true, true);
    AddColumn("Task", 60, this, cell_type::kText, click_action::kEdit, true);
    AddColumn("Done", -20, this, cell_type::kCheckBox, click_action::kToggle, true);
    AddColumn("Note", 40, this, cell_type::kText, click_action::kRichEdit, true);
  }

  bool HasEmptyRow() const { return !IsPrinting(); }
  int GetSectionCount() override { return static_cast<int>(sections_.size()); }
  int GetItemCount(int s, int) override {
    return static_cast<int>(sections_[s].size()) + (HasEmptyRow() ? 1 : 0);
  }
  std::optional<QString> GetItemText(int s, int c, int i, bool) override {
    if (s < 0 || i < 0 || i >= static_cast<int>(sections_[s].size())) return std::nullopt;
    const Entry& entry = sections_[s][i];
    return c == kTask ? entry.task : c == kNote ? entry.note : std::optional<QString>();
  }
  bool GetItemCheck(int s, int, int i) override { return Has(s, i) && sections_[s][i].done; }
  bool IsItemEnabled(int s, int c, int i) override { return c == kTask || Has(s, i); }
  void OnItemToggle(int s, int c, int i) override {
    sections_[s][i].done = !sections_[s][i].done;
    GetGrid()->Refresh(s, c, i);
  }
  void OnItemDoubleClick(int s, int c, int i) override { doubleClicks.push_back({s, i, c}); }
  void OnItemContextMenu(int s, int c, int i, const QRect&) override { contextMenus.push_back({s, i, c}); }
  void OnSelectionContextMenu(const std::vector<CCellSelection>& selection, const QRect&) override {
    selectionMenus.push_back(selection);
  }
  void OnEndEdit(int s, int c, int i, QString* text, CVELMDataEdit* editor) override {
    endEdits.push_back({s, c, i, *text, editor != nullptr});
    if (s < 0) return;
    auto& entries = sections_[s];
    if (!Has(s, i)) {
      if (text->isEmpty()) return;
      entries.push_back({});
    } else if (c == kTask && text->isEmpty()) {
      entries.erase(entries.begin() + i);
      RefreshAll();
      return;
    }
    (c == kTask ? entries[i].task : entries[i].note) = *text;
    RefreshAll();
  }

  // Printing as a typical list pane does it: one column per print rectangle
  // side by side over the page.
  int PreparePrinting(CPrintContext* ctx) override {
    BeginPrinting(ctx);
    WinRect page;
    ctx->GetPageRect(&page);
    const int widths[] = {page.Width() / 2, page.Width() / 5};
    printRects().clear();
    int x = page.left;
    for (const int width : {widths[0], widths[1], page.Width() - widths[0] - widths[1]}) {
      printRects().push_back(WinRect{x, page.top, x + width, page.bottom});
      x += width;
    }
    Paginate(ctx, -1, false);
    EndPrinting(ctx);
    return CountPages();
  }
  void PrintPage(CPrintContext* ctx) override {
    BeginPrinting(ctx);
    for (int c = 0; c < GetColumnCount(); ++c) {
      PrintColumn(ctx, c, printRects()[c], &GetPageEntry(c, ctx->GetPageInSection()));
    }
    EndPrinting(ctx);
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
  bool Has(int s, int i) const { return s >= 0 && i >= 0 && i < static_cast<int>(sections_[s].size()); }

  std::vector<std::vector<Entry>> sections_;
};

// Mouse input as the user gives it, at the centre of a cell.
inline QPoint CellCentre(CCellGrid& grid, int s, int c, int i) {
  const QRect cell = grid.GetCellRect(s, c, i).ToScreen();
  return cell.center() - QPoint(grid.scrollX(), grid.scrollY());
}

inline void SendMouse(CCellGrid& grid, QEvent::Type type, const QPoint& at,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(grid.viewport(), &event);
}

inline void Click(CCellGrid& grid, int s, int c, int i, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint at = CellCentre(grid, s, c, i);
  SendMouse(grid, QEvent::MouseButtonPress, at, modifiers);
  SendMouse(grid, QEvent::MouseButtonRelease, at, modifiers);
}

}  // namespace velm::test
