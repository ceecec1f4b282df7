#pragma once

#include "planners/block_outcomes_pane.h"
#include "planners/capture_panes.h"

// Weekly Capture's panes over the shown week; they show it afresh on screen 201.

// "Outcomes * Actions * Projects": the week's captured items.
class CWeeklyCapturePane : public CItemListPane {
  Q_OBJECT

 public:
  explicit CWeeklyCapturePane(QWidget* parent = nullptr);
};

// "Communications", printed in the right half of the page.
class CWeeklyCommunicationsPane : public CItemListPane {
  Q_OBJECT

 public:
  explicit CWeeklyCommunicationsPane(QWidget* parent = nullptr);
  int PreparePrinting(CPrintContext* ctx) override;
};

// After OK in the scheduler the whole Capture screen of the week is shown afresh.
class CWeeklyOutlinePane : public COutlinePane {
  Q_OBJECT

 public:
  explicit CWeeklyOutlinePane(QWidget* parent = nullptr);

 protected:
  void AfterScheduling() override;
};

// The week's open blocks; the Capture screen and the Roles Capture with
// Actions screen each have one.
class CWeeklyBlockOutcomesPane : public CBlockOutcomesPane {
  Q_OBJECT

 public:
  explicit CWeeklyBlockOutcomesPane(QWidget* parent = nullptr);
};

// The left half of the printed page.
class CWeeklyCapturePrintPane : public CCapturePrintPane {
  Q_OBJECT

 public:
  explicit CWeeklyCapturePrintPane(QWidget* parent = nullptr);
  int PreparePrinting(CPrintContext* ctx) override;
};
