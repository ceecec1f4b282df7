/*
 * Lays out the four Enterprise screens over the same area, fills the space around them, and makes
 * the record of the project chosen for the group.
 */
#include "categories/screens/enterprise_frame.h"

#include <QPainter>

#include "core/velm_doc.h"
#include "framework/group_record.h"

namespace {
constexpr int kScreenInset = 3;
}  // namespace

CEnterpriseFrame::CEnterpriseFrame(const ModuleSetup& setup, ScreenContext& context, QWidget* parent)
    : CModuleWnd(setup, context, parent) {}

// The tracking screen's panes reach the frame's edges; the others stand inset.
void CEnterpriseFrame::resizeEvent(QResizeEvent*) {
  // A 600 by 400 window gives an inner rectangle of 594 by 394 at (3, 3).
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

std::unique_ptr<GroupRecord> MakeEnterpriseProjectRecord(ScreenContext& context, QWidget& moduleWindow) {
  return std::make_unique<GroupRecordOf<CVELMProject>>(
      group::kEnterprise, context, moduleWindow,
      [](int group, int screen, std::int32_t shown) {
        // An address of the overview screen resets the project to -1, for none, whatever was shown
        // before; other addresses keep the id.
        return group == group::kEnterprise && screen == screen::kKeyResultsOverview ? -1 : shown;
      },
      [](CVELMDoc& plan, std::int32_t id) { return plan.GetProjectList().FindById(id); });
}
