#pragma once

#include <QWidget>

class QToolButton;

// A spin control beside an edit field. It reports each arrow press as a
// position delta, as the Windows up-down does with its default range: the up
// arrow reports -1 and the down arrow +1; the dialog steps its field itself.
class CUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit CUpDown(QWidget* parent = nullptr);

 signals:
  void deltaPos(int delta);

 private:
  QToolButton* up_;
  QToolButton* down_;
};
