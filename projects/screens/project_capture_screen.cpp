/*
 * Joins two lists over the current project on the Capture screen: its captures above and its block
 * outcomes below. Each pane is given columns, the screen it belongs to and a maker for its model,
 * so the screen itself holds no project data. Addresses and fonts are passed on to both panes, and
 * only the capture list is offered for printing.
 */
#include "projects/screens/project_capture_screen.h"

#include <QPainter>

#include "framework/screen_context.h"
#include "projects/project_capture_list.h"
#include "projects/project_print_table.h"
#include "projects/screens/project_pane.h"

CProjectCaptureScreen::CProjectCaptureScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      captures_(new CProjectPane(context, velm::ProjectCaptureList::Columns(), {SelectionMode::Cells},
                                 {screen::kProjectCapture},
                                 [](Plan& plan, CVELMProject& project, CProjectPane& pane) {
                                   return std::make_unique<velm::ProjectCaptureList>(plan, project, pane.display(),
                                                                                     pane.services());
                                 })),
      blockOutcomes_(new CProjectPane(context, velm::BlockOutcomes::Columns(), {}, {screen::kProjectCapture},
                                      [](Plan& plan, CVELMProject& project, CProjectPane& pane) {
                                        return std::make_unique<velm::ProjectBlockOutcomes>(plan, project,
                                                                                            pane.display());
                                      })) {
  captures_->setObjectName(QStringLiteral("projectCaptureList"));
  blockOutcomes_->setObjectName(QStringLiteral("projectBlockOutcomes"));
  captures_->Create(QRect(), this);
  blockOutcomes_->Create(QRect(), this);
  // The link runs one way, from the capture list to the block outcomes, and needs both panes to
  // exist.
  captures_->ShowChangesIn(blockOutcomes_);
}

void CProjectCaptureScreen::SetView(int group, int screen, velm::Time date) {
  // The Palm user is read before either pane takes the address. Other addresses skip the read but
  // still reach the panes.
  if (group == group::kProject && screen == screen::kProjectCapture) context_.ReadPalmUser();
  captures_->SetView(group, screen, date);
  blockOutcomes_->SetView(group, screen, date);
}

void CProjectCaptureScreen::SetScreenFont(const QFont& font) {
  captures_->SetFont(font);
  blockOutcomes_->SetFont(font);
}

std::vector<PrintSection> CProjectCaptureScreen::PrintedSections() {
  return {{project_print::kCaptureList, {captures_}}};
}

void CProjectCaptureScreen::resizeEvent(QResizeEvent*) {
  constexpr int kGap = 3;
  const int cx = width();
  const int cy = height();
  // With a height of 402, cy / 4 is 100: the captures get 299 and the outcomes start at 302, so
  // the pixels lost in rounding go to the upper list.
  captures_->setGeometry(0, 0, cx, cy - cy / 4 - kGap);
  blockOutcomes_->setGeometry(0, cy - cy / 4, cx, cy / 4);
}

void CProjectCaptureScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
