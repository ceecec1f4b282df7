#pragma once

#include <QWidget>

#include "framework/model_pane.h"
#include "framework/screen_view.h"
#include "fulfilment/screens/driving_force_pane.h"

// The numbered Top 12 Goals; both cells of a row are as high as its goal.
class CTopGoalsPane : public CModelPane {
  Q_OBJECT

 public:
  CTopGoalsPane(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
};

// 1204: the goals above "Why will I achieve these goals?".
class CTopGoalsScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  CTopGoalsScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;

  CTopGoalsPane* goalsPane() const { return goals_; }
  CDrivingForcePane* whyPane() const { return why_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CTopGoalsPane* goals_;
  CDrivingForcePane* why_;
};
