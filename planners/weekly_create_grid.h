#pragma once

#include "planners/create_grid.h"

class CWeekPage;

// The weekly Master Plan grid over the shown week: the daily grid's columns
// and one more, "Cmp", the By When day. Each block made here gets a role
// outcome of the week that follows its edits.
class CWeeklyCreateGrid : public CCreateGrid {
  Q_OBJECT

 public:
  explicit CWeeklyCreateGrid(QWidget* parent = nullptr);

  void SetView(int group, int screen, velm::Time date) override;
  int PreparePrinting(CPrintContext* ctx) override;
  // A block's outcome cell.
  void FindItem(int* s, int* c, int* i, const void* object) override;

 protected:
  std::unique_ptr<MasterPlan> Model() const override;
  bool OnGridCommand(MasterPlan& model, int commandId, int s, int i) override;
  std::string MemoText(const MasterPlan& model) const override;
  bool ShadedTotalsStrip() const override { return true; }

 private:
  // Scrolls to the blocks the Roles screens asked to see here.
  void RevealFlaggedBlocks();

  CWeekPage* week_ = nullptr;
};
