/*
 * Keeps a planner group's screens stacked in one window and passes addresses and fonts on to them.
 * Derived windows fill the screen list through AddScreen, and SetView, SetScreenFont and
 * resizeEvent walk that list. Printing goes through a separate table of sections.
 */
#include "planners/planner_module_wnd.h"

CPlannerModuleWnd::CPlannerModuleWnd(int group, QWidget* parent) : QWidget(parent), ownGroup_(group) {
  setObjectName(QStringLiteral("content%1").arg(group));
}

void CPlannerModuleWnd::AddScreen(int screen, QWidget* window) {
  window->hide();
  // Sized at once, since the next resize event may be long in coming.
  window->setGeometry(rect());
  screens_.emplace_back(screen, window);
}

QWidget* CPlannerModuleWnd::AddEmptyScreen(int screen, const char* name) {
  auto* window = new QWidget(this);
  window->setObjectName(QString::fromLatin1(name));
  // Without this a plain child widget leaves its background unpainted and the white palette has no
  // effect.
  window->setAutoFillBackground(true);
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, Qt::white);
  window->setPalette(colours);
  AddScreen(screen, window);
  return window;
}

void CPlannerModuleWnd::SetView(int group, int screen, velm::Time date) {
  for (const auto& [number, window] : screens_) {
    // Hidden screens are told too. Plain widgets, such as those from AddEmptyScreen, are no
    // ScreenView and are passed over.
    if (auto* view = dynamic_cast<ScreenView*>(window)) view->SetView(group, screen, date);
  }
  if (group == ownGroup_ && screen != screen_) {
    for (const auto& [number, window] : screens_) window->setVisible(number == screen);
  }
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CPlannerModuleWnd::SetScreenFont(const QFont& font) {
  for (const auto& [number, window] : screens_) {
    if (auto* view = dynamic_cast<ScreenView*>(window)) view->SetScreenFont(font);
  }
}

int CPlannerModuleWnd::GetPageCount(CPrintContext& context) { return printing_.GetPageCount(context); }

void CPlannerModuleWnd::PrintPage(CPrintContext& context) { printing_.PrintPage(context); }

void CPlannerModuleWnd::resizeEvent(QResizeEvent*) {
  for (const auto& [number, window] : screens_) window->setGeometry(rect());
}
