#pragma once

#include "core/popup_menu.h"
#include "framework/velm_rich_edit_ctrl.h"

// The editor of a free text of the plan (a statement, a category's vision,
// a journal entry): it hands its text over when it loses the keyboard focus,
// and at every change when asked, and its pop-up carries the Edit commands.
class CStatementEdit : public CVELMRichEditCtrl {
  Q_OBJECT

 public:
  explicit CStatementEdit(QWidget* parent);

  void SetHandsOverEveryChange(bool everyChange);
  // Hands the text over now, as losing the focus does.
  void HandOver() { emit handOver(); }
  // A request from the keyboard closes the entries with a separator.
  virtual velm::PopupMenu BuildMenu(bool fromKeyboard) const;

 signals:
  void handOver();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A command chosen from the pop-up.
  virtual void RunMenuCommand(int commandId);

 private:
  QMetaObject::Connection everyChange_;
};
