/*
 * Declares the weekly form of CCelebrateScreen, which overrides how the sound is played and how
 * accomplishments are opened.
 */
#pragma once

#include "planners/celebrate_screen.h"

// Screen 206, Celebrate: the week's accomplishments.
class CWeeklyCelebrateScreen : public CCelebrateScreen {
  Q_OBJECT

 public:
  explicit CWeeklyCelebrateScreen(QWidget* parent);

  void OnAccomplishments() override;

 protected:
  void PlayCelebrateSound() override;
};
