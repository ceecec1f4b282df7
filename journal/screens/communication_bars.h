#pragma once

#include "planners/screens/planner_banner.h"
#include "planners/screens/planner_toolbar.h"

class QComboBox;
class ScreenContext;

// The communication plan's bar: the A..Z and Log page buttons.
class CCommunicationHeaderBar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CCommunicationHeaderBar(ScreenContext& context, QWidget* parent);
};

// The communication plan's banner: one picture for both screens and, on the
// log, the box of contacts ("Last, First") in which the current one is
// chosen.
class CCommunicationBanner : public CPlannerBanner {
  Q_OBJECT

 public:
  CCommunicationBanner(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  QComboBox* contactBox() const { return contacts_; }

 private:
  void FillContacts();
  void OnContactChosen(int index);

  ScreenContext& context_;
  QComboBox* contacts_;
};
