#pragma once

#include <QAbstractButton>
#include <QPixmap>

// The top bar's picture button that leads back to the home screen.
class CHomeButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CHomeButton(QWidget* parent);
  QSize sizeHint() const override { return {30, 32}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap normal_;
  QPixmap pressed_;
};
