#pragma once

#include <QAbstractButton>

// One column of a header bar: its title (the button text), its width rule
// (> 0 a percentage of the free width, < 0 a fixed -width pixels, 0 none),
// and the column's default cell type and click action.
class CHeaderButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CHeaderButton(const QString& title, QWidget* parent = nullptr);

  int GetWidth() const { return width_; }
  void SetWidth(int rule) { width_ = rule; }
  int GetCellType() const { return cellType_; }
  void SetCellType(int type) { cellType_ = type; }
  int GetClickAction() const { return clickAction_; }
  void SetClickAction(int action) { clickAction_ = action; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_ = 100;
  int cellType_ = -1;
  int clickAction_ = -1;
};
