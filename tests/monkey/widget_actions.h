#pragma once

#include <QPoint>
#include <string>

#include "tests/monkey/dice.h"
#include "tests/monkey/event_log.h"

class QWidget;

namespace velm::monkey {

// What a user does inside one window, on widgets found by walking its tree:
// no list of screens, so a screen built later is worked the same way. Each
// action logs itself before it acts, and is false when the window has
// nothing it can work.
class WidgetActions {
 public:
  WidgetActions(Dice& dice, EventLog& log) : dice_(dice), log_(log) {}

  // One of the actions below, at random.
  bool ActOn(QWidget& window);

  // A left, right or double click on a random cell of a shown pane.
  bool ClickPaneCell(QWidget& window);
  bool ClickButton(QWidget& window);
  // A click into a text field, then typed or pasted text.
  bool TypeIntoField(QWidget& window);
  bool StepThroughList(QWidget& window);
  bool ClickListEntry(QWidget& window);
  // A click somewhere on a random shown widget, as the desktop delivers it.
  bool ClickAnywhere(QWidget& window);
  bool ScrollWheel(QWidget& window);
  // Text or a key where the keyboard's focus is.
  bool TypeAtFocus();
  // A word typed over a text field's text and Enter: the search of a dialog.
  bool SearchFor(QWidget& window, const std::string& word);
  bool DoubleClickListEntry(QWidget& window);
  void ClickAt(QWidget& window, QPoint windowPoint, const std::string& what);

 private:
  enum class Press { Left, Right, Double };
  Press RandomPress();
  // Mouse input lands on the deepest widget under the point, as the desktop
  // delivers it: an editor over a cell takes the click, not the cell.
  void PressAt(QWidget& window, QPoint windowPoint, Press press, const std::string& what);
  void Type(const std::string& text);
  bool PressListEntry(QWidget& window, Press press);

  Dice& dice_;
  EventLog& log_;
};

// A widget's class and object name for the log.
std::string Describe(const QWidget& widget);

}  // namespace velm::monkey
