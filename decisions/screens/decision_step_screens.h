#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "framework/model_pane.h"
#include "framework/screen_view.h"

class CDecision;
class CVELMDoc;

// A step screen of the decision maker shows the current decision.
class DecisionStep : public ScreenView {
 public:
  virtual void SetDecision(CDecision* decision) = 0;
};

// A grid of a decision step over the current decision; it shows nothing
// while there is none. The cells of a row take the height of the tallest of
// the texts that `heightFrom` names for their column.
class CDecisionStepPane : public CModelPane {
  Q_OBJECT

 public:
  using ModelMaker = std::function<std::unique_ptr<velm::GridModel>(CVELMDoc&, CDecision&)>;
  template <class Model>
  static ModelMaker Maker() {
    return [](CVELMDoc& doc, CDecision& decision) { return std::make_unique<Model>(doc, decision); };
  }

  CDecisionStepPane(ScreenContext& context, std::vector<velm::GridColumn> columns,
                    std::vector<std::vector<int>> heightFrom, ModelMaker make, bool sectionBars, QWidget* parent);

  void SetView(int group, int screen, velm::Time date);
  void SetDecision(CDecision* decision);
  int GetItemHeight(int s, int c, int i) override;
  bool HasSectionBars() override { return sectionBars_; }
  void OnPlanReplaced() override;

 private:
  void Rebind();

  std::vector<std::vector<int>> heightFrom_;
  ModelMaker make_;
  bool sectionBars_;
  CDecision* decision_ = nullptr;
};

// The screens of steps 1 to 3: their panes, and the sections they print
// under the page title and the decision's name.
class CDecisionStepScreen : public QWidget, public DecisionStep {
  Q_OBJECT

 public:
  // Between a pane and the screen's edge or the next pane.
  static constexpr int kPaneGap = 3;

  void SetView(int group, int screen, velm::Time date) override;
  void SetDecision(CDecision* decision) override;
  CDecision* decision() const { return decision_; }

 protected:
  CDecisionStepScreen(QWidget* parent) : QWidget(parent) {}
  CDecisionStepPane* AddPane(CDecisionStepPane* pane, const char* name);
  PrintSection Section(int marker, CDecisionStepPane* pane, const char* title);

 private:
  std::vector<CDecisionStepPane*> panes_;
  CDecision* decision_ = nullptr;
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
