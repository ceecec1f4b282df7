/*
 * Builds the Create screen: a grid over the project's master plan with two totals beneath it. The
 * screen creates the labels and lends them to the grid through SetTotalLabels. Showing and
 * renewing the grid go through the base class first, then add the project's own steps.
 */
#include "projects/screens/project_create_screen.h"

#include <QLabel>
#include <QPainter>

#include "projects/project_master_plan.h"
#include "projects/project_print_table.h"

CProjectCreateGrid::CProjectCreateGrid(ScreenContext& context, QWidget* parent)
    : CCreateGrid(
          context, velm::ProjectMasterPlan::Columns(), screen::kProjectCreate, true,
          [](Plan& plan, CVELMProject& project, CProjectPane& pane) {
            return std::make_unique<velm::ProjectMasterPlan>(plan, project, pane.display(), pane.services());
          },
          parent) {
  setObjectName(QStringLiteral("projectCreateGrid"));
}

void CProjectCreateGrid::BeforeShown() {
  CCreateGrid::BeforeShown();
  ComposeCurrentProjectTitles(Document());
}

void CProjectCreateGrid::Renew() {
  CCreateGrid::Renew();
  // Comes after the base has renewed, so it works on the renewed grid.
  RevealFlaggedBlocks();
}

CProjectCreateScreen::CProjectCreateScreen(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      grid_(new CProjectCreateGrid(context, this)),
      estimated_(TotalLabel("Total Est. Time: 0 min", "estimatedTime")),
      must_(TotalLabel("Total Must Time: 0 min", "mustTime")) {
  grid_->Create(QRect(), this);
  grid_->SetTotalLabels(estimated_, must_);
}

// Called from the constructor's initializer list, so it may rely on the QWidget base, used here as
// parent, but not on the label members.
QLabel* CProjectCreateScreen::TotalLabel(const char* text, const char* name) {
  auto* label = new QLabel(QString::fromLatin1(text), this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

std::vector<PrintSection> CProjectCreateScreen::PrintedSections() { return {{project_print::kCreateGrid, {grid_}}}; }

void CProjectCreateScreen::resizeEvent(QResizeEvent*) {
  constexpr int kLabelHeight = 14;
  constexpr int kBottomGap = 17;
  const int cx = width();
  const int cy = height();
  // The 17 kept free is the labels' 14 and a gap of 3.
  grid_->setGeometry(0, 0, cx, cy - kBottomGap);
  estimated_->setGeometry(0, cy - kLabelHeight, cx / 2, kLabelHeight);
  // For a width of 301 the left label gets 150 and this one 151, so an odd pixel is not left bare.
  must_->setGeometry(cx / 2, cy - kLabelHeight, cx - cx / 2, kLabelHeight);
}

void CProjectCreateScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
}
