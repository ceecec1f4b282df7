#pragma once

#include "framework/planner_pane.h"
#include "platform/dates.h"

class CWeekPage;
class QLabel;

// The Weekly Commit timeline: each block of the week and its actions with the
// time committed on each day, edited through the Duration dialog, and each
// day's total under the grid.
class CWeeklyCommitGrid : public CPlannerPane {
  Q_OBJECT

 public:
  static constexpr int kGoToDailyCapture = 3004;

  explicit CWeeklyCommitGrid(QWidget* parent = nullptr);

  bool Create(const QRect& rect, QWidget* parent);
  void SetView(int group, int screen, velm::Time date);
  // The labels the day totals are written into: the caption, then Sunday to Saturday.
  void SetTotalLabels(QLabel* caption, const std::vector<QLabel*>& days);
  CWeekPage* week() const { return week_; }
  void OnCommand(int commandId);

  int GetSectionCount() override;
  int GetItemCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
  int OnItemDialog(int s, int c, int i, const QRect& cell) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;
  void OnContentChanged() override;
  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;

 private:
  CWeekPage* week_ = nullptr;
  int menuColumn_ = -1;
  QLabel* caption_ = nullptr;
  std::vector<QLabel*> dayLabels_;
};
