#pragma once

#include <memory>

#include "framework/module_wnd.h"

class CVELMProject;
class GroupRecord;

// The project group's content window: its eight screens, which show the
// current project, and the group's print kinds, whose pages carry the page
// title of their section and the current project's name. How a screen joins
// the group:
// - its row in shell/screen_table.cpp names its maker (constructor taking
//   the ScreenContext and the parent);
// - it answers ScreenView (SetView on every address, SetScreenFont when it
//   shows text), and its panes over the project derive from CProjectPane,
//   which the group's record tells of every change of the current project
//   (chosen, made, modified, deleted, the plan replaced);
// - it prints by giving PrintedSections(), each marked with a section code
//   of projects/project_print_table.h; the module window adds the page
//   title, the shortened project name, the footer, which pages print for
//   the project's length and the week columns of the timeline pages.
class CProjectModuleWnd : public CModuleWnd {
  Q_OBJECT

 public:
  CProjectModuleWnd(const ModuleSetup& setup, ScreenContext& context, QWidget* parent);

 private:
  void CompletePrinting(const SectionPrinting& whole);
  const CVELMProject* PrintedProject() const;

  ScreenContext& context_;
};

// The project group's record: the project list's current project, read
// again on every address of the group; the project commands and the
// chooser make it current.
std::unique_ptr<GroupRecord> MakeProjectRecord(ScreenContext& context, QWidget& moduleWindow);
