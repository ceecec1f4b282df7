#pragma once

#include <QWidget>

#include "framework/model_pane.h"
#include "framework/screen_view.h"

// The journal's entries, a row for each: the date and the keywords.
class CJournalContentsPane : public CModelPane {
  Q_OBJECT

 public:
  CJournalContentsPane(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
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
