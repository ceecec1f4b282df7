#include "framework/popup_menu_tracker.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "framework/menu_commands.h"
#include "framework/pictures.h"

namespace {

void FillMenu(QMenu& menu, const std::vector<velm::MenuItem>& items) {
  for (const velm::MenuItem& item : items) {
    if (item.separator) {
      menu.addSeparator();
    } else if (!item.submenu.empty()) {
      QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
      sub->menuAction()->setEnabled(item.enabled);
      FillMenu(*sub, item.submenu);
    } else {
      QAction* action =
          AddMenuCommand(menu, QString::fromStdString(item.text), item.command, item.checked, item.enabled);
      if (item.picture != 0) action->setIcon(LoadPicture(item.picture));
    }
  }
}

// A popup of columns; each entry that starts a column begins a new one.
class MenuGrid : public QFrame {
 public:
  explicit MenuGrid(const velm::PopupMenu& menu) : QFrame(nullptr, Qt::Popup) {
    setFrameShape(QFrame::StyledPanel);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(2, 2, 2, 2);
    columns->setSpacing(0);
    QVBoxLayout* column = nullptr;
    for (const velm::MenuItem& item : menu.items) {
      if (!column || item.newColumn) {
        if (column) column->addStretch();
        column = new QVBoxLayout;
        column->setSpacing(0);
        columns->addLayout(column);
      }
      column->addWidget(EntryWidget(item));
    }
    if (column) column->addStretch();
  }

  int Run(const QPoint& at) {
    move(at);
    show();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
    return chosen_;
  }

 protected:
  void hideEvent(QHideEvent* event) override {
    if (loop_) loop_->quit();
    QFrame::hideEvent(event);
  }

 private:
  QWidget* EntryWidget(const velm::MenuItem& item) {
    if (item.separator) {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      return line;
    }
    if (item.picture != 0) {
      auto* picture = new QLabel(this);
      picture->setPixmap(LoadPicture(item.picture));
      picture->setAlignment(Qt::AlignCenter);
      return picture;
    }
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setText(QString::fromStdString(item.text));
    button->setCheckable(item.checked);
    button->setChecked(item.checked);
    button->setEnabled(item.enabled && item.command != 0);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int command = item.command;
    connect(button, &QToolButton::clicked, this, [this, command] {
      chosen_ = command;
      close();
    });
    return button;
  }

  int chosen_ = 0;
  QEventLoop* loop_ = nullptr;
};

// A press outside an open pop-up closes it, and the window system gives the
// press to no one: the click that closed the pop-up would do nothing where
// it was made, and what is typed next would go nowhere. It is kept here and
// made again once the pop-up is gone.
class OutsidePress : public QObject {
 public:
  explicit OutsidePress(QWidget& popup) : popup_(popup) { popup.installEventFilter(this); }

  // Once the press that opened the pop-up is handled, the focus moves to
  // where the closing click was made, as a click moves it, and the widget
  // there takes the press (a text editor puts its cursor there).
  void Replay() const {
    if (!at_) return;
    QTimer::singleShot(0, [at = *at_, button = button_] {
      const QPointer<QWidget> target = QApplication::widgetAt(at);
      const QWidget* modal = QApplication::activeModalWidget();
      if (!target || QApplication::activePopupWidget() || (modal && !modal->isAncestorOf(target) && target->window() != modal)) {
        return;
      }
      for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
          widget->setFocus(Qt::MouseFocusReason);
          break;
        }
        if (widget->isWindow()) break;
      }
      if (!target) return;
      const QPointF local = target->mapFromGlobal(QPointF(at));
      QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(at), button, button, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      // A button let go already: its release went by unseen, and comes again.
      if (!target || (QGuiApplication::mouseButtons() & button)) return;
      QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(at), button, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(target, &release);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &popup_ && event->type() == QEvent::MouseButtonPress) {
      const auto* press = static_cast<QMouseEvent*>(event);
      if (!popup_.rect().contains(press->position().toPoint())) {
        at_ = press->globalPosition().toPoint();
        button_ = press->button();
      }
    }
    return false;
  }

 private:
  QWidget& popup_;
  std::optional<QPoint> at_;
  Qt::MouseButton button_ = Qt::LeftButton;
};

}  // namespace

int QtPopupMenuTracker::TrackPopup(const velm::PopupMenu& menu, velm::MenuPoint at) {
  const QPoint point(at.x, at.y);
  const bool grid = std::any_of(menu.items.begin(), menu.items.end(), [](const auto& item) { return item.newColumn; });
  if (grid) {
    MenuGrid shown(menu);
    const OutsidePress closing(shown);
    const int chosen = shown.Run(point);
    if (chosen == 0) closing.Replay();
    return chosen;
  }
  QMenu shown;
  FillMenu(shown, menu.items);
  if (shown.isEmpty()) return 0;
  const OutsidePress closing(shown);
  const QAction* chosen = shown.exec(point);
  if (!chosen) closing.Replay();
  return chosen ? std::max(0, MenuCommandId(chosen)) : 0;
}
