#pragma once

#include "framework/drop_down_button.h"

class ScreenContext;

// The project chooser at the right of the project bar: it shows the current
// project's name and drops the menu that switches projects and creates,
// modifies or deletes one. Entering the project group sends the current
// project to the screens again, so each shows it on entry.
class CProjectChooserButton : public CDropDownButton {
  Q_OBJECT

 public:
  CProjectChooserButton(ScreenContext& context, QWidget* parent);

  velm::PopupMenu BuildMenu() override;
  void SetView(int group, int screen, velm::Time date) override;
  void OnCommand(int commandId) override;
  void SetCurrentProject(int projectId);
  void UpdateCaption();

 private:
  ScreenContext& context_;
};
