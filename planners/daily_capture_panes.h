#pragma once

#include "planners/block_outcomes_pane.h"
#include "planners/capture_panes.h"

// Daily Capture's panes over the shown day; they show it afresh on screen 101.

// "Outcomes  *  Actions  *  Projects": the day's captured items.
class CDailyCapturePane : public CItemListPane {
  Q_OBJECT

 public:
  explicit CDailyCapturePane(QWidget* parent = nullptr);
};

// "Communications / Followups", printed in the right half of the page.
class CDailyCommunicationsPane : public CItemListPane {
  Q_OBJECT

 public:
  explicit CDailyCommunicationsPane(QWidget* parent = nullptr);
  int PreparePrinting(CPrintContext* ctx) override;
};

class CDailyOutlinePane : public COutlinePane {
  Q_OBJECT

 public:
  explicit CDailyOutlinePane(QWidget* parent = nullptr);
};

class CDailyBlockOutcomesPane : public CBlockOutcomesPane {
  Q_OBJECT

 public:
  explicit CDailyBlockOutcomesPane(QWidget* parent = nullptr);
};

// The left half of the printed page.
class CDailyCapturePrintPane : public CCapturePrintPane {
  Q_OBJECT

 public:
  explicit CDailyCapturePrintPane(QWidget* parent = nullptr);
  int PreparePrinting(CPrintContext* ctx) override;
};
