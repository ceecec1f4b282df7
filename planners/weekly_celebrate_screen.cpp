/*
 * Ties the shared celebrate screen to the weekly group, passing the sound on to the main frame and
 * opening the accomplishments dialog for the address now shown. Without a frame or a document the
 * respective call does nothing.
 */
#include "planners/weekly_celebrate_screen.h"

#include "categories/screens/accomplishments_dlg.h"
#include "core/velm_doc.h"
#include "shell/main_frame.h"

CWeeklyCelebrateScreen::CWeeklyCelebrateScreen(QWidget* parent)
    : CCelebrateScreen(group::kWeekly, screen::kWeeklyCelebrate, parent) {
  setObjectName(QStringLiteral("weeklyCelebrateScreen"));
}

void CWeeklyCelebrateScreen::PlayCelebrateSound() {
  if (CMainFrame* frame = GetMainFrame()) frame->PlayCelebrateSound();
}

void CWeeklyCelebrateScreen::OnAccomplishments() {
  if (CVELMDoc* doc = CVELMDoc::GetDoc()) {
    AccomplishmentsDialogs().Run(*doc, {shownGroup(), shownScreen(), shownDate()}, -1);
  }
}
