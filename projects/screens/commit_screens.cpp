/*
 * Lays out the four coupled panes of a commit screen and hands view, project and font changes to
 * them. After a change of view, project or size the outcome list is renewed last, because its row
 * heights depend on the grid's. Printing uses separate panes, which are turned to a page by its
 * section code before that page prints.
 */
#include "projects/screens/commit_screens.h"

#include <QPainter>
#include <QStyle>

#include "core/screen_ids.h"
#include "projects/project_print_table.h"
#include "projects/screens/commit_panes.h"
#include "projects/screens/timeline_print_pane.h"

namespace {

using Role = CCommitPane::Role;
using Layout = velm::TimelinePage::Layout;

constexpr int kLeftWidth = 180;
constexpr int kTopHeight = 36;

CCommitPane* MakePane(ScreenContext& context, velm::CommitScale scale, Role role, const char* name,
                      QWidget* parent) {
  auto* pane = new CCommitPane(context, scale, role, parent);
  pane->setObjectName(QString::fromLatin1(name));
  return pane;
}

}  // namespace

CProjectCommitScreen::CProjectCommitScreen(ScreenContext& context, velm::CommitScale scale, QWidget* parent)
    : QWidget(parent),
      scale_(scale),
      corner_(MakePane(context, scale, Role::Corner, "commitCornerPane", this)),
      header_(MakePane(context, scale, Role::Header, "commitHeaderPane", this)),
      outcomes_(MakePane(context, scale, Role::Outcomes, "commitOutcomePane", this)),
      grid_(MakePane(context, scale, Role::Grid, "commitGrid", this)),
      printPane_(new CTimelinePrintPane(
          context, scale == velm::CommitScale::Weeks ? Layout::FourWeeks : Layout::WeekByDay, this)) {
  printPane_->setObjectName(QStringLiteral("timelinePagePane"));
  // Only the weeks screen gets this pane, so PrintedSections tests for it.
  if (scale == velm::CommitScale::Weeks) {
    timelinePane_ = new CTimelinePrintPane(context, Layout::Resources, this);
    timelinePane_->setObjectName(QStringLiteral("projectTimelinePane"));
  }
  // Has to wait until all four panes exist, as each is told of the header, the list and the grid.
  for (CCommitPane* pane : Panes()) pane->Couple(header_, outcomes_, grid_);
  // Changes made in the list or the grid show in the other.
  outcomes_->ShowChangesIn(grid_);
  grid_->ShowChangesIn(outcomes_);
}

void CProjectCommitScreen::SetView(int group, int screen, velm::Time date) {
  for (CCommitPane* pane : Panes()) pane->SetView(group, screen, date);
  RenewRows();
}

// The list's rows measure the grid's resources, whose column the grid has just laid out.
void CProjectCommitScreen::RenewRows() {
  if (outcomes_->IsShown() && outcomes_->project()) outcomes_->Renew();
}

void CProjectCommitScreen::SetCurrentProject(int projectId) {
  for (CCommitPane* pane : Panes()) pane->SetCurrentProject(projectId);
  RenewRows();
}

// Takes the same path as a change of project, so the list's rows are measured anew too.
void CProjectCommitScreen::RefreshProject() { SetCurrentProject(-1); }

void CProjectCommitScreen::SetScreenFont(const QFont& font) {
  for (CCommitPane* pane : Panes()) pane->SetFont(font);
}

std::vector<PrintSection> CProjectCommitScreen::PrintedSections() {
  std::vector<PrintSection> sections;
  const auto add = [&sections](int code, CTimelinePrintPane* pane) {
    PrintSection section;
    section.marker = code;
    section.panes = {pane};
    // The four-week or week-by-day pages share one pane, so it must be turned to the right page
    // before each is drawn. The pane and code are captured by value, as the function outlives this
    // call.
    section.beforePage = [pane, code] { pane->ShowPage(code); };
    sections.push_back(std::move(section));
  };
  if (timelinePane_) add(project_print::kTimeline, timelinePane_);
  const int kind =
      scale_ == velm::CommitScale::Weeks ? print_kind::kProjectCommitWeeks : print_kind::kProjectCommitDays;
  for (const int code : project_print::SectionsOf(kind)) {
    // SectionsOf lists kTimeline for both scales. It is skipped here because the weeks screen has
    // added it above with its own pane and the days screen has no pane for it.
    if (code != project_print::kTimeline) add(code, printPane_);
  }
  return sections;
}

void CProjectCommitScreen::resizeEvent(QResizeEvent*) {
  const int cx = width();
  const int cy = height();
  corner_->setGeometry(0, 0, kLeftWidth, kTopHeight);
  header_->setGeometry(kLeftWidth, 0, cx - kLeftWidth, kTopHeight);
  // The list ends level with the grid's rows, above its horizontal scroll bar.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // With a height of 600 and a bar of 16 the list gets 600 - 36 - 16 = 548 and the grid 564.
  outcomes_->setGeometry(0, kTopHeight, kLeftWidth, cy - kTopHeight - bar);
  grid_->setGeometry(kLeftWidth, kTopHeight, cx - kLeftWidth, cy - kTopHeight);
  RenewRows();
}

// Shows in the strip under the list, which is as high as the scroll bar and covered by none of the
// four panes.
void CProjectCommitScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}

CProjectCommitWeeksScreen::CProjectCommitWeeksScreen(ScreenContext& context, QWidget* parent)
    : CProjectCommitScreen(context, velm::CommitScale::Weeks, parent) {}

CProjectCommitDaysScreen::CProjectCommitDaysScreen(ScreenContext& context, QWidget* parent)
    : CProjectCommitScreen(context, velm::CommitScale::Days, parent) {}
