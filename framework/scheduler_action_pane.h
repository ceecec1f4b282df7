#pragma once

#include <vector>

#include "framework/planner_pane.h"
#include "platform/dates.h"

class CAction;
class CVELMBlock;
struct Plan;

// The VELM Block Scheduler's list of a block's actions: a tick to commit
// each, its text and its "By When" date. Open actions come first; done ones
// follow, grey and fixed. Actions scheduled in the shown day or week are
// light blue.
class CSchedulerActionPane : public CPlannerPane {
  Q_OBJECT

 public:
  enum Column { kSchedule = 0, kActions = 1, kCmp = 2 };

  CSchedulerActionPane();

  bool Create(const QRect& rect, QWidget* parent);
  // The ticks start as the actions' commitment in the day or week.
  void SetBlock(Plan& plan, CVELMBlock* block, velm::Time date, bool weekly);

  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  bool IsItemEnabled(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  bool GetItemCheck(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  int OnItemDialog(int s, int c, int i, const QRect& cell) override;
  void OnItemToggle(int s, int c, int i) override;

 private:
  CAction* ActionAt(int i) const;

  velm::Time date_ = 0;
  bool weekly_ = false;
  std::vector<CAction*> rows_;
};
