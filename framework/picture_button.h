#pragma once

#include <QAbstractButton>

#include "framework/dib_bitmap.h"

// A push button that shows one of its pictures by state; its caption is not
// drawn.
class CPictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CPictureButton(QWidget* parent = nullptr);

  bool Create(const QString& caption, const QRect& rect, QWidget* parent, int id);
  // Pictures given as 0 are left out; false when up is 0.
  bool LoadBitmaps(int up, int down = 0, int focus = 0, int disabled = 0);
  int commandId() const { return commandId_; }
  // The pressed look, kept whatever the mouse does: the step of the shown screen.
  void SetHighlight(bool highlight);
  bool highlight() const { return highlight_; }

  // The picture that the button's present state shows.
  const CDibBitmap& CurrentPicture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int commandId_ = 0;
  bool highlight_ = false;
  CDibBitmap up_;
  CDibBitmap down_;
  CDibBitmap focus_;
  CDibBitmap disabled_;
};
