/*
 * Performs one random user action on a window: it looks for widgets that can be reached, draws one
 * and a point in it, then clicks, types or scrolls. Clicks meet in PressAt, which finds the widget
 * under the point, logs the action and sends the input; typing follows the keyboard focus that the
 * click left behind. An action that finds nothing fitting returns false before it presses
 * anything, so the caller can try another on the same window. A press may close the window or
 * delete widgets, so they are not touched after it without a guard.
 */
#include "tests/monkey/widget_actions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <vector>

#include "framework/cell_grid.h"
#include "framework/planner_pane.h"
#include "tests/monkey/user_hand.h"

namespace velm::monkey {
namespace {

// The window's widgets of a kind that the user can see and reach now.
template <class Widget>
std::vector<Widget*> Reachable(QWidget& window, bool needEnabled = true) {
  std::vector<Widget*> found;
  for (Widget* widget : window.findChildren<Widget*>()) {
    // Child dialogs are left out, as they are windows of their own. The size check matters to
    // PointIn, which needs at least one pixel to draw from.
    if (widget->window() == &window && widget->isVisible() && !widget->size().isEmpty() &&
        (!needEnabled || widget->isEnabled())) {
      found.push_back(widget);
    }
  }
  return found;
}

// The rectangle must not be empty. With left 10 and width 5 the point lies between 10 and 14,
// inside the right edge.
QPoint PointIn(Dice& dice, const QRect& rect) {
  return {rect.left() + dice.Below(rect.width()), rect.top() + dice.Below(rect.height())};
}

bool IsTextField(QWidget* widget) {
  if (const auto* line = qobject_cast<QLineEdit*>(widget)) return !line->isReadOnly();
  if (const auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<QTextEdit*>(widget)) return !rich->isReadOnly();
  return qobject_cast<QAbstractSpinBox*>(widget) != nullptr;
}

// Where typed keys go, for the log.
std::string FocusNote() {
  // Called for the log before the keys are sent, since a key can move the focus.
  const QWidget* focused = QApplication::focusWidget();
  return focused ? " into " + Describe(*focused) : "";
}

struct NamedKey {
  int key;
  const char* name;
};
const std::vector<NamedKey> kKeys = {{Qt::Key_Return, "Enter"}, {Qt::Key_Tab, "Tab"},   {Qt::Key_Escape, "Escape"},
                                     {Qt::Key_Delete, "Delete"}, {Qt::Key_Up, "Up"},     {Qt::Key_Down, "Down"},
                                     {Qt::Key_Backspace, "Backspace"}};

}  // namespace

// Gives the class name, followed by the object name in brackets if there is one, as in
// QPushButton(ok).
std::string Describe(const QWidget& widget) {
  const std::string name = widget.objectName().toStdString();
  return std::string(widget.metaObject()->className()) + (name.empty() ? "" : "(" + name + ")");
}

bool WidgetActions::ActOn(QWidget& window) {
  using Action = bool (WidgetActions::*)(QWidget&);
  // Repeating an entry raises its chance: pane cells get three draws in ten, buttons two, the
  // others one each.
  const std::vector<Action> actions = {
      &WidgetActions::ClickPaneCell,   &WidgetActions::ClickPaneCell,  &WidgetActions::ClickPaneCell,
      &WidgetActions::ClickButton,     &WidgetActions::ClickButton,    &WidgetActions::TypeIntoField,
      &WidgetActions::StepThroughList, &WidgetActions::ClickListEntry, &WidgetActions::ClickAnywhere,
      &WidgetActions::ScrollWheel,
  };
  // False means that nothing was pressed, so the window is still there for the fallback, which
  // finds a target in any window.
  return (this->*dice_.Pick(actions))(window) || ClickAnywhere(window);
}

WidgetActions::Press WidgetActions::RandomPress() {
  const int roll = dice_.Below(10);
  // Five in ten are left clicks, three right and two double.
  return roll < 5 ? Press::Left : roll < 8 ? Press::Right : Press::Double;
}

void WidgetActions::PressAt(QWidget& window, QPoint windowPoint, Press press, const std::string& what) {
  // The widget on top at this point gets the press, as with a real mouse, even if the caller aimed
  // at one that it covers. Where no child lies, the window itself takes it.
  QWidget* target = window.childAt(windowPoint);
  if (!target) target = &window;
  const QPoint at = target->mapFrom(&window, windowPoint);
  // Indexed by Press, so the names must keep the order left, right, double.
  static const char* const kNames[] = {"click", "right-click", "double-click"};
  // A click raises its window at once; the desktop's own word on that comes
  // later, and would make where the keys go depend on timing.
  if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
  // Logged before the press, which may delete the target or open a dialog and not return until
  // that closes.
  log_.Act(std::string(kNames[static_cast<int>(press)]) + " " + Describe(*target) + " at " + std::to_string(at.x()) +
           "," + std::to_string(at.y()) + (what.empty() ? "" : " " + what));
  switch (press) {
    case Press::Left: Click(*target, at); break;
    case Press::Right: RightClick(*target, at); break;
    case Press::Double: DoubleClick(*target, at); break;
  }
}

bool WidgetActions::ClickPaneCell(QWidget& window) {
  std::vector<CPlannerPane*> panes;
  // Disabled panes count as well; what decides is whether the pane has a visible grid with some
  // area.
  for (CPlannerPane* pane : Reachable<CPlannerPane>(window, false)) {
    if (CCellGrid* grid = pane->GetGrid(); grid && grid->isVisible() && !grid->viewport()->size().isEmpty()) {
      panes.push_back(pane);
    }
  }
  if (panes.empty()) return false;
  CPlannerPane& pane = *dice_.Pick(panes);
  CCellGrid& grid = *pane.GetGrid();
  const QRect shown = grid.viewport()->rect();
  const int s = dice_.Below(pane.GetSectionCount());
  const int c = dice_.Below(pane.GetColumnCount());
  const int count = pane.GetItemCount(s, c);
  const int i = dice_.Below(count);
  // Cut to the part in view: if only 10 pixels of a cell's height show, the click lands within
  // those 10. With no items there is no rectangle, and the whole viewport is used below.
  QRect cell = count > 0 ? grid.ShownRect(s, c, i).intersected(shown) : QRect();
  // A cell scrolled out of sight: the click lands wherever the user points.
  if (cell.isEmpty()) cell = shown;
  // The rectangle is in the viewport's coordinates, while PressAt expects the window's.
  const QPoint at = grid.viewport()->mapTo(&window, PointIn(dice_, cell));
  const Press press = RandomPress();
  PressAt(window, at, press,
          "for cell " + std::to_string(s) + "/" + std::to_string(c) + "/" + std::to_string(i) + " of " +
              Describe(pane));
  // Often the user goes on typing into the cell and ends the edit with a key.
  if (press == Press::Left && dice_.Percent(50)) {
    // Goes through the keyboard focus alone, because the click may have deleted the pane. The text
    // is followed by a named key or by more text.
    Type(RandomText(dice_));
    TypeAtFocus();
  }
  return true;
}

bool WidgetActions::ClickButton(QWidget& window) {
  const std::vector<QAbstractButton*> buttons = Reachable<QAbstractButton>(window);
  if (buttons.empty()) return false;
  QAbstractButton& button = *dice_.Pick(buttons);
  const QPoint at = button.mapTo(&window, PointIn(dice_, button.rect()));
  PressAt(window, at, dice_.Percent(85) ? Press::Left : Press::Right,
          "on button \"" + button.text().toStdString() + "\"");
  return true;
}

bool WidgetActions::TypeIntoField(QWidget& window) {
  // The kinds of text field have no closer base class in common, so all widgets are gathered and
  // then filtered.
  std::vector<QWidget*> fields = Reachable<QWidget>(window);
  std::erase_if(fields, [](QWidget* widget) { return !IsTextField(widget); });
  if (fields.empty()) return false;
  QWidget& field = *dice_.Pick(fields);
  const bool selectAll = dice_.Percent(50);
  PressAt(window, field.mapTo(&window, PointIn(dice_, field.rect())), Press::Left,
          selectAll ? "to type over the text" : "to type");
  // Must follow the click, which gives the field the focus; Ctrl+A goes to whatever holds it.
  if (selectAll) PressKey(Qt::Key_A, Qt::ControlModifier);
  Type(RandomText(dice_));
  return true;
}

bool WidgetActions::StepThroughList(QWidget& window) {
  const std::vector<QComboBox*> lists = Reachable<QComboBox>(window);
  if (lists.empty()) return false;
  QComboBox& list = *dice_.Pick(lists);
  const bool down = dice_.Percent(70);
  const int steps = dice_.Between(1, 4);
  log_.Act("list " + Describe(list) + (down ? " down " : " up ") + std::to_string(steps));
  // Focus is set directly, as a click would open the list's pop-up instead.
  list.setFocus(Qt::TabFocusReason);
  QPointer<QComboBox> alive(&list);
  // Each step may run code that deletes the list or moves the focus, for instance to a dialog; the
  // remaining keys would then go astray, so the loop stops.
  for (int i = 0; i < steps && alive && alive->hasFocus(); ++i) PressKey(down ? Qt::Key_Down : Qt::Key_Up);
  return true;
}

bool WidgetActions::ClickListEntry(QWidget& window) { return PressListEntry(window, RandomPress()); }

bool WidgetActions::DoubleClickListEntry(QWidget& window) { return PressListEntry(window, Press::Double); }

bool WidgetActions::PressListEntry(QWidget& window, Press press) {
  const std::vector<QAbstractItemView*> views = Reachable<QAbstractItemView>(window);
  if (views.empty()) return false;
  QAbstractItemView& view = *dice_.Pick(views);
  const QAbstractItemModel* model = view.model();
  // Rows are counted below the view's root index, as a view may show just one branch of its model.
  const int rows = model ? model->rowCount(view.rootIndex()) : 0;
  if (rows == 0) return false;
  const QModelIndex index = model->index(dice_.Below(rows), 0, view.rootIndex());
  // Scrolling comes first because visualRect answers for the current scroll position.
  view.scrollTo(index);
  const QRect entry = view.visualRect(index).intersected(view.viewport()->rect());
  // An entry may have no visible area even now; then nothing is pressed and the caller hears
  // false.
  if (entry.isEmpty()) return false;
  PressAt(window, view.viewport()->mapTo(&window, entry.center()), press,
          "on entry " + std::to_string(index.row()) + " of " + Describe(view));
  return true;
}

// Uses the first reachable line edit and draws nothing, so the same window and word give the same
// input. The old text is selected first so that the word replaces it, and Enter ends the entry.
bool WidgetActions::SearchFor(QWidget& window, const std::string& word) {
  std::vector<QWidget*> fields = Reachable<QWidget>(window);
  std::erase_if(fields, [](QWidget* widget) { return !qobject_cast<QLineEdit*>(widget); });
  if (fields.empty()) return false;
  QWidget& field = *fields.front();
  PressAt(window, field.mapTo(&window, field.rect().center()), Press::Left, "to search for \"" + word + "\"");
  PressKey(Qt::Key_A, Qt::ControlModifier);
  TypeText(QString::fromStdString(word));
  PressKey(Qt::Key_Return);
  return true;
}

void WidgetActions::ClickAt(QWidget& window, QPoint windowPoint, const std::string& what) {
  PressAt(window, windowPoint, Press::Left, what);
}

bool WidgetActions::ClickAnywhere(QWidget& window) {
  std::vector<QWidget*> widgets = Reachable<QWidget>(window);
  // With the window itself in the list, there is something to pick even when it has no reachable
  // children.
  widgets.push_back(&window);
  QWidget& widget = *dice_.Pick(widgets);
  PressAt(window, widget.mapTo(&window, PointIn(dice_, widget.rect())), RandomPress(), {});
  return true;
}

bool WidgetActions::ScrollWheel(QWidget& window) {
  const std::vector<QWidget*> widgets = Reachable<QWidget>(window);
  if (widgets.empty()) return false;
  QWidget& widget = *dice_.Pick(widgets);
  const QPoint at = PointIn(dice_, widget.rect());
  const int notches = dice_.Between(-5, 5);
  log_.Act("wheel " + std::to_string(notches) + " on " + Describe(widget));
  // Sent straight to the drawn widget, without PressAt's search for what lies on top. Positive
  // notches turn away from the user, and 0 is possible.
  Wheel(widget, at, notches);
  return true;
}

bool WidgetActions::TypeAtFocus() {
  // Four in ten are a single named key, the rest a random text.
  if (dice_.Percent(40)) {
    const NamedKey& key = dice_.Pick(kKeys);
    log_.Act(std::string("key ") + key.name + FocusNote());
    PressKey(key.key);
    return true;
  }
  Type(RandomText(dice_));
  return true;
}

void WidgetActions::Type(const std::string& text) {
  const QString typed = QString::fromStdString(text);
  // Long texts arrive pasted: nobody types ten thousand characters.
  if (text.size() > 1000 || dice_.Percent(10)) {
    log_.Act("paste \"" + Shown(text) + "\"" + FocusNote());
    PasteText(typed);
  } else {
    log_.Act("type \"" + Shown(text) + "\"" + FocusNote());
    TypeText(typed);
  }
}

}  // namespace velm::monkey
