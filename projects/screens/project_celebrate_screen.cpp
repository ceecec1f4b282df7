/*
 * Opens the accomplishments dialog for the address on show, passing the project id last kept by
 * ShowRecord, or -1 without one.
 */
#include "projects/screens/project_celebrate_screen.h"

#include "categories/screens/accomplishments_dlg.h"
#include "framework/screen_context.h"

CProjectCelebrateScreen::CProjectCelebrateScreen(ScreenContext& context, QWidget* parent)
    : CCelebrateScreen(context, group::kProject, screen::kProjectCelebrate, parent) {}

void CProjectCelebrateScreen::OnAccomplishments() {
  AccomplishmentsDialogs().Run(context().Document(), {shownGroup(), shownScreen(), shownDate()}, currentProject_);
}
