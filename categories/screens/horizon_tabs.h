#pragma once

#include <QFrame>
#include <functional>

class QTabBar;
class CZuviListPane;
class ScreenContext;

// The horizon tabs "30 Day", "90 Day", "6 Month", "1 Year" over the list of
// the category's key result areas and must outcomes.
class CHorizonTabs : public QFrame {
  Q_OBJECT

 public:
  CHorizonTabs(ScreenContext& context, QWidget* parent);

  CZuviListPane& pane() const { return *pane_; }
  QTabBar& tabs() const { return *tabs_; }
  // Shows the tab of horizon 1..4 without telling anyone.
  void ShowTab(int horizon);

  // A tab chosen by the user, as its horizon 1..4.
  std::function<void(int horizon)> onTabChosen;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* tabs_;
  CZuviListPane* pane_;
};
