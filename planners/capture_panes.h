#pragma once

#include <optional>
#include <vector>

#include "planners/capture_lists.h"
#include "planners/planner_page_pane.h"

// A list of a capture screen edited in place: the page's captured items or
// its communication list (follow-ups first, read-only here). Its pop-up
// turns the selected rows into outcomes or actions, moves captures on, and
// imports Palm memos as new entries.
class CItemListPane : public CPlannerPagePane {
  Q_OBJECT

 public:
  bool Create(const QRect& rect, QWidget* parent);
  // A command of the pop-up, for the rows it was opened on.
  void OnCommand(int commandId);

  int GetItemCount(int s, int c) override;
  int GetRecordCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  bool IsItemEnabled(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  bool AddRecord(int s, int c, const QString& text) override;
  bool RemoveRecord(int s, int c, int i) override;
  bool ChangeRecord(int s, int c, int i, const QString& text) override;
  void OnSelectionContextMenu(const std::vector<CCellSelection>& selection, const QRect& cell) override;

 protected:
  CItemListPane(PageKind kind, PageItemList::Kind list, const char* title, std::vector<int> shownOn, QWidget* parent);
  // The capture list reads the Palm setting again each time it is shown.
  void BeforeShown() override;
  // The pop-up on the selected rows; the chosen command, 0 for none.
  virtual int TrackRowMenu(const PageItemList& list, velm::MenuPoint at, velm::PalmCaptureSource& palm);
  // After a command of the pop-up changed the page.
  virtual void AfterRowCommand();

 private:
  std::optional<PageItemList> List() const;
  void ImportPalmMemos(int commandId);

  PageItemList::Kind list_;
  const char* title_;
  std::vector<int> menuRows_;
};

// The blocks scheduled onto the page with open work there, each with those
// actions; nothing is edited. A double click, or "Velm Block Scheduler...",
// opens the Velm Block Scheduler on the block.
class COutlinePane : public CPlannerPagePane {
  Q_OBJECT

 public:
  static constexpr int kSchedulerCommand = 3003;

  bool Create(const QRect& rect, QWidget* parent);
  void OnCommand(int commandId);

  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  bool IsItemEnabled(int, int, int) override { return false; }
  ColorRef GetItemBkColor(int s, int c, int i) override;
  void OnItemDoubleClick(int s, int c, int i) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;

 protected:
  COutlinePane(PageKind kind, const char* title, int selectionMode, std::vector<int> shownOn, QWidget* parent);
  // After OK in the scheduler: this pane and the open blocks shown afresh.
  virtual void AfterScheduling();

 private:
  std::optional<ScheduledOutline> Outline() const;

  const char* title_;
  int selectionMode_;
  int menuSection_ = -1;
};

// Never shown: the printed left half of a capture page, the captured items
// and then each scheduled block with its open actions.
class CCapturePrintPane : public CPlannerPagePane {
  Q_OBJECT

 public:
  bool Create(const QRect& rect, QWidget* parent);

  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;

 protected:
  CCapturePrintPane(PageKind kind, const char* title, QWidget* parent);

 private:
  const char* title_;
};
