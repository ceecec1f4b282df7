#pragma once

#include <QWidget>
#include <memory>

#include "decisions/decision.h"
#include "framework/screen_view.h"
#include "planners/screens/record_pane.h"

// The decision maker's panes show the decision its chooser chose.
template <>
struct PaneRecord<CDecision> {
  static constexpr int kGroup = group::kDecisionMaker;
};

// A grid of a decision step over the current decision; it shows nothing
// while there is none.
class CDecisionStepPane : public CRecordPane<CDecision> {
  Q_OBJECT

 public:
  // A model of the step over the plan's document and the decision.
  template <class Model>
  static MakeModel Maker() {
    return [](Plan&, CDecision& decision, CRecordPane& pane) {
      return std::make_unique<Model>(pane.Document(), decision);
    };
  }

  CDecisionStepPane(ScreenContext& context, std::vector<velm::GridColumn> columns, int screen, MakeModel make,
                    bool sectionBars, QWidget* parent);

  bool HasSectionBars() override { return sectionBars_; }

 private:
  bool sectionBars_;
};

// The screens of the steps: their panes, and the sections they print under
// the page title and the decision's name.
class CDecisionStepScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  // Between a pane and the screen's edge or the next pane.
  static constexpr int kPaneGap = 3;

  void SetView(int group, int screen, velm::Time date) override;

 protected:
  CDecisionStepScreen(QWidget* parent) : QWidget(parent) {}
  CDecisionStepPane* AddPane(CDecisionStepPane* pane, const char* name);
  static PrintSection Section(int marker, CDecisionStepPane* pane, const char* title);

 private:
  std::vector<CDecisionStepPane*> panes_;
};

// 1001: the outcomes above the problem solver.
class CDecisionOutcomesScreen : public CDecisionStepScreen {
  Q_OBJECT

 public:
  CDecisionOutcomesScreen(ScreenContext& context, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CDecisionStepPane* outcomes_;
  CDecisionStepPane* solver_;
};

// 1002: the options beside the outcome priorities.
class CDecisionOptionsScreen : public CDecisionStepScreen {
  Q_OBJECT

 public:
  CDecisionOptionsScreen(ScreenContext& context, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CDecisionStepPane* options_;
  CDecisionStepPane* ranks_;
};

// 1003: each option with its upsides, downsides and summary.
class CConsequencesScreen : public CDecisionStepScreen {
  Q_OBJECT

 public:
  CConsequencesScreen(ScreenContext& context, QWidget* parent);
  std::vector<PrintSection> PrintedSections() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CDecisionStepPane* consequences_;
};
