/*
 * Puts a start picture above the other windows and takes it down on a timer or at the first press.
 * The file-level pointer splash holds the one window shown, and both showing and hiding go through
 * it. EnableSplashScreen(true) has to come before ShowSplashScreen, because the switch starts off.
 */
#include "shell/splash_wnd.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "shell/shell_pictures.h"

namespace {

bool splashEnabled = false;
CSplashWnd* splash = nullptr;

bool IsPress(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) { splashEnabled = enable; }

CSplashWnd* CSplashWnd::Current() { return splash; }

void CSplashWnd::ShowSplashScreen(QWidget* parent) {
  if (!splashEnabled || splash) return;
  splash = new CSplashWnd(parent);
  splash->show();
  // Paints at once, without waiting for the event loop to run.
  splash->repaint();
}

void CSplashWnd::HideSplashScreen() {
  if (!splash) return;
  CSplashWnd* closing = splash;
  // Cleared before the window goes, so a second call returns early and the filter lets later
  // events through. The filter itself can be the caller, hence deleteLater instead of delete.
  splash = nullptr;
  closing->hide();
  closing->deleteLater();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == "mainFrame") window->repaint();
  }
}

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("splash");
  setFixedSize(picture::kSplashSize);
  setCursor(Qt::ArrowCursor);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  qApp->installEventFilter(this);
  // With this as context, the timer dies with the window and cannot close a later splash.
  QTimer::singleShot(kShowMilliseconds, this, &CSplashWnd::HideSplashScreen);
}

CSplashWnd::~CSplashWnd() {
  qApp->removeEventFilter(this);
  // Covers a splash deleted by its parent.
  if (splash == this) splash = nullptr;
}

void CSplashWnd::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) picture_ = ShellPicture(picture::kSplash);
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
  if (splash != this || !watched->isWidgetType()) return QWidget::eventFilter(watched, event);
  // Keep a key from firing a shortcut, so that its press reaches us below.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (IsPress(event->type())) {
    HideSplashScreen();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
