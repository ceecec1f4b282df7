#pragma once

#include <QWidget>

#include "framework/model_pane.h"
#include "framework/screen_view.h"

// The current contact's log: every cell of a row as tall as its tallest
// text, the time's among them, and at least two lines.
class CCommunicationLogPane : public CModelPane {
  Q_OBJECT

 public:
  CCommunicationLogPane(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  int GetItemHeight(int s, int c, int i) override;
};

// The current contact's commitments, mine on the left and theirs on the right.
class CCommitmentsPane : public CModelPane {
  Q_OBJECT

 public:
  CCommitmentsPane(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
};

// Screen 602: the log over the upper half, the commitments under it; on
// paper the same, the log over the upper half of each page.
class CCommunicationLogScreen : public QWidget, public ScreenView {
  Q_OBJECT

 public:
  static constexpr int kPrintMarker = 20;

  CCommunicationLogScreen(ScreenContext& context, QWidget* parent);

  void SetView(int group, int screen, velm::Time date) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;

  CCommunicationLogPane* logPane() const { return log_; }
  CCommitmentsPane* commitmentsPane() const { return commitments_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ScreenContext& context_;
  CCommunicationLogPane* log_;
  CCommitmentsPane* commitments_;
};
