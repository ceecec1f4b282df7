#pragma once

#include <vector>

#include "planners/planner_page_pane.h"

// "Velm Block Outcomes": one grey line per block of the page's index not yet
// accomplished, by its outcome or its nick name as the whole program shows
// them; its pop-up switches between the two.
class CBlockOutcomesPane : public CPlannerPagePane {
  Q_OBJECT

 public:
  bool Create(const QRect& rect, QWidget* parent);
  // The index is built afresh first: blocks may have been made, scheduled or closed.
  void Renew() override;
  void OnCommand(int commandId);

  int GetItemCount(int s, int c) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int, int, int) override { return kPaletteGrey; }
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;

 protected:
  CBlockOutcomesPane(PageKind kind, std::vector<int> shownOn, QWidget* parent);
};
