/*
 * Adapts the common celebrate screen to projects by remembering which project is current.
 */
#pragma once

#include "framework/group_record.h"
#include "planners/screens/celebrate_screen.h"
#include "projects/project.h"

// Screen 406, Celebrate: the current project's accomplishments.
class CProjectCelebrateScreen : public CCelebrateScreen, public RecordView<CVELMProject> {
  Q_OBJECT

 public:
  CProjectCelebrateScreen(ScreenContext& context, QWidget* parent);

  // Only the id is kept, so the screen does not depend on how long the project object lives.
  void ShowRecord(CVELMProject* project, RecordChange) override { currentProject_ = project ? project->id : -1; }
  void OnAccomplishments() override;

 private:
  int currentProject_ = -1;
};
