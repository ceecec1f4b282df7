#pragma once

// How a screen joins the project group (module window CProjectModuleWnd):
// - its row in shell/screen_table.cpp names its maker (constructor taking
//   the ScreenContext and the parent);
// - it answers ScreenView: SetView on every address, SetCurrentProject with
//   the current project's id (it fetches the project from the document's
//   project list on each call), SetScreenFont when it shows text;
// - it prints by giving PrintedSections(), each marked with a section code
//   of projects/project_print_table.h; the module window adds the page
//   title, the shortened project name, the footer, which pages print for
//   the project's length and the week columns of the timeline pages;
// - the Commit > Weeks, Commit > Days and Game Plan screens also derive
//   from ProjectScreen, so that Modify Project makes them read the project
//   again.
class ProjectScreen {
 public:
  virtual ~ProjectScreen() = default;
  virtual void RefreshProject() = 0;
};
