#pragma once

class QWidget;

// The windows each screen group brings to the shell: its banner, its content
// (module) window and its bar in the top bar. Each is a QWidget that also
// answers ScreenView. Groups whose screens are not built yet get plain ones.
QWidget* CreateBanner(int group, QWidget* parent);
QWidget* CreateContentWindow(int group, QWidget* parent);
QWidget* CreateBar(int group, QWidget* parent);
QWidget* CreateHomeScreen(QWidget* parent);
QWidget* CreateHomeTitleBar(QWidget* parent);
