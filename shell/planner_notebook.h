#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "shell/lazy_group_windows.h"
#include "shell/screen_address.h"

// The content window of the daily, weekly, monthly, project, journal and
// communication groups: their module windows beside a strip of six tabs,
// each module made when first shown.
class ScreenContext;

class CPlannerNotebook : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  static constexpr int kTabCount = 6;
  static constexpr int kTabStripWidth = 24;

  CPlannerNotebook(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  int GetPageCount(CPrintContext& context) override;
  void PrintPage(CPrintContext& context) override;

  int selectedTab() const { return selectedTab_; }
  // The group's module window, made now if it was not; the other only finds
  // a window already made.
  QWidget* moduleWindow(int group);
  QWidget* moduleWindowIfMade(int group) const;
  // Tab i's strip area, in client coordinates.
  QRect TabRect(int index) const;
  QRect PageRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 public:
  static bool IsNotebookGroup(int group) { return group >= group::kDaily && group <= group::kCommunication; }

 private:
  void PaintTab(QPainter& painter, int index) const;

  ScreenContext& context_;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  std::array<QPixmap, kTabCount> selectedPictures_;
  std::array<QPixmap, kTabCount> otherPictures_;
  int selectedTab_ = 0;
  LazyGroupWindows modules_;
};
