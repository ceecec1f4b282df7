/*
 * Turns one roll of the dice into one user event on the running program. Commands are gathered
 * afresh from the menu bar and the window's actions whenever one is needed, so the choice follows
 * what the program shows at that moment. Menu commands go through RunCommand; clicks, typing and
 * searches go through WidgetActions. An event that finds nothing to work on, such as no visible
 * notebook or no files to drop, falls back to acting on the main window. Lists whose order could
 * vary between runs are sorted before the dice pick from them, because a seed must replay the same
 * events.
 */
#include "tests/monkey/event_picker.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "core/velm_doc.h"
#include "shell/planner_notebook.h"
#include "tests/monkey/user_hand.h"

namespace velm::monkey {
namespace {

// Walks a menu depth first. menus is taken by value, so each submenu extends its own copy of the
// way down and its siblings are not affected. into is a deduced type because the private
// EventPicker::Command cannot be named here.
void Collect(QMenu& menu, std::vector<QMenu*> menus, const std::string& path, std::vector<QAction*>& seen,
             auto& into) {
  menus.push_back(&menu);
  for (QAction* action : menu.actions()) {
    // Greyed entries are kept: whether one is enabled is known only after its menus have been told
    // they are about to show.
    if (action->isSeparator() || !action->isVisible()) continue;
    const std::string here = path + " > " + MenuText(action->text()).toStdString();
    if (QMenu* sub = action->menu()) {
      Collect(*sub, menus, here, seen, into);
    } else {
      seen.push_back(action);
      into.push_back({action, menus, here});
    }
  }
}

// Windows besides the main one that stay open beside it (Find), in an order
// of their own so a seed does not depend on where they sit in memory.
std::vector<QWidget*> ModelessDialogs(const QWidget& main) {
  std::vector<QWidget*> dialogs;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != &main && widget->isVisible() && qobject_cast<QDialog*>(widget) && !widget->isModal()) {
      dialogs.push_back(widget);
    }
  }
  std::sort(dialogs.begin(), dialogs.end(), [](const QWidget* a, const QWidget* b) {
    return std::pair(QString(a->metaObject()->className()), a->windowTitle()) <
           std::pair(QString(b->metaObject()->className()), b->windowTitle());
  });
  return dialogs;
}

}  // namespace

QString MenuText(const QString& text) {
  // Without a tab indexOf gives -1, and left(-1) returns the whole text. "&Save\tCtrl+S" becomes
  // "Save".
  QString plain = text.left(text.indexOf(QLatin1Char('\t')));
  return plain.remove(QLatin1Char('&')).trimmed();
}

std::vector<EventPicker::Command> EventPicker::Commands() const {
  std::vector<Command> commands;
  std::vector<QAction*> seen;
  for (QAction* top : window_.menuBar()->actions()) {
    if (QMenu* menu = top->menu()) Collect(*menu, {}, MenuText(top->text()).toStdString(), seen, commands);
  }
  // Keyboard commands that no menu shows (Ctrl+S).
  for (QAction* action : window_.actions()) {
    // An action already found in a menu is skipped, or it would be listed twice and picked twice
    // as often. One without a shortcut cannot be reached from the keyboard.
    if (std::find(seen.begin(), seen.end(), action) != seen.end() || action->shortcuts().isEmpty()) continue;
    commands.push_back({action, {}, "key " + action->shortcuts().front().toString().toStdString()});
  }
  return commands;
}

// As a user opens the menus on the way, so the program sets their entries'
// states; a greyed entry does nothing.
void EventPicker::RunCommand(const Command& command) {
  log_.Act("menu " + command.path);
  // The menus run from the outermost inwards, as Collect stored them. The enabled state is read
  // only after this, since the handlers may change it. A keyboard command has no menus and goes
  // straight to the check.
  for (QMenu* menu : command.menus) emit menu->aboutToShow();
  if (!command.action->isEnabled()) {
    log_.Detail("greyed");
    return;
  }
  // When the command opens a modal dialog, trigger returns only after that dialog's own loop ends;
  // ModalAnswerer works the dialog meanwhile.
  AsInput([&] { command.action->trigger(); });
}

void EventPicker::Next() {
  // One roll decides the kind of event, and each bound is the running total of the percentages. A
  // roll of 0 to 11 (12 in 100) runs any command, 12 to 21 one of the Go menu, and 60 to 99 acts
  // on the main window.
  const int roll = dice_.Below(100);
  if (roll < 12) return AnyCommand(false);
  if (roll < 22) return AnyCommand(true);
  if (roll < 26) return NotebookTab();
  if (roll < 38) {
    actions_.TypeAtFocus();
    return;
  }
  if (roll < 46) return InModelessDialog();
  if (roll < 49) return Find();
  if (roll < 52) {
    Run(dice_.Percent(50) ? "Print Screen..." : "Print Section...");
    return;
  }
  if (roll < 56) {
    const std::vector<QString> fileCommands = {"Save", "Ctrl+S", "New...", "Open...", "Wendrel(kvx) Backup..."};
    Run(dice_.Pick(fileCommands));
    return;
  }
  if (roll < 57) return PlanFileMode();
  if (roll < 59) return ResizeWindow();
  if (roll < 60) return DropFile();
  actions_.ActOn(window_);
}

// The first match in menu order wins. True means that the entry was found, not that it did
// anything: a greyed one also gives true.
bool EventPicker::Run(const QString& entry) {
  for (const Command& command : Commands()) {
    const bool byText = MenuText(command.action->text()) == entry;
    const bool byKey = command.action->shortcuts().contains(QKeySequence(entry));
    if (byText || byKey) {
      RunCommand(command);
      return true;
    }
  }
  log_.Act("no command " + entry.toStdString());
  return false;
}

bool EventPicker::Exit() { return Run("Exit"); }

void EventPicker::AnyCommand(bool goMenuOnly) {
  std::vector<Command> commands = Commands();
  // Exit ends the run, so only the run's end chooses it.
  std::erase_if(commands, [goMenuOnly](const Command& command) {
    // Collect joins the levels with " > ", so the entries below the Go menu are those whose path
    // starts with "Go >".
    return MenuText(command.action->text()) == "Exit" || (goMenuOnly && !command.path.starts_with("Go >"));
  });
  // The void() makes the whole expression void, so a void function can act and return in one
  // statement.
  if (commands.empty()) return actions_.ActOn(window_), void();
  RunCommand(dice_.Pick(commands));
}

void EventPicker::NotebookTab() {
  std::vector<CPlannerNotebook*> notebooks;
  for (CPlannerNotebook* notebook : window_.findChildren<CPlannerNotebook*>()) {
    if (notebook->isVisible()) notebooks.push_back(notebook);
  }
  if (notebooks.empty()) return actions_.ActOn(window_), void();
  CPlannerNotebook& notebook = *dice_.Pick(notebooks);
  const int tab = dice_.Below(CPlannerNotebook::kTabCount);
  // TabRect is in the notebook's coordinates and the click goes to the window, so the centre is
  // mapped first. Tabs count from 0 here and from 1 in the log.
  actions_.ClickAt(window_, notebook.mapTo(&window_, notebook.TabRect(tab).center()),
                   "on notebook tab " + std::to_string(tab + 1));
}

void EventPicker::InModelessDialog() {
  const std::vector<QWidget*> dialogs = ModelessDialogs(window_);
  actions_.ActOn(dialogs.empty() ? window_ : *dice_.Pick(dialogs));
}

// Edit > Find, a word, Enter, and a double click on one of the hits.
void EventPicker::Find() {
  if (!Run("Find...")) return;
  for (QWidget* dialog : ModelessDialogs(window_)) {
    // A dialog in which the search cannot be made is passed over for the next one. The word is
    // drawn again for each dialog tried.
    if (!actions_.SearchFor(*dialog, RandomWord(dice_))) continue;
    actions_.DoubleClickListEntry(*dialog);
    return;
  }
}

// The plan's file made read-only, or writable again, behind the program's
// back, as a user may in a file manager.
void EventPicker::PlanFileMode() {
  const CVELMDoc* doc = CVELMDoc::GetDoc();
  if (!doc || doc->path().empty()) return actions_.ActOn(window_), void();
  const QString path = QString::fromStdString(doc->path());
  // The present state is read from the file itself, so each of these events flips it, whoever
  // changed it last.
  const bool writable = QFile::permissions(path) & QFile::WriteOwner;
  log_.Act(std::string("plan file made ") + (writable ? "read-only" : "writable"));
  QFile::setPermissions(path, writable ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                       : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// From the smallest size the window allows to a large screen's.
void EventPicker::ResizeWindow() {
  const QSize smallest = window_.minimumSize();
  // Between includes both ends. When the smallest size is already above the limit, Below gets a
  // number that is not positive and gives 0, so 2000 against 1920 stays 2000.
  const QSize size(dice_.Between(smallest.width(), 1920), dice_.Between(smallest.height(), 1200));
  log_.Act("window resized to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
  AsInput([&] { window_.resize(size); });
}

// A file of the folder dragged from a file manager and dropped on the window.
void EventPicker::DropFile() {
  // Sorted by name, so the same roll finds the same file whatever order the file system lists them
  // in. Folders are left out.
  const QStringList files = QDir(QString::fromStdString(folder_)).entryList(QDir::Files, QDir::Name);
  if (files.isEmpty()) return actions_.ActOn(window_), void();
  const QString path = QDir(QString::fromStdString(folder_)).filePath(files[dice_.Below(files.size())]);
  log_.Act("file dropped on the window: " + path.toStdString());
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = window_.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  AsInput([&] { QApplication::sendEvent(&window_, &enter); });
  // As in a real drag, the drop follows only when the window has accepted the drag. data must live
  // until both events have been delivered, which sendEvent does before it returns.
  if (!enter.isAccepted()) return;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  AsInput([&] { QApplication::sendEvent(&window_, &drop); });
}

}  // namespace velm::monkey
