#pragma once

#include <QLineEdit>

#include "framework/statement_edit.h"

// The journal entry's notes editor: the statement editor whose pop-up also
// adds the selected words to the entry's keywords.
class CJournalRichEdit : public CStatementEdit {
  Q_OBJECT

 public:
  explicit CJournalRichEdit(QWidget* parent);

  velm::PopupMenu BuildMenu(bool fromKeyboard) const override;

 signals:
  void addToKeywords(const QString& words);

 protected:
  void RunMenuCommand(int commandId) override;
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
