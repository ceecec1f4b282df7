#pragma once

#include "planners/screens/planner_banner.h"
#include "planners/screens/planner_toolbar.h"

class CMasterCategoryButton;
class ScreenContext;

// The More Fulfillment tabs in the top bar, one for each page, the shown
// page's pressed. A tab takes the focus before it goes to its page, so a
// text being typed is handed over first.
class CFulfillmentToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CFulfillmentToolbar(ScreenContext& context, QWidget* parent);
};

// The More Fulfillment banner: the shown page's picture and, over it, the
// master category chooser. It takes the keyboard focus on every address the
// program goes to, whatever the group, so a text being typed is handed over
// before any page changes.
class CFulfillmentBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CFulfillmentBanner(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  CMasterCategoryButton* chooser() const { return chooser_; }

 private:
  CMasterCategoryButton* chooser_;
};
