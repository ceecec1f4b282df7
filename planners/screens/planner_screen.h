#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "framework/chooser_dates.h"
#include "framework/screen_view.h"

class CDateNavigator;
class CPlannerPane;
class CModelPane;
class ScreenContext;

// A dated planner screen: the date navigator across its top in day, week or
// month mode, the screen's panes below it on the button face. How a screen
// is made with it: add the panes, lay them out from ContentTop(), and give
// the sections the screen prints, headed by their titles and DateTitle();
// the panes are told every address and take the screen font.
class CPlannerScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  CDateNavigator* navigator() const { return navigator_; }

 protected:
  CPlannerScreen(ScreenContext& context, chooser::NavigatorMode mode, QWidget* parent);
  ScreenContext& context() const { return context_; }
  // A pane of the screen, made on it; panes are told the address in the
  // order they were added.
  template <class Pane>
  Pane* AddPane(Pane* pane) {
    pane->Create(QRect(), this);
    AddPaneToTell(pane);
    return pane;
  }
  // Where the panes begin, 3 pixels under the navigator.
  int ContentTop() const;
  // The last address's date as page headers print it: the day, its week or its month.
  QString DateTitle() const;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void AddPaneToTell(CModelPane* pane);
  // The planner's panes not over a view model take the font alone.
  void AddPaneToTell(CPlannerPane* pane);

  ScreenContext& context_;
  chooser::NavigatorMode mode_;
  CDateNavigator* navigator_;
  std::vector<CModelPane*> modelPanes_;
  std::vector<CPlannerPane*> panes_;
  velm::Time date_ = 0;
};
