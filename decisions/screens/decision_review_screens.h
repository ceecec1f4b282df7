#pragma once

#include <map>

#include "decisions/screens/affected_outcomes_dlg.h"
#include "decisions/screens/decision_step_screens.h"

namespace velm::decision_steps {
class AosStepModel;
}

// A grid whose downside rows each stand beside that downside's AOS rows,
// as tall as those rows together, so that both columns keep level.
class CAosStepPane : public CDecisionStepPane {
  Q_OBJECT

 public:
  struct Layout {
    std::vector<int> downsideColumns;
    std::vector<int> aosColumns;
    int downsideText = 0;
    int aosText = 0;
    // Columns whose every row is this many lines high, no more, no less.
    std::map<int, int> exactLines;
  };

  CAosStepPane(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen, MakeModel make, Layout layout,
               QWidget* parent);
  int GetItemHeight(int s, int c, int i) override;

 private:
  // The heights of the section's AOS rows. Where the AOS rows may grow, the
  // last of a downside's grows until they are as tall as the downside's text.
  std::vector<int> AosHeights(const velm::decision_steps::AosStepModel& model, int s);
  int Gap() const { return IsPrinting() ? -10 : 1; }

  Layout layout_;
};

// 1004: each option's upsides and downsides scored and their outcomes
// marked; options are eliminated and reinstated here.
class CEvaluateScreen : public CDecisionStepScreen {
  Q_OBJECT

 public:
  CEvaluateScreen(ScreenContext& context, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  AffectedOutcomesDialogs affected_;
  CDecisionStepPane* evaluate_;
};

// 1005: up to three AOS beside each downside of the remaining options.
class CMitigateScreen : public CDecisionStepScreen {
  Q_OBJECT

 public:
  CMitigateScreen(ScreenContext& context, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CDecisionStepPane* mitigate_;
};

// 1006: the remaining options reviewed above the option chosen.
class CResolveScreen : public CDecisionStepScreen {
  Q_OBJECT

 public:
  CResolveScreen(ScreenContext& context, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CDecisionStepPane* resolve_;
  CDecisionStepPane* result_;
};
