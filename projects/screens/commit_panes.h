#pragma once

#include "projects/commit_timeline.h"
#include "projects/screens/project_pane.h"

// One of the four panes of a commit screen (404 by weeks, 407 by days):
// the corner over the outcome list, the header over the grid, the outcome
// list and the grid. The header's and the grid's columns follow the
// project's weeks; the list's and the grid's rows stand level, and the grid
// scrolls the list and the header with it.
class CCommitPane : public CProjectPane {
  Q_OBJECT

 public:
  enum class Role { Corner, Header, Outcomes, Grid };

  CCommitPane(ScreenContext& context, velm::CommitScale scale, Role role, QWidget* parent);
  // The panes beside this one, once all exist.
  void Couple(CCommitPane* header, CCommitPane* outcomes, CCommitPane* grid);

  int GetColumnCount() override;
  int GetColumnWidth(int c) override;
  velm::CellKind GetItemType(int s, int c, int i) override;
  velm::CellClick GetItemAction(int s, int c, int i) override;
  int GetItemHeight(int s, int c, int i) override;
  void OnHorzScrolled(int x) override;
  void OnVertScrolled(int y) override;
  void FindItem(int* s, int* c, int* i, const void* object) override;
  void Renew() override;

 protected:
  void BeforeShown() override;

 private:
  // The height the pane's own tall column asks of a row: the outcome text
  // in the list, the resources in the grid.
  int TallCellHeight(int s, int i);
  void RebuildColumns();
  void RevealFlaggedBlocks();
  int Units() const;

  velm::CommitScale scale_;
  Role role_;
  CCommitPane* header_ = nullptr;
  CCommitPane* outcomes_ = nullptr;
  CCommitPane* grid_ = nullptr;
};
