/*
 * Ties the shared celebrate screen to the week and supplies its accomplishments command.
 */
#pragma once

#include "planners/screens/celebrate_screen.h"

// Screen 206, Celebrate: the week's accomplishments.
class CWeeklyCelebrateScreen : public CCelebrateScreen {
  Q_OBJECT

 public:
  CWeeklyCelebrateScreen(ScreenContext& context, QWidget* parent);

  void OnAccomplishments() override;
};
