#pragma once

#include <QDialog>

#include "decisions/evaluate_step.h"
#include "framework/model_pane.h"

class ScreenContext;

// The check grid of dialog 264 over the decision's outcomes.
class CAffectedOutcomesPane : public CModelPane {
  Q_OBJECT

 public:
  CAffectedOutcomesPane(ScreenContext& context, CDecision& decision, const velm::AffectedFlags& stored,
                        QWidget* parent);
  const velm::AffectedFlags& flags() const;

 private:
  AffectedOutcomes* outcomes_;
};

// Dialog 264, "Affected Outcomes": the outcomes an upside or downside
// touches, checked as stored.
class CAffectedOutcomesDlg : public QDialog {
  Q_OBJECT

 public:
  CAffectedOutcomesDlg(ScreenContext& context, CDecision& decision, const velm::AffectedFlags& stored,
                       QWidget* parent = nullptr);
  // The checks as they stand.
  const velm::AffectedFlags& flags() const { return pane_->flags(); }
  CAffectedOutcomesPane* pane() const { return pane_; }

 private:
  CAffectedOutcomesPane* pane_;
};

// What the Evaluate step opens: the dialog a test installed, else the Qt one.
class AffectedOutcomesDialogs : public velm::AffectedOutcomesDialog {
 public:
  explicit AffectedOutcomesDialogs(ScreenContext& context) : context_(context) {}
  std::optional<velm::AffectedFlags> ChooseAffected(CDecision& decision, const velm::AffectedFlags& stored) override;

 private:
  ScreenContext& context_;
};
