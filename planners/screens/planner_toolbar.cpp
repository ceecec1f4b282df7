/*
 * Runs a group's bar: step buttons that move between its screens and choosers that show its date.
 * SetView records the address and, for the bar's own group, updates both; a click goes through
 * OnStep to the context's GoTo. The constructor registers the pictures before the buttons load
 * them by number.
 */
#include "planners/screens/planner_toolbar.h"

#include <algorithm>

#include "framework/drop_down_button.h"
#include "framework/picture_button.h"
#include "framework/screen_context.h"
#include "planners/screens/planner_pictures.h"

namespace {
constexpr int kChooserTop = 1;
constexpr int kChooserHeight = 32;
}  // namespace

CPlannerToolbar::CPlannerToolbar(ScreenContext& context, int group, const std::vector<Step>& steps, QWidget* parent)
    : QWidget(parent), context_(context), ownGroup_(group) {
  setObjectName(QStringLiteral("bar%1").arg(group));
  RegisterPlannerPictures();
  for (const Step& step : steps) {
    auto* button = new CPictureButton(this);
    button->Create(QString::fromLatin1(step.caption), step.rect, this, step.commandId);
    button->LoadBitmaps(step.upPicture, step.pressedPicture);
    button->setObjectName(QStringLiteral("step%1").arg(step.commandId));
    // Captures the id by value, since the step itself is a loop reference.
    connect(button, &QAbstractButton::clicked, this, [this, id = step.commandId] { OnStep(id); });
    steps_.emplace_back(step, button);
  }
}

void CPlannerToolbar::AddChooser(CDropDownButton* chooser, int facePicture, int fromRight, int width) {
  chooser->Create({}, QRect(), this, 0);
  chooser->LoadBitmap(facePicture);
  choosers_.push_back({chooser, fromRight, width});
  // Places the new chooser at once, without waiting for a resize; the event argument is unused, so
  // null will do.
  resizeEvent(nullptr);
}

void CPlannerToolbar::SetView(int group, int screen, velm::Time date) {
  group_ = group;
  screen_ = screen;
  date_ = BarDate(date);
  // The members above are set for another group too, so that OnStep can tell its bar is not the
  // one shown.
  if (group != ownGroup_) return;
  for (const Chooser& chooser : choosers_) chooser.button->SetView(group, screen, date_);
  for (const auto& [step, button] : steps_) button->SetHighlight(step.PressedOn(screen));
}

void CPlannerToolbar::OnStep(int commandId) {
  const auto found =
      std::find_if(steps_.begin(), steps_.end(), [commandId](const auto& s) { return s.first.commandId == commandId; });
  if (found == steps_.end() || group_ != ownGroup_ || found->first.screen == screen_) return;
  // Taking the focus ends an edit still open in a grid.
  setFocus(Qt::OtherFocusReason);
  context_.GoTo(ownGroup_, found->first.screen, date_);
}

CPictureButton* CPlannerToolbar::StepButton(int commandId) const {
  for (const auto& [step, button] : steps_) {
    if (step.commandId == commandId) return button;
  }
  return nullptr;
}

void CPlannerToolbar::resizeEvent(QResizeEvent*) {
  for (const Chooser& chooser : choosers_) {
    // With a bar 800 wide, fromRight 160 and width 100 give x 640 to 739.
    chooser.button->setGeometry(width() - chooser.fromRight, kChooserTop, chooser.width, kChooserHeight);
  }
}
