#pragma once

#include <QWidget>

#include "core/velm_doc.h"
#include "framework/model_pane.h"
#include "framework/screen_view.h"

// The journal's entries, a row for each: the date and the keywords. The
// empty entries a save drops leave the rows shown at once.
class CJournalContentsPane : public CModelPane, public PlanRecordHolder {
  Q_OBJECT

 public:
  CJournalContentsPane(ScreenContext& context, QWidget* parent);
  ~CJournalContentsPane() override;

  void SetView(int group, int screen, velm::Time date) override;
  void PlanReplaced() override {}
  void JournalEntriesDropped() override { Renew(); }

 private:
  // Kept apart from the context, which ends before the pane does.
  CVELMDoc& doc_;
};

// Page 501: the contents pane over the whole page.
class CJournalContentsPage : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  static constexpr int kPrintMarker = 16;

  CJournalContentsPage(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;

  CJournalContentsPane* pane() const { return pane_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CJournalContentsPane* pane_;
};
