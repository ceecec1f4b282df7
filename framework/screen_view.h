#pragma once

#include <vector>

#include "core/screen_ids.h"
#include "framework/print_sections.h"

class CPrintContext;
class QFont;

// What every window of a screen group answers: the address shown, the screen
// font and, for content windows, their printed pages. A screen tells its
// module window the sections it prints, each marked with a number its print
// kinds name. How a screen is made with it: the screen's widget answers
// SetView by binding its panes to the address (a model over what is shown)
// and PrintedSections with the panes Print Screen prints; the rest it
// leaves to the defaults.
class ScreenView {
 public:
  virtual ~ScreenView() = default;
  virtual void SetView(int group, int screen, velm::Time date) = 0;
  virtual void SetScreenFont(const QFont& /*font*/) {}
  virtual int GetPageCount(CPrintContext& /*context*/) { return 0; }
  virtual void PrintPage(CPrintContext& /*context*/) {}
  virtual std::vector<PrintSection> PrintedSections() { return {}; }
};
