#pragma once

class QWidget;
class ScreenContext;

// The windows each screen group brings to the shell: its banner, its content
// (module) window with the group's screens of the screen table, and its bar
// in the top bar. Each is a QWidget that also answers ScreenView. Groups
// whose banner or bar is not built yet get plain ones.
QWidget* CreateBanner(int group, ScreenContext& context, QWidget* parent);
QWidget* CreateContentWindow(int group, ScreenContext& context, QWidget* parent);
QWidget* CreateBar(int group, ScreenContext& context, QWidget* parent);
QWidget* CreateHomeScreen(QWidget* parent);
QWidget* CreateHomeTitleBar(QWidget* parent);
