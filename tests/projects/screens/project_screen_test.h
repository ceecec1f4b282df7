#pragma once

#include <string>

#include "core/command_ids.h"
#include "framework/picture_button.h"
#include "projects/screens/project_banner.h"
#include "projects/screens/project_module_wnd.h"
#include "projects/screens/project_toolbar.h"
#include "shell/planner_notebook.h"
#include "shell/workspace_wnd.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {

// The main window with the project group's bar, banner, chooser and module
// window at hand, and projects made as the New Project dialog makes them.
class ProjectScreenTest : public ScreenTest {
 protected:
  CProjectToolbar& bar() { return Find<CProjectToolbar>("bar4"); }
  CProjectBanner& banner() { return Find<CProjectBanner>("banner4"); }
  CProjectChooserButton& chooser() { return Find<CProjectChooserButton>("projectChooser"); }
  // Made now if the group has not been shown yet.
  CProjectModuleWnd& module() {
    return dynamic_cast<CProjectModuleWnd&>(*view_.workspace()->notebook()->moduleWindow(group::kProject));
  }
  CProjectList& projects() { return doc_.GetProjectList(); }

  CVELMProject& AddProject(const std::string& name, int weeks = 4) {
    return NewSampleProject(projects(), name, weeks);
  }

  // The chooser's menu as it drops now, with an entry chosen (none: dismissed).
  std::vector<std::string> DropChooser(const std::string& choice = {}) {
    if (!choice.empty()) menus_.Choose(choice);
    chooser().DropMenu();
    QApplication::processEvents();
    return MenuLines(menus_.last().items);
  }

  const Time today_ = MakeLocalTime(1999, 6, 15);
};

}  // namespace velm::test
