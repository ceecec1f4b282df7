#pragma once

#include "framework/planner_pane.h"
#include "platform/dates.h"

class CAction;
struct CMonthRecord;

// One of the shown month's two lists, edited in place: text typed into the
// empty last row adds an entry, clearing an entry's text removes it from the
// month (its action stays in the plan). It prints in the right quarter of
// the page, on as many pages as it needs.
class CMonthListPane : public CPlannerPane {
  Q_OBJECT

 public:
  bool Create(const QRect& rect, QWidget* parent);
  // Ends an open edit whatever the group; the month is the document's, so
  // it is fetched again for every address of the monthly group.
  void SetView(int group, int screen, velm::Time date);
  CMonthRecord* month() const { return month_; }

  // Nothing without a month, else the entries and the empty last row.
  int GetItemCount(int s, int c) override;
  int GetRecordCount(int s, int c) override;
  int GetItemHeight(int s, int c, int i) override;
  std::optional<QString> GetItemText(int s, int c, int i, bool forEdit) override;
  bool AddRecord(int s, int c, const QString& text) override;
  bool RemoveRecord(int s, int c, int i) override;
  bool ChangeRecord(int s, int c, int i, const QString& text) override;
  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;

 protected:
  enum class List { Outcomes, Achievements };
  CMonthListPane(List list, QWidget* parent);
  CAction* Entry(int i) const;

 private:
  List list_;
  CMonthRecord* month_ = nullptr;
};

// "Monthly Outcomes": pale yellow rows; an outcome marked done is grey and
// can no longer be edited. It prints in the upper half.
class CMonthOutcomesPane : public CMonthListPane {
  Q_OBJECT

 public:
  explicit CMonthOutcomesPane(QWidget* parent = nullptr);

  bool IsItemEnabled(int s, int c, int i) override;
  ColorRef GetItemBkColor(int s, int c, int i) override;
};

// "Achievements", printed in the lower half.
class CMonthAchievementsPane : public CMonthListPane {
  Q_OBJECT

 public:
  explicit CMonthAchievementsPane(QWidget* parent = nullptr);
};
