#pragma once

#include <vector>

#include "framework/module_wnd.h"

class QWidget;
class ScreenContext;

// A screen group as the shell builds it: its banner, its bar in the top bar,
// its module window with the group's screens of the screen table, what Print
// Section prints in it, and the hook that keeps the record its screens show.
struct GroupEntry {
  using WindowMaker = QWidget* (*)(ScreenContext& context, QWidget* parent);
  using ModuleMaker = CModuleWnd* (*)(const ModuleSetup& setup, ScreenContext& context, QWidget* parent);

  int group = 0;
  WindowMaker banner = nullptr;
  // None: the group has no bar in the top bar.
  WindowMaker bar = nullptr;
  // None: a plain module window.
  ModuleMaker module = nullptr;
  // Kind 0: Print Section prints nothing.
  SectionPrinting section{};
  // None: the group's screens show no chosen record.
  ModuleSetup::RecordMaker record = nullptr;
};

// Every group but home, in the order its windows are told an address.
const std::vector<GroupEntry>& GroupTable();
// nullptr for home or a group the table does not know.
const GroupEntry* FindGroup(int group);

// What Print Section prints in a group (kind 0: nothing).
SectionPrinting SectionPrintingOf(int group);

// The group's windows, made from its row.
QWidget* CreateBanner(int group, ScreenContext& context, QWidget* parent);
QWidget* CreateBar(int group, ScreenContext& context, QWidget* parent);
CModuleWnd* CreateModuleWindow(int group, ScreenContext& context, QWidget* parent);

// The maker of a banner or bar whose constructor takes the context (or not) and the parent.
template <class Window>
QWidget* MakeWindow(ScreenContext& context, QWidget* parent) {
  if constexpr (std::is_constructible_v<Window, ScreenContext&, QWidget*>) {
    return new Window(context, parent);
  } else {
    return new Window(parent);
  }
}
