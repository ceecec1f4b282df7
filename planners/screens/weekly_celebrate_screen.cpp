/*
 * Passes the weekly group and screen to the shared base, and runs the accomplishments dialog for
 * whatever group, screen and date are shown when asked.
 */
#include "planners/screens/weekly_celebrate_screen.h"

#include "categories/screens/accomplishments_dlg.h"
#include "framework/screen_context.h"

CWeeklyCelebrateScreen::CWeeklyCelebrateScreen(ScreenContext& context, QWidget* parent)
    : CCelebrateScreen(context, group::kWeekly, screen::kWeeklyCelebrate, parent) {
  setObjectName(QStringLiteral("weeklyCelebrateScreen"));
}

void CWeeklyCelebrateScreen::OnAccomplishments() {
  AccomplishmentsDialogs().Run(context().Document(), {shownGroup(), shownScreen(), shownDate()}, -1);
}
