/*
 * Draws a button with a face picture and a fitted caption, and opens a menu as soon as the left
 * mouse button goes down. DropMenu gets the items from the virtual BuildMenu and passes the choice
 * to the virtual OnCommand, so a subclass overrides both. SetView keeps the address that such a
 * subclass can read back.
 */
#include "framework/drop_down_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/screen_services.h"
#include "framework/text_fitting.h"

namespace {
constexpr int kCaptionLeft = 5;
constexpr int kCaptionRight = 20;
}  // namespace

CDropDownButton::CDropDownButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

bool CDropDownButton::Create(const QString& caption, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setText(caption);
  setGeometry(rect);
  commandId_ = id;
  return true;
}

void CDropDownButton::LoadBitmap(int id) { face_.LoadBitmap(id); }

// Id 0 is also what DropMenu takes for no choice, so this item never reaches OnCommand.
velm::PopupMenu CDropDownButton::BuildMenu() { return {{velm::MenuItem::Command("Base Class", 0)}}; }

void CDropDownButton::SetView(int group, int screen, velm::Time date) {
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CDropDownButton::OnCommand(int) {}

void CDropDownButton::DropMenu() {
  const QPoint under = mapToGlobal(rect().bottomLeft());
  if (const int chosen = velm::ScreenMenus().TrackPopup(BuildMenu(), {under.x(), under.y()}); chosen != 0) {
    OnCommand(chosen);
  }
}

QString CDropDownButton::FittedCaption() const {
  // Uses the same margins as paintEvent: a button 100 pixels wide leaves 75 for the text.
  return FitTextToWidth(text(), width() - kCaptionLeft - kCaptionRight, fontMetrics());
}

void CDropDownButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  face_.Draw(painter, 0, 0);
  const QRect captionRect = rect().adjusted(kCaptionLeft, 0, -kCaptionRight, 0);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FittedCaption());
}

// The menu drops at once; the button never shows itself pressed.
void CDropDownButton::mousePressEvent(QMouseEvent* event) {
  // Only other buttons reach the base class, so a left press does not lead to a clicked signal.
  if (event->button() != Qt::LeftButton) return QAbstractButton::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  DropMenu();
}
