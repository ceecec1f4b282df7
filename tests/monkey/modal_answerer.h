#pragma once

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

#include "tests/monkey/dice.h"
#include "tests/monkey/event_log.h"
#include "tests/monkey/widget_actions.h"

class QWidget;

namespace velm::monkey {

// Works whatever modal dialog or pop-up is open, one step per tick of a timer
// that keeps ticking inside the dialog's own event loop and in the loops of
// dialogs it opens. A dialog still open after a dozen steps is cancelled,
// and one that will not close is hidden and reported, so a run never waits.
// Ticks act only inside such a loop, where nothing else goes on, and draw no
// number when nothing is open: however often the timer fires, a seed gives
// the same steps. What stays open without a loop of its own (a menu of the
// menu bar) the run answers between its events.
class ModalAnswerer : public QObject {
 public:
  ModalAnswerer(Dice& dice, EventLog& log, WidgetActions& actions) : dice_(dice), log_(log), actions_(actions) {}

  void Start();
  void Stop() { running_ = false; }
  // Answers what is open until nothing is.
  void AnswerWhatIsOpen();
  const std::vector<std::string>& stuckDialogs() const { return stuck_; }

 private:
  void Tick();
  void Schedule();
  // One step on the pop-up or modal window in front; false when none is open.
  bool StepOnFront();
  void Step(QWidget& modal);
  void AnswerPopup(QWidget& popup);

  Dice& dice_;
  EventLog& log_;
  WidgetActions& actions_;
  bool running_ = false;
  QPointer<QWidget> current_;
  int steps_ = 0;
  std::vector<std::string> stuck_;
};

}  // namespace velm::monkey
