#pragma once

#include <QWidget>

#include "categories/area_of_management_list.h"
#include "framework/screen_view.h"

class ScreenContext;

// What the two ZUVI screens share: the address last given and the area of
// the kind shown, which the banner's area chooser has made current in the
// area list by the time a screen hears of the address. The screens keep the
// area's id, so an area deleted meanwhile is simply not found.
class CZuviScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date) override;

  int shownGroup() const { return group_; }
  int shownScreen() const { return screen_; }
  velm::Time shownDate() const { return date_; }

 protected:
  CZuviScreen(ScreenContext& context, QWidget* parent);
  ScreenContext& context() const { return context_; }
  CAreaOfManagementList& areas() const;
  // The chooser's area for a screen of the group, shown by this screen.
  virtual void ShowCurrentArea(int screen) = 0;

 private:
  ScreenContext& context_;
  int group_ = 0;
  int screen_ = 0;
  velm::Time date_ = 0;
};
