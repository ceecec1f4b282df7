#include "journal/screens/journal_contents_page.h"

#include <QPainter>

#include "core/velm_doc.h"
#include "framework/screen_context.h"
#include "journal/journal_contents.h"

namespace {

velm::GridColumn Column(int id, const char* title, int share, int printedTenths) {
  velm::GridColumn column;
  column.id = id;
  column.title = title;
  column.width = velm::ColumnWidth::Share(share);
  column.printShare = static_cast<float>(printedTenths) / 10;
  return column;
}

std::vector<velm::GridColumn> Columns() {
  velm::GridColumn date = Column(JournalContents::kDate, "Date", 20, 1);
  // The keywords make a row tall; the date stands level with them.
  date.heightOf = JournalContents::kKeywords;
  return {date, Column(JournalContents::kKeywords, "Keywords", 80, 9)};
}

}  // namespace

CJournalContentsPane::CJournalContentsPane(ScreenContext& context, QWidget* parent)
    : CModelPane(context, Columns(), PaneOptions{.selection = SelectionMode::Row}, parent) {
  setObjectName(QStringLiteral("journalContentsPane"));
}

void CJournalContentsPane::SetView(int group, int screen, velm::Time) {
  if (group != group::kJournal || screen != screen::kJournalContents) return;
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
