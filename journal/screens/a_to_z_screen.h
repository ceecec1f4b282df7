#pragma once

#include <QWidget>

#include "core/velm_doc.h"
#include "framework/model_pane.h"
#include "framework/screen_view.h"

class CContactForm;
class ContactRows;

// The contacts, a row each and an empty row for a new one. A press makes a
// contact current, a double click opens its log, the pop-up deletes it. It
// prints the Address/Phone pages: four contacts a page.
class CContactListPane : public CModelPane {
  Q_OBJECT

 public:
  static constexpr int kContactsPerPage = 4;

  CContactListPane(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  // Selects the current contact's row (the empty row in the new-contact state).
  void SelectCurrent();
  int OnItemCustomAction(int s, int c, int i) override;
  void OnItemContextMenu(int s, int c, int i, const QRect& cell) override;
  int PreparePrinting(CPrintContext* ctx) override;
  void PrintPage(CPrintContext* ctx) override;

 signals:
  // The current contact or the list changed: the form and notes follow.
  void contactChanged();

 protected:
  void OnPageChanged() override;

 private:
  ContactRows* rows() const;
};

// The current contact's free notes; typing one in the new-contact state
// makes the contact.
class CContactNotesPane : public CModelPane {
  Q_OBJECT

 public:
  CContactNotesPane(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;

 signals:
  void contactChanged();

 protected:
  void OnPageChanged() override;
};

// Screen 601: the contact list on the left, the form of the current
// contact's texts right of it and its notes below the form.
class CAtoZScreen : public QWidget, public ScreenView, public PlanRecordHolder {
  Q_OBJECT

 public:
  static constexpr int kPrintMarker = 19;

  CAtoZScreen(ScreenContext& context, QWidget* parent);
  ~CAtoZScreen() override;

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;
  void PlanReplaced() override;
  void HandOverTypedText() override;

  CContactListPane* listPane() const { return list_; }
  CContactNotesPane* notesPane() const { return notes_; }
  CContactForm* form() const { return form_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The list sorted or changed its members: its rows and the selection.
  void RefreshList();
  // Another contact is current: the form and notes show it.
  void RefreshContact();

  CVELMDoc& doc_;
  CContactListPane* list_;
  CContactForm* form_;
  CContactNotesPane* notes_;
};
