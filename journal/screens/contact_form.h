#pragma once

#include <QWidget>
#include <array>

#include "journal/contact.h"

class ScreenContext;

// The fourteen texts of the current contact, each in its labelled edit.
// A text goes to the contact when its edit loses the focus: typed in the
// new-contact state it makes the contact, and a contact left with nothing
// goes; otherwise the list is sorted again.
class CContactForm : public QWidget {
  Q_OBJECT

 public:
  CContactForm(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen);
  // Shows the current contact's texts, or none in the new-contact state.
  void Refresh();
  // Hands the text of the edit with the focus to the contact now.
  void CommitFocusedField();
  // The plan went: what the edits show belongs to no contact any more, and
  // nothing goes anywhere until they show a contact again.
  void Forget();
  QWidget* field(ContactText which) const { return fields_[static_cast<std::size_t>(which)]; }

 signals:
  // After a text went to the contact: the list sorted, or the contact gone.
  void contactChanged(bool deleted);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnKillFocusField(std::size_t k);

  ScreenContext& context_;
  std::array<QWidget*, kContactTextCount> fields_{};
  bool showsPlan_ = false;
};
