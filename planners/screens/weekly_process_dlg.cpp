/*
 * Builds a fixed-size dialog around one clickable chart, which accepts the dialog.
 */
#include "planners/screens/weekly_process_dlg.h"

#include "framework/dialog_units.h"
#include "framework/picture_button.h"
#include "planners/screens/planner_pictures.h"
#include "platform/qt/dialog_owner.h"

namespace {
constexpr int kChartWidth = 500;
constexpr int kChartHeight = 340;
}  // namespace

// The dialog grows by what the chart needs beyond its placeholder.
CWeeklyProcessDlg::CWeeklyProcessDlg(QWidget* parent)
    : QDialog(velm::DialogParent(parent)), chart_(new CPictureButton(this)) {
  setWindowTitle(QStringLiteral("Weekly Planning Process"));
  // Comes before LoadBitmaps, which needs the planner pictures registered.
  RegisterPlannerPictures();
  const QRect dialog = DialogUnits(0, 0, 186, 95);
  const QRect placeholder = DialogUnits(7, 7, 171, 81);
  // Keeps the margins around the placeholder: if the units gave a 320 by 175 dialog and a 300 by
  // 150 placeholder, the result would be 520 by 365.
  setFixedSize(dialog.width() - placeholder.width() + kChartWidth,
               dialog.height() - placeholder.height() + kChartHeight);
  chart_->Create({}, QRect(placeholder.topLeft(), QSize(kChartWidth, kChartHeight)), this, 1);
  chart_->LoadBitmaps(419);
  chart_->setObjectName(QStringLiteral("processChart"));
  connect(chart_, &QAbstractButton::clicked, this, &QDialog::accept);
}
