#pragma once

#include "framework/record_chooser_button.h"
#include "planners/screens/planner_toolbar.h"
#include "projects/project.h"

class ScreenContext;

// The project chooser at the right of the project bar: it names the current
// project and drops the menu that switches projects and creates, modifies
// or deletes one.
using CProjectChooserButton = CRecordChooserButton<CVELMProject>;

// The project bar: six steps to screens 401 to 406 and, at its right end,
// the project chooser.
class CProjectToolbar : public CPlannerToolbar {
  Q_OBJECT

 public:
  CProjectToolbar(ScreenContext& context, QWidget* parent);

  CProjectChooserButton* chooser() const { return chooser_; }
  void SetView(int group, int screen, velm::Time date) override;

 private:
  CProjectChooserButton* chooser_;
};
