#pragma once

#include <QAbstractButton>

#include "core/popup_menu.h"
#include "framework/dib_bitmap.h"
#include "platform/dates.h"

// A button with a face picture and a caption that drops a pop-up menu built
// by its subclass; a chosen item comes back as OnCommand with its id.
// The day, week, month and year choosers and the record choosers derive from it.
class CDropDownButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CDropDownButton(QWidget* parent = nullptr);

  bool Create(const QString& caption, const QRect& rect, QWidget* parent, int id);
  void LoadBitmap(int id);

  // The base offers the single item "Base Class" (id 0).
  virtual velm::PopupMenu BuildMenu();
  // Keeps the screen address; subclasses also set their caption.
  virtual void SetView(int group, int screen, velm::Time date);
  // A command chosen from the dropped menu.
  virtual void OnCommand(int commandId);

  // Builds the menu, shows it under the button through the screens' menus
  // and runs the chosen command.
  void DropMenu();

  int group() const { return group_; }
  int screen() const { return screen_; }
  velm::Time date() const { return date_; }
  int commandId() const { return commandId_; }
  // The caption as drawn: fitted between 5 pixels on the left and 20 on the right.
  QString FittedCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int commandId_ = 0;
  int group_ = -1;
  int screen_ = -1;
  velm::Time date_ = 0;
  CDibBitmap face_;
};
