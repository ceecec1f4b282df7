#pragma once

#include "planners/screens/planner_banner.h"
#include "planners/screens/day_choosers_toolbar.h"

// The journal's bar: the Entry and TOC page buttons, and on the entry page
// the month, day and year choosers. A page button takes the focus before it
// goes, so the entry being typed is handed over first.
class CJournalHeaderBar : public CDayChoosersToolbar {
  Q_OBJECT

 public:
  CJournalHeaderBar(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
};

// The journal's banner: one picture for both pages.
class CJournalBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  explicit CJournalBanner(QWidget* parent);
};
