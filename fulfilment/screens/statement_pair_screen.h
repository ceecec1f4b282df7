#pragma once

#include <QWidget>

#include "framework/screen_view.h"
#include "fulfilment/screens/driving_force_pane.h"

// A screen of two Driving Force statements, one above the other. Entering
// it leaves the focus in the lower one.
class CStatementPairScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;

  CDrivingForcePane* upperPane() const { return upper_; }
  CDrivingForcePane* lowerPane() const { return lower_; }

 protected:
  CStatementPairScreen(ScreenContext& context, int screen, const StatementPaneEntry& upper,
                       const StatementPaneEntry& lower, QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;

 private:
  StatementPaneEntry upperEntry_;
  StatementPaneEntry lowerEntry_;
  CDrivingForcePane* upper_;
  CDrivingForcePane* lower_;
};

// 1202: "My Identity" over "My Code of Conduct".
class CIdentityConductScreen : public CStatementPairScreen {
  Q_OBJECT

 public:
  CIdentityConductScreen(ScreenContext& context, QWidget* parent);
};

// 1203: "My Vision" over "My Purpose".
class CVisionPurposeScreen : public CStatementPairScreen {
  Q_OBJECT

 public:
  CVisionPurposeScreen(ScreenContext& context, QWidget* parent);
};
