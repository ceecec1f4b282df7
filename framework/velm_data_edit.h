#pragma once

#include "framework/velm_rich_edit_ctrl.h"

class CCellGrid;

// The grid's in-place editor: Tab ends the edit, Enter ends it and moves on
// down the column, and losing the focus outside the grid ends it.
class CVELMDataEdit : public CVELMRichEditCtrl {
  Q_OBJECT

 public:
  CVELMDataEdit(CCellGrid& grid, bool rich, QWidget* parent);
  bool IsRich() const { return rich_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  CCellGrid& grid_;
  bool rich_;
};
