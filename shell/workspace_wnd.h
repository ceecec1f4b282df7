#pragma once

#include <QPixmap>
#include <QWidget>
#include <utility>
#include <vector>

#include "shell/lazy_group_windows.h"
#include "shell/screen_address.h"

class CModuleWnd;
class CPlannerNotebook;
class ScreenContext;

// The screen container: every group's content window and banner, of which it
// shows the current group's. A content window is made when first shown.
class CWorkspaceWnd : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBannerHeight = 55;
  static constexpr int kInset = 10;

  CWorkspaceWnd(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date);
  void SetScreenFont(const QFont& font);
  int GetPageCount(CPrintContext& context);
  void PrintPage(CPrintContext& context);

  QWidget* homeScreen() const { return homeScreen_; }
  CPlannerNotebook* notebook() const { return notebook_; }
  // The group's content window, the notebook for groups 1 to 6, made now if
  // it was not; the other only finds a window already made.
  QWidget* contentWindow(int group);
  QWidget* contentWindowIfMade(int group) const;
  // The group's module window, in the notebook or not, made now if it was
  // not; nullptr for home or a group the table does not know.
  CModuleWnd* moduleWindow(int group);
  QWidget* banner(int group) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowGroup(int group);
  ScreenView* PrintingWindow() const;

  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  QWidget* homeScreen_;
  CPlannerNotebook* notebook_;
  LazyGroupWindows contents_;
  QPixmap background_;
  std::vector<std::pair<int, QWidget*>> banners_;
};
