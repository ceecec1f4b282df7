/*
 * Hands the journal's two pages to the shared toolbar and banner bases. Each page is tied to a
 * command, a pair of picture numbers, a caption and a place on the bar, and both pages use one
 * banner picture. The header bar itself adds only the rule for when the day choosers show.
 */
#include "journal/screens/journal_bars.h"

#include "core/command_ids.h"
#include "journal/screens/journal_pictures.h"

namespace {

constexpr int kBannerPicture = 348;

// The pictures are registered before the bases load them.
std::vector<CPlannerToolbar::Step> Pages() {
  RegisterJournalPictures();
  return {{command::kJournalEntryPage, screen::kJournalEntry, 384, 379, "Entry", QRect(0, 1, 58, 32)},
          {command::kJournalContentsPage, screen::kJournalContents, 386, 385, "TOC", QRect(58, 1, 58, 32)}};
}

std::vector<CPlannerBanner::ScreenPicture> Pictures() {
  RegisterJournalPictures();
  return {{screen::kJournalContents, kBannerPicture}, {screen::kJournalEntry, kBannerPicture}};
}

}  // namespace

CJournalHeaderBar::CJournalHeaderBar(ScreenContext& context, QWidget* parent)
    : CDayChoosersToolbar(context, group::kJournal, Pages(), parent) {}

void CJournalHeaderBar::SetView(int group, int screen, velm::Time date) {
  CPlannerToolbar::SetView(group, screen, date);
  // The base has already taken the new address; for another group the choosers stay as they were.
  if (group != group::kJournal) return;
  // Only an entry has a day to choose.
  if (screen == screen::kJournalContents || screen == screen::kJournalEntry) {
    ShowChoosers(screen == screen::kJournalEntry);
  }
}

CJournalBanner::CJournalBanner(QWidget* parent) : CPlannerBanner(group::kJournal, Pictures(), parent) {}
