#pragma once

#include <QAbstractButton>

#include "core/grid_model.h"

// One column of a header bar: its title (the button text), its width rule,
// and the column's default cell kind and click action.
class CHeaderButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CHeaderButton(const QString& title, QWidget* parent = nullptr);

  velm::ColumnWidth GetWidth() const { return width_; }
  void SetWidth(velm::ColumnWidth rule) { width_ = rule; }
  velm::CellKind GetCellType() const { return cellType_; }
  void SetCellType(velm::CellKind type) { cellType_ = type; }
  velm::CellClick GetClickAction() const { return clickAction_; }
  void SetClickAction(velm::CellClick action) { clickAction_ = action; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  velm::ColumnWidth width_ = velm::ColumnWidth::Share(100);
  velm::CellKind cellType_ = velm::CellKind::None;
  velm::CellClick clickAction_ = velm::CellClick::None;
};
