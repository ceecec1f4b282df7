/*
 * Edits lists of texts in a modal dialog holding a one-column pane. The pane answers the grid's
 * calls for counts, texts and changes from a velm::TextList, which each derived pane supplies for
 * its own store. DoModal calls InitDialog, where the derived dialog sets that list before the base
 * fills the pane, and then runs the dialog. Changes go straight into the list, so closing has
 * nothing to copy back or undo.
 */
#include "framework/text_list_dlg.h"

#include <QApplication>
#include <QHBoxLayout>

#include "framework/cell_grid.h"
#include "framework/dialog_buttons.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

namespace {

constexpr int kMinimumLines = 2;

}  // namespace

CTextListPane::CTextListPane(const QString& columnTitle) : columnTitle_(columnTitle) { SetEmptyLastRow(true); }

bool CTextListPane::Create(const QRect& rect, QWidget* parent) {
  if (!CPlannerPane::Create(rect, parent)) return false;
  return AddColumn(columnTitle_, velm::ColumnWidth::Share(99), this, velm::CellKind::Text, velm::CellClick::RichEdit,
                   true);
}

void CTextListPane::SetList(std::unique_ptr<velm::TextList> list) {
  // An edit still open belongs to a row of the old list, so it is dropped before that list is
  // destroyed; ending it instead would write its text.
  GetGrid()->DropEdit();
  list_ = std::move(list);
}

// Until SetList is called there is no list, and the pane counts no records and refuses changes.
int CTextListPane::GetRecordCount(int, int) { return list_ ? list_->Count() : 0; }

std::optional<QString> CTextListPane::GetItemText(int, int, int i, bool) {
  // An index equal to the count is let through for the empty last row: with 3 texts, rows 0 to 2
  // are stored ones and row 3 is where a new one is typed.
  if (!list_ || i < 0 || i > list_->Count()) return std::nullopt;
  return QString::fromStdString(list_->Text(i));
}

int CTextListPane::GetItemHeight(int s, int c, int i) { return CalcItemHeight(s, c, i, kMinimumLines); }

bool CTextListPane::AddRecord(int, int, const QString& text) {
  if (!list_) return false;
  list_->Append(text.toStdString());
  return true;
}

bool CTextListPane::RemoveRecord(int, int, int i) {
  if (!list_) return false;
  list_->Remove(i);
  return true;
}

bool CTextListPane::ChangeRecord(int, int, int i, const QString& text) {
  if (!list_) return false;
  list_->Replace(i, text.toStdString());
  return true;
}

COutcomeListPane::COutcomeListPane() : CTextListPane(QStringLiteral("Outcome")) {
  setObjectName(QStringLiteral("outcomeListPane"));
}

void COutcomeListPane::SetKeys(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) {
  SetList(std::make_unique<velm::OutcomeListTexts>(store, keyA, keyB));
}

CPurposeListPane::CPurposeListPane() : CTextListPane(QStringLiteral("Purpose")) {
  setObjectName(QStringLiteral("purposeListPane"));
}

void CPurposeListPane::SetPurposes(CPurposeList& purposes) {
  SetList(std::make_unique<velm::PurposeListTexts>(purposes));
}

// The reference is bound to a pane made with new; as the dialog's child it is deleted with the
// dialog.
CTextListDlg::CTextListDlg(CTextListPane* pane, QWidget* parent) : QDialog(velm::DialogParent(parent)), pane_(*pane) {
  resize(460, 320);
  pane_.Create(QRect(0, 0, 360, 300), this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(&pane_, 1);
  layout->addLayout(CloseButtonColumn(*this, QStringLiteral("OK"), QStringLiteral("okButton"), false));
}

int CTextListDlg::DoModal() {
  // Called here and not in the constructor, where the derived override would not run and the
  // caller could not yet have set the font or keys.
  InitDialog();
  return exec();
}

void CTextListDlg::InitDialog() {
  // The font is set before the refresh, so the rows are laid out in it.
  pane_.SetFont(font.value_or(QApplication::font()));
  pane_.RefreshAll();
  pane_.GetGrid()->setFocus(Qt::OtherFocusReason);
}

void CTextListDlg::done(int result) {
  // The open edit is ended while the dialog is still up, whatever the result, so Escape on the
  // dialog keeps the text as OK does.
  pane_.GetGrid()->EndEdit();
  QDialog::done(result);
}

COutcomeListDlg::COutcomeListDlg(COutcomeListStore& store, QWidget* parent)
    : CTextListDlg(new COutcomeListPane, parent), store_(store) {}

void COutcomeListDlg::InitDialog() {
  // One negative key is enough for the general title: keys 4 and -1 give "Outcome List", 4 and 0
  // the role specific one.
  setWindowTitle(keyA < 0 || keyB < 0 ? QStringLiteral("Outcome List") : QStringLiteral("Role Specific Outcome List"));
  pane().SetKeys(store_, keyA, keyB);
  CTextListDlg::InitDialog();
}

CPurposeListDlg::CPurposeListDlg(CPurposeList& purposes, QWidget* parent)
    : CTextListDlg(new CPurposeListPane, parent), purposes_(purposes) {
  setWindowTitle(QStringLiteral("Purpose List"));
}

void CPurposeListDlg::InitDialog() {
  pane().SetPurposes(purposes_);
  CTextListDlg::InitDialog();
}

void QtOutcomeListDialog::EditOutcomeList(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB) {
  COutcomeListDlg dialog(store);
  // InitDialog reads the keys for the title and the list, so they must be set before DoModal.
  dialog.keyA = keyA;
  dialog.keyB = keyB;
  dialog.DoModal();
}

void QtPurposeListDialog::EditPurposeList(CPurposeList& purposes) {
  CPurposeListDlg dialog(purposes);
  dialog.DoModal();
}

velm::OutcomeListDialog& OutcomeListDialogs() {
  return velm::ScreenService<velm::OutcomeListDialog, QtOutcomeListDialog>();
}

velm::PurposeListDialog& PurposeListDialogs() {
  return velm::ScreenService<velm::PurposeListDialog, QtPurposeListDialog>();
}
