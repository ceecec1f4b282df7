/*
 * Puts a month's outcomes or achievements into an editable, printable pane. SetView fetches the
 * month record from the open document, and the count, text and edit methods then work on that one
 * pointer, with no rows while it is null. Entries are actions looked up through the document's
 * action store, so Entry needs both a document and a month. The two derived panes choose the list,
 * and the outcomes pane adds the colours and the lock for done entries.
 */
#include "planners/monthly_lists.h"

#include "core/velm_doc.h"
#include "framework/cell_grid.h"
#include "framework/print_context.h"
#include "shell/screen_address.h"

namespace {

// The least number of text lines given to CalcItemHeight for a row.
constexpr int kEntryLines = 2;

}  // namespace

CMonthListPane::CMonthListPane(List list, QWidget* parent) : CPlannerPane(parent), list_(list) {
  SetEmptyLastRow(true);
}

bool CMonthListPane::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  const char* title = list_ == List::Outcomes ? "Monthly Outcomes" : "Achievements";
  return AddColumn(QString::fromLatin1(title), velm::ColumnWidth::Share(100), nullptr, velm::CellKind::Text, velm::CellClick::RichEdit, false);
}

// The order matters: AddRecord, RemoveRecord and ChangeRecord all write through month_, so the
// edit must end while it still points to the old month. For another group month_ stays null and
// the pane is not refreshed. Without a document it is refreshed as an empty list.
void CMonthListPane::SetView(int group, int, velm::Time date) {
  // The edit belongs to the month shown until now.
  GetGrid()->EndEdit();
  month_ = nullptr;
  if (group != group::kMonthly) return;
  if (CVELMDoc* doc = CVELMDoc::GetDoc()) month_ = &doc->GetMonthStore().FindOrCreateMonth(date);
  RefreshAll();
}

CAction* CMonthListPane::Entry(int i) const {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  if (!doc || !month_) return nullptr;
  CActionStore& actions = doc->GetActionStore();
  return list_ == List::Outcomes ? month_->GetOutcome(actions, i) : month_->GetAchievement(actions, i);
}

int CMonthListPane::GetRecordCount(int, int) {
  if (!month_) return 0;
  return list_ == List::Outcomes ? month_->GetOutcomeCount() : month_->GetAchievementCount();
}

// Without a month even the empty last row goes, because AddRecord would have nowhere to put the
// text.
int CMonthListPane::GetItemCount(int s, int c) { return month_ ? CPlannerPane::GetItemCount(s, c) : 0; }

int CMonthListPane::GetItemHeight(int s, int c, int i) { return CalcItemHeight(s, c, i, kEntryLines); }

std::optional<QString> CMonthListPane::GetItemText(int, int, int i, bool) {
  const CAction* entry = Entry(i);
  if (!entry) return std::nullopt;
  return QString::fromStdString(entry->text);
}

// The list creates the action and the text is filled in afterwards; a null result means nothing
// was added and is reported as false.
bool CMonthListPane::AddRecord(int, int, const QString& text) {
  CVELMDoc* doc = CVELMDoc::GetDoc();
  if (!doc || !month_) return false;
  CActionStore& actions = doc->GetActionStore();
  CAction* entry = list_ == List::Outcomes ? month_->NewOutcome(actions) : month_->NewAchievement(actions);
  if (!entry) return false;
  entry->text = text.toStdString();
  return true;
}

bool CMonthListPane::RemoveRecord(int, int, int i) {
  if (!month_) return false;
  if (list_ == List::Outcomes) {
    month_->RemoveOutcome(i);
  } else {
    month_->RemoveAchievement(i);
  }
  return true;
}

bool CMonthListPane::ChangeRecord(int, int, int i, const QString& text) {
  CAction* entry = Entry(i);
  if (!entry) return false;
  entry->text = text.toStdString();
  return true;
}

// The right quarter of the page, the outcomes above its middle and the
// achievements below.
int CMonthListPane::PreparePrinting(CPrintContext* ctx) {
  WinRect page;
  ctx->GetPageRect(&page);
  // Multiplying before dividing keeps the integer arithmetic right, as 3 / 4 alone would be 0. A
  // page 800 wide starting at 0 puts the left edge at 600, and a height of 1001 splits into 500
  // above and 501 below.
  const int left = page.left + page.Width() * 3 / 4;
  const int middle = page.top + page.Height() / 2;
  const WinRect rect = list_ == List::Outcomes ? WinRect{left, page.top, page.right, middle}
                                                : WinRect{left, middle, page.right, page.bottom};
  return PaginateColumns(ctx, {rect});
}

// The grid beside it prints once; a long list goes on over the pages after.
void CMonthListPane::PrintPage(CPrintContext* ctx) {
  // The two lists may need different numbers of pages. If this one fills one page and its section
  // runs to three, it stays blank on pages 2 and 3.
  if (ctx->GetPageInSection() <= GetPageCount()) CPlannerPane::PrintPage(ctx);
}

CMonthOutcomesPane::CMonthOutcomesPane(QWidget* parent) : CMonthListPane(List::Outcomes, parent) {
  setObjectName(QStringLiteral("monthOutcomes"));
}

bool CMonthOutcomesPane::IsItemEnabled(int, int, int i) {
  const CAction* entry = Entry(i);
  // The empty last row has no entry and must stay enabled, or no outcome could be added.
  return !entry || !entry->done;
}

ColorRef CMonthOutcomesPane::GetItemBkColor(int s, int c, int i) {
  // The colour follows IsItemEnabled, so a row is grey exactly when it is closed to edits.
  return IsItemEnabled(s, c, i) ? kPalettePaleYellow : kPaletteGrey;
}

CMonthAchievementsPane::CMonthAchievementsPane(QWidget* parent) : CMonthListPane(List::Achievements, parent) {
  setObjectName(QStringLiteral("monthAchievements"));
}
