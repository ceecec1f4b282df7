#include "projects/screens/project_celebrate_screen.h"

#include "categories/screens/accomplishments_dlg.h"
#include "framework/screen_context.h"

namespace {
constexpr int kCelebrateSound = 102;
}  // namespace

CProjectCelebrateScreen::CProjectCelebrateScreen(ScreenContext& context, QWidget* parent)
    : CCelebrateScreen(group::kProject, screen::kProjectCelebrate, parent), context_(context) {}

void CProjectCelebrateScreen::PlayCelebrateSound() { context_.PlaySound(kCelebrateSound); }

void CProjectCelebrateScreen::OnAccomplishments() {
  AccomplishmentsDialogs().Run(context_.Document(), {shownGroup(), shownScreen(), shownDate()}, currentProject_);
}
