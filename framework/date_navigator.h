#pragma once

#include <QWidget>

#include "framework/chooser_dates.h"
#include "platform/dates.h"

class QPushButton;

namespace velm {
class Navigator;
}

// The strip of "Today" ("This Week", "This Month") between a back and a
// forward arrow on top of dated screens; it moves the screen to another day,
// week or month within the years around today's.
class CDateNavigator : public QWidget {
  Q_OBJECT

 public:
  explicit CDateNavigator(velm::Navigator& navigator, QWidget* parent = nullptr);

  bool Create(chooser::NavigatorMode mode, const QRect& rect, QWidget* parent);
  void SetView(int group, int screen, velm::Time date);
  int GetBarHeight() const { return created_ ? kBarHeight : 0; }
  void OnCommand(int commandId);

  QPushButton* centreButton() const { return centre_; }
  QPushButton* backButton() const { return back_; }
  QPushButton* forwardButton() const { return forward_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kBarHeight = 18;
  static constexpr int kCentreWidth = 70;

  velm::Navigator& navigator_;
  bool created_ = false;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  chooser::NavigatorMode mode_ = chooser::NavigatorMode::Day;
  QPushButton* centre_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
};
