#pragma once

#include "planners/capture_panes.h"

// The two panes under and behind the roles grid of the Roles Capture with
// Actions screen.

// The week's captured items; its pop-up also adds actions to role outcomes
// that stand for no block, and the screen shows the result whole.
class CWeeklyRolesCapturePane : public CItemListPane {
  Q_OBJECT

 public:
  explicit CWeeklyRolesCapturePane(QWidget* parent = nullptr);

 protected:
  int TrackRowMenu(const PageItemList& list, velm::MenuPoint at, velm::PalmCaptureSource& palm) override;
  void AfterRowCommand() override;
};

// Never shown: the screen's printed form, a row per outcome of the week.
class CWeeklyRolesPrintGrid : public CPlannerPagePane {
  Q_OBJECT

 public:
  explicit CWeeklyRolesPrintGrid(QWidget* parent = nullptr);

  bool Create(const QRect& rect, QWidget* parent);

  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  int PreparePrinting(CPrintContext* ctx) override;
};
