#pragma once

#include <QPixmap>
#include <QWidget>

// The picture shown over the start for 3000 ms, or until the first key or
// mouse-button press, which it takes for itself.
class CSplashWnd : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowMilliseconds = 3000;

  static void EnableSplashScreen(bool enable);
  // Does nothing when the splash is switched off or already shown.
  static void ShowSplashScreen(QWidget* parent = nullptr);
  static void HideSplashScreen();
  static CSplashWnd* Current();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CSplashWnd(QWidget* parent);
  ~CSplashWnd() override;

  // Drawn when the window is first painted.
  QPixmap picture_;
};
