#include "framework/popup_menu_tracker.h"

#include <QAction>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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

}  // namespace

int QtPopupMenuTracker::TrackPopup(const velm::PopupMenu& menu, velm::MenuPoint at) {
  const QPoint point(at.x, at.y);
  const bool grid = std::any_of(menu.items.begin(), menu.items.end(), [](const auto& item) { return item.newColumn; });
  if (grid) return MenuGrid(menu).Run(point);
  QMenu shown;
  FillMenu(shown, menu.items);
  if (shown.isEmpty()) return 0;
  const QAction* chosen = shown.exec(point);
  return chosen ? std::max(0, MenuCommandId(chosen)) : 0;
}
