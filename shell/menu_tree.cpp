#include "shell/menu_tree.h"

namespace {

MenuEntry Item(std::string text, int id, bool checked = false) {
  return {MenuEntry::Kind::Command, std::move(text), id, checked, {}};
}

MenuEntry Separator() { return {MenuEntry::Kind::Separator, {}, 0, false, {}}; }

MenuEntry Popup(std::string text, std::vector<MenuEntry> children) {
  return {MenuEntry::Kind::Popup, std::move(text), 0, false, std::move(children)};
}

std::vector<MenuEntry> BuildMainMenu() {
  return {
      Popup("&File",
            {Item("&New...\tCtrl+N", 57600), Item("&Open...\tCtrl+O", 57601), Separator(),
             Popup("&Import", {Item("&Project...", 2020), Item("&Area of Management...", 3066),
                               Item("A to &Z...", 3068), Item("&VELM Block...", 4301)}),
             Popup("&Export", {Item("&Project...", 2019), Item("Project &w/o Game Plan...", 4375),
                               Item("&Area of Management...", 3065), Item("A to &Z...", 3067),
                               Item("&Microsoft Project File...", 2008), Separator(),
                               Item("&Wendrel(kvx) Backup...", 4310), Item("W&endrel(kvx) Private...", 4311)}),
             Separator(), Item("&Save", 4312), Separator(), Item("Print VELM &Jr.", 2026, true),
             Popup("&Print", {Item("&Print Screen...\tCtrl+P", 2022), Item("Print &Section...", 2023)}),
             Item("Print Set&up...", 57606), Separator(), Item("E&xit", 57665)}),
      Popup("&Edit", {Item("&Undo\tCtrl+Z", 57643), Separator(), Item("Cu&t\tCtrl+X", 57635),
                      Item("&Copy\tCtrl+C", 57634), Item("&Paste\tCtrl+V", 57637), Item("&Delete\tDel", 2009),
                      Item("Select &All\tCtrl+A", 2010), Separator(), Item("&Find...\tCtrl+F", 57636), Separator(),
                      Item("&Text Settings...", 4305), Separator(), Item("&Large Fonts ", 4380)}),
      Popup("&Special", {Item("Play &Sounds", 2017, true)}),
      Popup("&Go",
            {Popup("&Daily", {Item("&Capture", 3686), Item("C&reate", 3687), Item("&Schedule", 3688)}),
             Popup("&Weekly",
                   {Item("&Capture", 3689),
                    Popup("Ro&les ", {Item("&Roles Capture w/Actions", 3691), Item("Roles &Capture", 3708)}),
                    Item("Cr&eate", 3690), Item("C&ommit", 3692), Item("&Schedule", 3693), Item("C&elebrate", 3694)}),
             Item("&Monthly", 3681), Separator(), Item("D&riving Force", 4303), Item("More &Fulfillment", 4304),
             Separator(),
             Popup("&Project", {Item("&Must Outcome", 3695), Item("&Capture", 3696), Item("C&reate", 3697),
                                Popup("C&ommit", {Item("&Days", 4309), Item("&Weeks", 3698), Separator(),
                                                  Item("&Game Plan", 4360)}),
                                Item("&Schedule", 3699), Item("C&elebrate", 3700)}),
             Popup("&ZUVI", {Item("&Personal", 3701), Item("P&rofessional", 3702), Item("&Company", 3703)}),
             Separator(), Popup("&Journal", {Item("&Entry", 3704), Item("&Contents", 3705)}),
             Popup("C&ommunication", {Item("&A to Z", 3706), Item("&Communication Log", 3707)}), Separator(),
             Popup("&Enterprise Velm Screen", {Item("&Master Commit Screen", 3710), Item("&Key Results Tracking", 3711),
                                               Item("&Leverage Master", 3713),
                                               Item("Key &Result Monthly Overview", 3712)}),
             Separator(), Item("Decision Ma&ker", 3714), Item("Windows of O&pportunity", 3715)}),
      Popup("&Help", {Item("&About Velm Wendrel...", 57664), Item("&Help...", 57666),
                      Item("&Weekly Planning Process...", 2024), Item("Decision Making &Model...", 2018)}),
  };
}

}  // namespace

const std::vector<MenuEntry>& MainMenu() {
  static const std::vector<MenuEntry> menu = BuildMainMenu();
  return menu;
}

const std::vector<Accelerator>& MainAccelerators() {
  static const std::vector<Accelerator> accelerators{
      {2010, {"Ctrl+A"}},
      {57634, {"Ctrl+C", "Ctrl+Ins"}},
      {57636, {"Ctrl+F"}},
      {57600, {"Ctrl+N"}},
      {57601, {"Ctrl+O"}},
      {2022, {"Ctrl+P"}},
      {57603, {"Ctrl+S"}},
      {57637, {"Ctrl+V", "Shift+Ins"}},
      {57635, {"Ctrl+X", "Shift+Del"}},
      {57643, {"Ctrl+Z", "Alt+Backspace"}},
      {2009, {"Del"}},
  };
  return accelerators;
}
