#include "categories/screens/enterprise_frame.h"

#include <QPainter>

#include "categories/screens/key_results_monthly_screen.h"
#include "shell/screen_table.h"

namespace {
constexpr int kScreenInset = 3;
}  // namespace

CEnterpriseFrame::CEnterpriseFrame(ScreenContext& context, QWidget* parent)
    : CModuleWnd(group::kEnterprise, ScreensOf(group::kEnterprise), {}, context, parent) {}

void CEnterpriseFrame::SetProject(std::int32_t projectId) {
  static_cast<CKeyResultsMonthlyScreen*>(screenWindow(screen::kKeyResultsOverview))->SetProject(projectId);
}

// The tracking screen's panes reach the frame's edges; the others stand inset.
void CEnterpriseFrame::resizeEvent(QResizeEvent*) {
  const QRect inside = rect().adjusted(kScreenInset, kScreenInset, -kScreenInset, -kScreenInset);
  for (const int screen : {screen::kMasterCommit, screen::kLeverageMaster, screen::kKeyResultsOverview}) {
    screenWindow(screen)->setGeometry(inside);
  }
  screenWindow(screen::kKeyResultsTracking)->setGeometry(rect());
}

void CEnterpriseFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
}
