/*
 * Builds the journal's module window from the screens and section printing the shell's table gives
 * for its group.
 */
#include "journal/screens/journal_screen.h"

#include "shell/screen_table.h"

CJournalScreen::CJournalScreen(ScreenContext& context, QWidget* parent)
    : CModuleWnd(group::kJournal, ScreensOf(group::kJournal), SectionPrintingOf(group::kJournal), context, parent) {}
