#pragma once

#include <QWidget>

#include "framework/group_record.h"
#include "framework/screen_view.h"
#include "projects/commit_timeline.h"
#include "projects/project.h"

class CCommitPane;
class CTimelinePrintPane;
class ScreenContext;

// A commit screen of the current project: the corner and the outcome list
// on the left, the header and the grid of weeks (404) or days (407) on the
// right, and the timeline pages printed from it, which are never shown.
class CProjectCommitScreen : public QWidget, public ScreenView, public RecordView<CVELMProject> {
  Q_OBJECT

 public:
  void SetView(int group, int screen, velm::Time date) override;
  // Told once its panes show the project.
  void ShowRecord(CVELMProject* project, RecordChange change) override;
  void SetScreenFont(const QFont& font) override;
  std::vector<PrintSection> PrintedSections() override;

  CCommitPane* corner() const { return corner_; }
  CCommitPane* header() const { return header_; }
  CCommitPane* outcomes() const { return outcomes_; }
  CCommitPane* grid() const { return grid_; }
  // The four-week or week-by-day pages, and by weeks the outcomes with their resources.
  CTimelinePrintPane* printPane() const { return printPane_; }
  CTimelinePrintPane* timelinePane() const { return timelinePane_; }

 protected:
  CProjectCommitScreen(ScreenContext& context, velm::CommitScale scale, QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Panes over the project, in the order they take an address.
  std::vector<CCommitPane*> Panes() const { return {corner_, header_, outcomes_, grid_}; }
  void RenewRows();

  velm::CommitScale scale_;
  CCommitPane* corner_;
  CCommitPane* header_;
  CCommitPane* outcomes_;
  CCommitPane* grid_;
  // The outcomes with their resources (by weeks only), then the pages.
  CTimelinePrintPane* timelinePane_ = nullptr;
  CTimelinePrintPane* printPane_;
};

// Screen 404, Commit > Weeks.
class CProjectCommitWeeksScreen : public CProjectCommitScreen {
  Q_OBJECT

 public:
  CProjectCommitWeeksScreen(ScreenContext& context, QWidget* parent);
};

// Screen 407, Commit > Days.
class CProjectCommitDaysScreen : public CProjectCommitScreen {
  Q_OBJECT

 public:
  CProjectCommitDaysScreen(ScreenContext& context, QWidget* parent);
};
