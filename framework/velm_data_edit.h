#pragma once

#include "framework/velm_rich_edit_ctrl.h"

class CCellGrid;

// The grid's in-place editor: Tab and Shift+Tab end the edit and move on to
// the next and the previous cell, Enter ends it and moves on down the
// column, Escape ends it keeping the cell's text, and losing the focus
// outside the grid ends it. It stands on its cell, as wide, and grows
// downwards only when its text needs more lines than the cell has; a click
// on it where another cell lies is that cell's click.
class CVELMDataEdit : public CVELMRichEditCtrl {
  Q_OBJECT

 public:
  CVELMDataEdit(CCellGrid& grid, bool rich, QWidget* parent);
  bool IsRich() const { return rich_; }
  // The height its text takes, in pixels.
  int TextHeight() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CCellGrid& grid_;
  bool rich_;
};
