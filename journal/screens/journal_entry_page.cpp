/*
 * Shows one day's journal entry for editing: the notes in a pane and the keywords in a line below.
 * Pane and page each remember the day they show, and typed text is stored under that day before a
 * new address replaces it. Both store through the same journal helper, when the focus is lost or
 * the address changes. When the plan is replaced both forget their day, which turns later stores
 * into no-ops.
 */
#include "journal/screens/journal_entry_page.h"

#include <QApplication>

#include "framework/date_navigator.h"
#include "framework/screen_context.h"
#include "framework/screen_services.h"
#include "journal/journal_day.h"
#include "journal/screens/journal_editors.h"
#include "palm/memo_import.h"
#include "palm/palm_messages.h"

namespace {

constexpr int kKeywordsHeight = 18;
constexpr int kLabelWidth = 72;
constexpr int kKeywordsLeft = 75;
// The space the keywords line takes under the notes.
constexpr int kBelowNotes = 24;

bool IsEntryPage(int group, int screen) { return group == group::kJournal && screen == screen::kJournalEntry; }

}  // namespace

CJournalEntryPane::CJournalEntryPane(ScreenContext& context, QWidget* parent) : CStatementPane(context, parent) {
  setObjectName(QStringLiteral("journalNotesPane"));
}

bool CJournalEntryPane::Create(QWidget* parent) {
  if (!CStatementPane::Create(QStringLiteral("Notes"), 100, parent)) return false;
  editor()->setObjectName(QStringLiteral("journalEditor"));
  connect(journalEditor(), &CJournalRichEdit::importPalmCategory, this, &CJournalEntryPane::ImportPalmMemos);
  return true;
}

// journalEditor relies on this: its static cast holds only because the editor made here is a
// CJournalRichEdit.
CStatementEdit* CJournalEntryPane::NewEditor() { return new CJournalRichEdit(context().Palm(), this); }

CJournalRichEdit* CJournalEntryPane::journalEditor() const { return static_cast<CJournalRichEdit*>(editor()); }

void CJournalEntryPane::SetView(int group, int screen, velm::Time date) {
  // Also when the address goes to another day: a Go command leaves the
  // focus in the editor, so nothing else hands the text over.
  LeaveDay();
  if (!IsEntryPage(group, screen) || !editor()) return;
  editor()->setFocus(Qt::OtherFocusReason);
  day_ = date;
  // Passing true has a missing entry made, which is why the result is used without a check. The
  // keyword lookups pass false and handle a day without an entry.
  ShowText(context().Document().GetJournal().GetEntry(date, true)->text);
  editor()->SetTextFont(context().LargeJournalFonts() ? 1 : 0);
  // The editor keeps a reference to the context's Palm user, so its pop-up offers the import
  // according to what is read here.
  context().ReadPalmUser();
}

void CJournalEntryPane::LeaveDay() {
  if (!day_ || !editor()) return;
  const std::string text = editor()->GetText(kMostCharacters + 1).toStdString();
  StoreText(text);
  if (!text.empty()) context().Document().SetModifiedFlag();
  // With no day set, a later StoreText, for instance when the editor loses the focus, writes
  // nothing until SetView shows a day again.
  day_.reset();
}

void CJournalEntryPane::StoreText(const std::string& text) {
  // The member pointer chooses the field: the pane writes the text, the page writes the keywords
  // through the same helper.
  if (day_) StoreInJournalDay(context().Document().GetJournal(), *day_, &CJournalEntry::text, text);
}

// The day is dropped without storing, so text typed for the old plan is not written into the new
// one.
void CJournalEntryPane::OnPlanReplaced() { day_.reset(); }

// Without a day shown there is no entry to add to, and nothing is said.
void CJournalEntryPane::ImportPalmMemos(int command) {
  if (!day_ || !editor()) return;
  const std::string text = editor()->GetText(kMostCharacters + 1).toStdString();
  // Stored before the import, which may yield nothing; the entry then still holds what was typed.
  StoreText(text);
  const auto imported = velm::palm::ImportMemosIntoJournal(context().Palm().memoPad, command, text, velm::ScreenUi());
  if (!imported) return;
  // The result is the whole new text, not just the added memos, so it replaces both the entry's
  // text and the editor's.
  StoreText(*imported);
  ShowText(*imported);
  context().Document().SetModifiedFlag();
  velm::ScreenUi().Message(velm::palm::kJournalImportComplete);
}

CJournalEntryPage::CJournalEntryPage(ScreenContext& context, QWidget* parent)
    : CPlannerScreen(context, chooser::NavigatorMode::Day, parent),
      doc_(context.Document()),
      pane_(new CJournalEntryPane(context, this)),
      label_(new QLabel(QStringLiteral("Keywords"), this)),
      keywords_(new CKeywordsEdit(this)) {
  // This makes the editor that journalEditor returns, so it has to come before the connection to
  // the editor's signal below.
  pane_->Create(this);
  label_->setAlignment(Qt::AlignCenter);
  label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label_->setAutoFillBackground(true);
  keywords_->setObjectName(QStringLiteral("keywordsEdit"));
  connect(keywords_, &CKeywordsEdit::focusLost, this, &CJournalEntryPage::StoreKeywords);
  connect(pane_->journalEditor(), &CJournalRichEdit::addToKeywords, this, &CJournalEntryPage::AddToKeywords);
  doc_.AddRecordHolder(this);
}

CJournalEntryPage::~CJournalEntryPage() { doc_.RemoveRecordHolder(this); }

void CJournalEntryPage::SetView(int group, int screen, velm::Time date) {
  // A Go command leaves the focus in the keywords: they go to the day they were typed for.
  if (QApplication::focusWidget() == keywords_) StoreKeywords();
  CPlannerScreen::SetView(group, screen, date);
  pane_->SetView(group, screen, date);
  if (!IsEntryPage(group, screen)) return;
  // Set only after the pane's SetView, which moves the focus to the notes. If that takes it from
  // the keywords, StoreKeywords runs and must still find the old day, or the old words would land
  // in the new entry.
  day_ = date;
  ShowKeywords();
}

std::vector<PrintSection> CJournalEntryPage::PrintedSections() {
  PrintSection entry;
  entry.marker = kPrintMarker;
  entry.panes = {pane_};
  entry.header = [this] { return std::pair{QStringLiteral("Journal Entry"), DateTitle()}; };
  return {entry};
}

void CJournalEntryPage::PlanReplaced() { day_.reset(); }

void CJournalEntryPage::HandOverTypedText() {
  // While the keywords have the focus, no loss has been signalled, so the latest typing may exist
  // only in the edit.
  if (QApplication::focusWidget() == keywords_) StoreKeywords();
}

void CJournalEntryPage::StoreKeywords() {
  if (day_) StoreInJournalDay(doc_.GetJournal(), *day_, &CJournalEntry::keywords, keywords_->text().toStdString());
}

void CJournalEntryPage::ShowKeywords() {
  if (!day_) return;
  const CJournalEntry* entry = doc_.GetJournal().GetEntry(*day_, false);
  keywords_->setText(entry ? QString::fromStdString(entry->keywords) : QString());
}

void CJournalEntryPage::AddToKeywords(const QString& words) {
  if (!day_) return;
  const CJournalEntry* entry = doc_.GetJournal().GetEntry(*day_, false);
  // The words are joined to the stored keywords, not to the edit's text, and ShowKeywords then
  // puts the stored result in the edit.
  StoreInJournalDay(doc_.GetJournal(), *day_, &CJournalEntry::keywords,
                    AddedToKeywords(entry ? entry->keywords : std::string(), words.toStdString()));
  ShowKeywords();
}

void CJournalEntryPage::resizeEvent(QResizeEvent* event) {
  CPlannerScreen::resizeEvent(event);
  pane_->setGeometry(0, ContentTop(), width(), height() - navigator()->GetBarHeight() - kBelowNotes);
  label_->setGeometry(0, height() - kKeywordsHeight, kLabelWidth, kKeywordsHeight);
  // The edit starts at 75, three past the label's right edge at 72, and takes the rest of the
  // width: 325 on a page 400 wide.
  keywords_->setGeometry(kKeywordsLeft, height() - kKeywordsHeight, width() - kKeywordsLeft, kKeywordsHeight);
}
