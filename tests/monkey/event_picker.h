#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tests/monkey/dice.h"
#include "tests/monkey/event_log.h"
#include "tests/monkey/widget_actions.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace velm::monkey {

// A menu text as the user reads it: no mnemonic, no key after the tab.
QString MenuText(const QString& text);

// Picks each event of a run from what the program shows: the entries of its
// menu bar and its keyboard commands, the notebook's tabs, the widgets of
// the main window and of its modeless dialogs, and the keyboard.
class EventPicker {
 public:
  // Files dropped on the window come from the folder.
  EventPicker(Dice& dice, EventLog& log, WidgetActions& actions, QMainWindow& window, std::string folder)
      : dice_(dice), log_(log), actions_(actions), window_(window), folder_(std::move(folder)) {}

  void Next();
  // File > Exit; false when the entry is not there.
  bool Exit();
  // A command by its menu text ("Save", "Print Screen...") or key ("Ctrl+S").
  bool Run(const QString& entry);

 private:
  struct Command {
    QAction* action;
    std::vector<QMenu*> menus;
    std::string path;
  };
  std::vector<Command> Commands() const;
  void RunCommand(const Command& command);
  void AnyCommand(bool goMenuOnly);
  void NotebookTab();
  void InModelessDialog();
  void Find();
  void PlanFileMode();
  void ResizeWindow();
  void DropFile();

  Dice& dice_;
  EventLog& log_;
  WidgetActions& actions_;
  QMainWindow& window_;
  std::string folder_;
};

}  // namespace velm::monkey
