#pragma once

#include <QLineEdit>

#include "core/palm_user.h"
#include "framework/statement_edit.h"

// The journal entry's notes editor: the statement editor whose pop-up also
// adds the selected words to the entry's keywords and, while a Palm user is
// known, imports a memo pad category into the entry.
class CJournalRichEdit : public CStatementEdit {
  Q_OBJECT

 public:
  CJournalRichEdit(const PalmUser& palm, QWidget* parent);

  velm::PopupMenu BuildMenu(bool fromKeyboard) const override;

 signals:
  void addToKeywords(const QString& words);
  void importPalmCategory(int command);

 protected:
  void RunMenuCommand(int commandId) override;

 private:
  const PalmUser& palm_;
};

// The one-line keywords edit under the notes; it says when it loses the focus.
class CKeywordsEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CKeywordsEdit(QWidget* parent);

 signals:
  void focusLost();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};
