/*
 * Answers dialogs and pop-ups from two sides: Tick, from a timer while a nested event loop runs,
 * and AnswerWhatIsOpen, called by the run between events. Both go through StepOnFront, which makes
 * one move on the front window, a pop-up before a modal dialog. The dialog last worked on and its
 * step count are shared by both paths.
 */
#include "tests/monkey/modal_answerer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QThread>
#include <QTimer>

#include "tests/monkey/event_picker.h"
#include "tests/monkey/user_hand.h"

namespace velm::monkey {
namespace {

constexpr int kTickMs = 5;
constexpr int kStepsBeforeCancel = 12;
// Steps 1 to 12 act at random, 13 to 16 try to cancel, and step 17 hides the dialog.
constexpr int kStepsBeforeHiding = 16;

bool IsExit(const QAction& action) { return MenuText(action.text()) == "Exit"; }

std::string TitleOf(const QWidget& window) {
  return "\"" + window.windowTitle().toStdString() + "\" " + Describe(window);
}

}  // namespace

void ModalAnswerer::Start() {
  running_ = true;
  Schedule();
}

// The next tick is set before this one acts: an action that opens a dialog
// runs that dialog's loop inside this tick, and only a new timer fires there.
void ModalAnswerer::Schedule() { QTimer::singleShot(kTickMs, this, &ModalAnswerer::Tick); }

void ModalAnswerer::Tick() {
  // After Stop the timer still pending fires once more and sets no other.
  if (!running_) return;
  Schedule();
  // The run pumps events with processEvents and not exec, so level 0 means no dialog loop is
  // running.
  if (QThread::currentThread()->loopLevel() > 0) StepOnFront();
}

bool ModalAnswerer::StepOnFront() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    AnswerPopup(*popup);
    return true;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    Step(*modal);
    return true;
  }
  return false;
}

void ModalAnswerer::AnswerWhatIsOpen() {
  // Up to 17 steps, enough to bring one dialog from its first step to being hidden.
  for (int step = 0; step <= kStepsBeforeHiding && StepOnFront(); ++step) {
    AsInput([] { QApplication::processEvents(); });
  }
}

void ModalAnswerer::Step(QWidget& modal) {
  // current_ becomes null when its dialog is destroyed, so a new dialog at the same address still
  // starts a new count.
  if (current_ != &modal) {
    current_ = &modal;
    steps_ = 0;
    log_.Detail("dialog " + TitleOf(modal));
  }
  ++steps_;
  // Keys go to the dialog from its first step, whenever the desktop says so.
  if (QApplication::activeWindow() != &modal) QApplication::setActiveWindow(&modal);
  auto* dialog = qobject_cast<QDialog*>(&modal);
  if (steps_ > kStepsBeforeHiding) {
    stuck_.push_back(TitleOf(modal));
    log_.Detail("dialog would not close: hidden");
    modal.hide();
    return;
  }
  if (steps_ > kStepsBeforeCancel) {
    log_.Detail("dialog cancelled after " + std::to_string(kStepsBeforeCancel) + " steps");
    AsInput([&] {
      if (dialog) {
        dialog->reject();
      } else {
        modal.close();
      }
    });
    return;
  }
  if (dice_.Percent(20)) {
    const bool enter = dice_.Percent(50);
    log_.Detail(enter ? "key Enter" : "key Escape");
    PressKey(enter ? Qt::Key_Return : Qt::Key_Escape);
    return;
  }
  actions_.ActOn(modal);
}

void ModalAnswerer::AnswerPopup(QWidget& popup) {
  auto* menu = qobject_cast<QMenu*>(&popup);
  std::vector<QAction*> entries;
  if (menu) {
    // File > Exit ends the run, so only the run's end chooses it.
    for (QAction* action : menu->actions()) {
      if (action->isEnabled() && action->isVisible() && !action->isSeparator() && !IsExit(*action)) {
        entries.push_back(action);
      }
    }
  }
  // The dice are not rolled when there is nothing to choose.
  if (entries.empty() || dice_.Percent(30)) {
    log_.Detail("pop-up " + Describe(popup) + " closed");
    // Escape may destroy the pop-up, so it is touched again only through the guarded pointer, and
    // only while it is still in front.
    QPointer<QWidget> open(&popup);
    PressKeyOn(popup, Qt::Key_Escape);
    if (open && QApplication::activePopupWidget() == open) open->close();
    return;
  }
  QAction* chosen = dice_.Pick(entries);
  log_.Detail("pop-up " + Describe(popup) + " -> \"" + chosen->text().toStdString() + "\"");
  // Only a menu fills entries, so menu is not null here. Return then triggers the active entry.
  menu->setActiveAction(chosen);
  PressKeyOn(*menu, Qt::Key_Return);
}

}  // namespace velm::monkey
