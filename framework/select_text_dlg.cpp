/*
 * Runs modal pickers that differ only in title and lines. A picker function builds the dialog on
 * the stack, DoModal has InitDialog fill the list before it is shown, and accept() turns the
 * selected row into an index. Chosen then reduces cancelling and an empty selection to nullopt.
 */
#include "framework/select_text_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>

#include "core/text_lists.h"
#include "framework/dialog_buttons.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

namespace {

// "Select" with no line chosen is no choice.
std::optional<int> Chosen(CSelectTextDlg& dialog) {
  if (dialog.DoModal() != QDialog::Accepted || dialog.selection < 0) return std::nullopt;
  return dialog.selection;
}

}  // namespace

CSelectTextDlg::CSelectTextDlg(QWidget* parent) : QDialog(velm::DialogParent(parent)), list_(new QListWidget(this)) {
  list_->setObjectName(QStringLiteral("textList"));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(CloseButtonColumn(*this, QStringLiteral("Select"), QStringLiteral("selectButton"), true));
  resize(460, 240);
  // The clicked item is made current first, since accept() reads the list's selection.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    list_->setCurrentItem(item);
    accept();
  });
}

// InitDialog is virtual and reads members set after construction, so it runs here and not in the
// constructor. Calling exec() directly would show an unfilled list.
int CSelectTextDlg::DoModal() {
  InitDialog();
  return exec();
}

CSelectRecordDlg::CSelectRecordDlg(const QString& title, std::vector<std::string> names, QWidget* parent)
    : CSelectTextDlg(parent), names_(std::move(names)) {
  setWindowTitle(title);
}

void CSelectRecordDlg::InitDialog() {
  FillList(names_);
  // On an empty list this selects nothing, and accept() then gives -1.
  list()->setCurrentRow(0);
}

void CSelectTextDlg::FillList(const std::vector<std::string>& lines) {
  list_->clear();
  for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
  // Cancel leaves this 0 in place, so selection counts only after Accepted.
  selection = 0;
}

void CSelectTextDlg::accept() {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  // Choosing the third line gives 2.
  selection = chosen.isEmpty() ? -1 : list_->row(chosen.front());
  QDialog::accept();
}

// The store is held by reference and must outlive the dialog.
CSelectOutcomeDlg::CSelectOutcomeDlg(const COutcomeListStore& store, QWidget* parent)
    : CSelectTextDlg(parent), store_(store) {}

void CSelectOutcomeDlg::InitDialog() {
  setWindowTitle(QStringLiteral("Select a Role Specific Outcome"));
  FillList(velm::PickerLines(store_, keyA, keyB));
}

CSelectPurposeDlg::CSelectPurposeDlg(const CPurposeList& purposes, QWidget* parent)
    : CSelectTextDlg(parent), purposes_(purposes) {
  setWindowTitle(QStringLiteral("Select a Purpose"));
}

void CSelectPurposeDlg::InitDialog() { FillList(velm::PickerLines(purposes_)); }

std::optional<int> QtSelectOutcomeDialog::SelectOutcome(const COutcomeListStore& store, std::int32_t keyA,
                                                        std::int32_t keyB) {
  CSelectOutcomeDlg dialog(store);
  // The keys must be set before Chosen runs the dialog, because InitDialog picks the lines by
  // them. The index returned counts those lines, not the entries of the whole store.
  dialog.keyA = keyA;
  dialog.keyB = keyB;
  return Chosen(dialog);
}

std::optional<int> QtSelectPurposeDialog::SelectPurpose(const CPurposeList& purposes) {
  CSelectPurposeDlg dialog(purposes);
  return Chosen(dialog);
}

velm::SelectOutcomeDialog& SelectOutcomeDialogs() {
  return velm::ScreenService<velm::SelectOutcomeDialog, QtSelectOutcomeDialog>();
}

velm::SelectPurposeDialog& SelectPurposeDialogs() {
  return velm::ScreenService<velm::SelectPurposeDialog, QtSelectPurposeDialog>();
}
