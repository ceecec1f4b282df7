/*
 * Shows the journal's entries as rows in a pane that fills the page, and prints that pane under
 * its own title. A visit to the page binds a fresh row model and renews the rows. Between visits
 * the pane stays registered with the document, which is how dropped entries reach it.
 */
#include "journal/screens/journal_contents_page.h"

#include <QPainter>

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "journal/journal_contents.h"

CJournalContentsPane::CJournalContentsPane(ScreenContext& context, QWidget* parent)
    : CModelPane(context, JournalContents::Columns(), PaneOptions{.selection = SelectionMode::Row}, parent),
      doc_(context.Document()) {
  setObjectName(QStringLiteral("journalContentsPane"));
  doc_.AddRecordHolder(this);
}

CJournalContentsPane::~CJournalContentsPane() { doc_.RemoveRecordHolder(this); }

void CJournalContentsPane::SetView(int group, int screen, velm::Time) {
  if (group != group::kJournal || screen != screen::kJournalContents) return;
  // The model is built from the journal the document holds at this moment. PlanReplaced does
  // nothing, so after a replacement this is where the pane picks up the new journal.
  Bind(std::make_unique<JournalContents>(context().Document().GetJournal()));
  Renew();
}

CJournalContentsPage::CJournalContentsPage(ScreenContext& context, QWidget* parent)
    : QWidget(parent), pane_(new CJournalContentsPane(context, this)) {
  pane_->Create(QRect(), this);
}

void CJournalContentsPage::SetView(int group, int screen, velm::Time date) { pane_->SetView(group, screen, date); }

void CJournalContentsPage::SetScreenFont(const QFont& font) { pane_->SetFont(font); }

std::vector<PrintSection> CJournalContentsPage::PrintedSections() {
  PrintSection contents;
  contents.marker = kPrintMarker;
  contents.panes = {pane_};
  contents.header = [] { return std::pair{QString(), QStringLiteral("Journal Contents")}; };
  return {contents};
}

void CJournalContentsPage::resizeEvent(QResizeEvent*) { pane_->setGeometry(rect()); }

void CJournalContentsPage::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), palette().button()); }
