/*
 * Draws the banner's buttons and turns their clicks into navigation. Each click reaches OnButton
 * with a command id, which is looked up in kindButtons_ to find the screen to open; SetView later
 * comes back with the screen shown and moves the highlight to its button. The exit button stands
 * outside that table because it leaves the group and is never highlighted.
 */
#include "categories/screens/zuvi_banner.h"

#include <algorithm>

#include "categories/screens/area_menu_button.h"
#include "categories/screens/zuvi_pictures.h"
#include "core/command_ids.h"
#include "core/velm_doc.h"
#include "framework/picture_button.h"
#include "framework/screen_context.h"

namespace {

// The pictures are drawn before the banner loads them; both title strips are
// one picture.
std::vector<CPlannerBanner::ScreenPicture> TitlePictures() {
  // This runs while the base class's arguments are evaluated, before the members are initialised,
  // so the button pictures are registered too by the time MakeButton asks for them.
  RegisterZuviPictures();
  return {{screen::kZuviProfessional, zuvi_picture::kTitleStrip},
          {screen::kZuviPersonal, zuvi_picture::kTitleStrip},
          {screen::kZuviCompany, zuvi_picture::kTitleStrip}};
}

// The banner is the button's Qt parent and deletes it, so the raw pointers kept in the members
// need no cleanup.
CPictureButton* MakeButton(QWidget* banner, int id, const QRect& rect, int up, int down) {
  auto* button = new CPictureButton(banner);
  button->Create({}, rect, banner, id);
  button->LoadBitmaps(up, down);
  button->setObjectName(QStringLiteral("banner%1").arg(id));
  return button;
}

}  // namespace

// The buttons tile one block without gaps: company spans x 440 to 457, the two wide ones 457 to
// 569, stacked at y 12 to 28 and 28 to 44, and exit 569 to 586.
CZuviBanner::CZuviBanner(ScreenContext& context, QWidget* parent)
    : CPlannerBanner(group::kZuvi, TitlePictures(), parent),
      context_(context),
      kindButtons_{
          {command::kZuviProfessional, screen::kZuviProfessional,
           MakeButton(this, command::kZuviProfessional, QRect(457, 12, 112, 16), zuvi_picture::kProfessionalUp,
                      zuvi_picture::kProfessionalDown)},
          {command::kZuviPersonal, screen::kZuviPersonal,
           MakeButton(this, command::kZuviPersonal, QRect(457, 28, 112, 16), zuvi_picture::kPersonalUp,
                      zuvi_picture::kPersonalDown)},
          {command::kZuviCompany, screen::kZuviCompany,
           MakeButton(this, command::kZuviCompany, QRect(440, 12, 17, 32), zuvi_picture::kCompanyUp,
                      zuvi_picture::kCompanyDown)},
      },
      exit_(MakeButton(this, command::kZuviExit, QRect(569, 12, 17, 32), zuvi_picture::kExitUp,
                       zuvi_picture::kExitDown)),
      chooser_(new CAreaMenuButton(context, this)) {
  chooser_->Create({}, QRect(11, 24, 292, 25), this, 0);
  for (const KindButton& kind : kindButtons_) {
    // The id is captured by value because the loop's reference is gone when the click comes.
    connect(kind.button, &QAbstractButton::clicked, this, [this, id = kind.id] { OnButton(id); });
  }
  connect(exit_, &QAbstractButton::clicked, this, [this] { OnButton(command::kZuviExit); });
}

CPictureButton* CZuviBanner::button(int id) const {
  if (id == command::kZuviExit) return exit_;
  for (const KindButton& kind : kindButtons_) {
    if (kind.id == id) return kind.button;
  }
  return nullptr;
}

void CZuviBanner::SetView(int group, int screen, velm::Time date) {
  CPlannerBanner::SetView(group, screen, date);
  // Under another group the highlights stay as they were, while the chooser below is told of every
  // view.
  if (group == group::kZuvi) {
    for (const KindButton& kind : kindButtons_) kind.button->SetHighlight(kind.screen == screen);
  }
  chooser_->SetView(group, screen, date);
}

// The button of the screen already shown does nothing, not even the
// navigation's autosave.
void CZuviBanner::OnButton(int id) {
  // Taking the focus first lets a widget that held it see its focus-out before the navigation
  // starts.
  setFocus(Qt::OtherFocusReason);
  if (id == command::kZuviExit) {
    context_.GoTo(group::kProject, screen::kProjectMustOutcome, velm::GetToday());
    return;
  }
  const auto kind = std::find_if(kindButtons_.begin(), kindButtons_.end(),
                                 [id](const KindButton& button) { return button.id == id; });
  // An id that belongs to no kind button is dropped here, before the iterator is read.
  if (kind == kindButtons_.end() || shownScreen() == kind->screen) return;
  // Stored before GoTo, so that whatever reads it during the navigation finds the new screen.
  context_.Document().zuviScreen = kind->screen;
  context_.GoTo(group::kZuvi, kind->screen, velm::GetToday());
}
