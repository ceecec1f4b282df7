/*
 * Declares the strip along the top of the shell, which owns the groups' bars as child windows and
 * picks the visible one from the last address it was given.
 */
#pragma once

#include <QPixmap>
#include <QWidget>
#include <utility>
#include <vector>

#include "shell/screen_address.h"

class CHomeButton;
class ScreenContext;

// The 42-pixel top bar: the shown group's tool or step bar and the home button.
class CHeaderStripWnd : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 42;

  CHeaderStripWnd(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date);

  // Null for a group without a bar; the home group gives the title bar.
  QWidget* bar(int group) const;
  CHomeButton* homeButton() const { return homeButton_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowBar(int group, bool show);

  // -1 until the first address, which therefore counts as a change of group.
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  QPixmap middle_;
  QPixmap leftEnd_;
  QPixmap rightEnd_;
  CHomeButton* homeButton_;
  QWidget* titleBar_;
  std::vector<std::pair<int, QWidget*>> bars_;
};
