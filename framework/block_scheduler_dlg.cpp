/*
 * Shows a block's texts and actions in a modal dialog and commits the block in one of four ways.
 * The constructor only builds the controls; the caller then sets block, weekly and date, and
 * DoModal fills the controls from them before it starts the event loop. A commit button collects
 * the edited texts, passes them to CommitBlock and accepts the dialog. The completion date is
 * different: it is edited on the block itself as soon as its button is used.
 */
#include "framework/block_scheduler_dlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/velm_block.h"
#include "framework/by_when_dlg.h"
#include "framework/scheduler_action_pane.h"
#include "framework/screen_services.h"
#include "framework/velm_rich_edit_ctrl.h"
#include "platform/qt/dialog_owner.h"

namespace {

using velm::block_scheduler::Commit;

// The three tables below share one index. The order must also follow the numeric values of Commit
// from 0 to 3, because commitButton turns a value straight into an index.
constexpr Commit kCommits[] = {Commit::SelectedActions, Commit::AllActions, Commit::BlueActions, Commit::OutcomeOnly};
const char* const kCommitCaptions[] = {"Selected Actions", "All Actions", "Blue Actions", "Outcome Only"};
const char* const kCommitNames[] = {"selectedActionsButton", "allActionsButton", "blueActionsButton",
                                    "outcomeOnlyButton"};

// A group box holding one control.
template <class Control>
Control* InGroup(QGroupBox* group, Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  auto* inside = new QVBoxLayout(group);
  inside->addWidget(control);
  return control;
}

QGroupBox* Group(const char* title, const char* name, QWidget* parent) {
  auto* group = new QGroupBox(QString::fromLatin1(title), parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

// Tab moves to the next field instead of entering a tab. The height is fixed from the line count:
// 3 lines at a spacing of 16 give 58 pixels, the last 10 being room around the text.
QPlainTextEdit* TextEdit(QWidget* parent, int lines) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setTabChangesFocus(true);
  edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 10);
  return edit;
}

QLineEdit* ReadOnlyEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

CBlockSchedulerDlg::CBlockSchedulerDlg(Plan& plan, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      plan_(plan),
      categoryGroup_(Group("Category of Improvement", "categoryGroup", this)),
      projectGroup_(Group("From Project", "projectGroup", this)),
      actionsGroup_(Group("Actions to Schedule for ", "actionsGroup", this)),
      pane_(new CSchedulerActionPane) {
  setWindowTitle(QStringLiteral("Velm Block Scheduler"));
  categoryEdit_ = InGroup(categoryGroup_, ReadOnlyEdit(categoryGroup_), "categoryEdit");
  projectEdit_ = InGroup(projectGroup_, ReadOnlyEdit(projectGroup_), "projectEdit");
  QGroupBox* outcomeGroup = Group("Outcome", "outcomeGroup", this);
  outcomeEdit_ = InGroup(outcomeGroup, TextEdit(outcomeGroup, 3), "outcomeEdit");
  QGroupBox* purposeGroup = Group("Purpose", "purposeGroup", this);
  purposeEdit_ = InGroup(purposeGroup, TextEdit(purposeGroup, 2), "purposeEdit");
  QGroupBox* roleGroup = Group("Role", "roleGroup", this);
  roleEdit_ = InGroup(roleGroup, new QLineEdit(roleGroup), "roleEdit");
  QGroupBox* dateGroup = Group("Completion Date", "completionDateGroup", this);
  completionDate_ = InGroup(dateGroup, new QPushButton(dateGroup), "completionDateButton");
  // A button with auto-default takes over the Enter key when it has the focus. With that off, here
  // and on Cancel, Enter still goes to the default commit button.
  completionDate_->setAutoDefault(false);
  // The pane was made without a parent and joins the group here; the layout then replaces this
  // first size.
  pane_->Create(QRect(0, 0, 420, 160), actionsGroup_);
  auto* actionsLayout = new QVBoxLayout(actionsGroup_);
  actionsLayout->addWidget(pane_);

  QGroupBox* commitGroup = Group("Commit:", "commitGroup", this);
  auto* commitLayout = new QVBoxLayout(commitGroup);
  for (int k = 0; k < 4; ++k) {
    auto* button = new QPushButton(QString::fromLatin1(kCommitCaptions[k]), commitGroup);
    button->setObjectName(QString::fromLatin1(kCommitNames[k]));
    commitLayout->addWidget(button);
    // k is captured by value, so each button keeps its own choice after the loop has moved on.
    connect(button, &QPushButton::clicked, this, [this, k] { OnCommit(kCommits[k]); });
    commitButtons_[k] = button;
  }
  commitButtons_[0]->setDefault(true);
  // Outcome Only stays disabled until InitDialog has found a block and filled the controls.
  commitButtons_[3]->setEnabled(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &CBlockSchedulerDlg::reject);
  connect(completionDate_, &QPushButton::clicked, this, &CBlockSchedulerDlg::OnCompletionDate);

  auto* record = new QGridLayout;
  record->addWidget(categoryGroup_, 0, 0);
  record->addWidget(projectGroup_, 0, 1);
  record->addWidget(outcomeGroup, 1, 0, 1, 2);
  record->addWidget(purposeGroup, 2, 0, 1, 2);
  record->addWidget(roleGroup, 3, 0);
  record->addWidget(dateGroup, 3, 1);
  record->addWidget(actionsGroup_, 4, 0, 1, 2);
  // The actions row takes the spare height, as the text boxes above it have fixed heights.
  record->setRowStretch(4, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(commitGroup);
  buttons->addStretch();
  buttons->addWidget(cancel);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(record, 1);
  layout->addLayout(buttons);
  resize(640, 520);
}

QPushButton* CBlockSchedulerDlg::commitButton(Commit commit) const { return commitButtons_[static_cast<int>(commit)]; }

int CBlockSchedulerDlg::DoModal() {
  InitDialog();
  return exec();
}

// Must run after the caller has set block, weekly and date, since all three are read here. Without
// a block the controls stay as the constructor left them.
void CBlockSchedulerDlg::InitDialog() {
  if (!block) return;
  const velm::block_scheduler::ProjectTexts project = velm::block_scheduler::ProjectTextsOf(plan_, *block);
  categoryEdit_->setText(QString::fromStdString(project.category));
  // The category box is greyed out when its text is empty, but the project box goes by hasProject,
  // so a project with an empty name still leaves it enabled.
  categoryGroup_->setEnabled(!project.category.empty());
  projectEdit_->setText(QString::fromStdString(project.project));
  projectGroup_->setEnabled(project.hasProject);
  const velm::block_scheduler::BlockTexts shown = velm::block_scheduler::ShownTexts(*block);
  // ToEditorText is matched by ToModelText in EditedTexts; a multi-line field added here needs
  // both.
  outcomeEdit_->setPlainText(ToEditorText(QString::fromStdString(shown.outcome)));
  purposeEdit_->setPlainText(ToEditorText(QString::fromStdString(shown.purpose)));
  roleEdit_->setText(QString::fromStdString(shown.role));
  completionDate_->setText(QString::fromStdString(block->FormatByWhen(true)));
  // Replaces the unfinished title from the constructor with one for the day or week.
  actionsGroup_->setTitle(QString::fromStdString(velm::block_scheduler::ActionsTitle(weekly, date)));
  pane_->SetFont(QApplication::font());
  pane_->SetBlock(plan_, block, date, weekly);
  commitButton(Commit::OutcomeOnly)->setEnabled(true);
}

// The values are placed by position, in the order outcome, purpose, role. All are strings, so a
// swap would compile without a warning.
velm::block_scheduler::BlockTexts CBlockSchedulerDlg::EditedTexts() const {
  return {ToModelText(outcomeEdit_->toPlainText()).toStdString(),
          ToModelText(purposeEdit_->toPlainText()).toStdString(), roleEdit_->text().toStdString()};
}

// The edited texts reach the block only through this call, so leaving by Cancel drops them.
// Without a block a click does nothing and the dialog stays open.
void CBlockSchedulerDlg::OnCommit(Commit commit) {
  if (!block) return;
  velm::block_scheduler::CommitBlock(plan_, *block, weekly, date, commit, EditedTexts());
  accept();
}

void CBlockSchedulerDlg::OnCompletionDate() {
  // The caption is refreshed only when EditByWhen returns true; a missing block is caught first.
  if (block && block->EditByWhen(ByWhenDialogs())) {
    completionDate_->setText(QString::fromStdString(block->FormatByWhen(true)));
  }
}

bool QtBlockSchedulerDialog::RunScheduler(Plan& plan, CVELMBlock& block, bool weekly, velm::Time date) {
  // The dialog lives on the stack and keeps only a pointer to the block; that is enough because
  // DoModal does not return until the dialog is closed.
  CBlockSchedulerDlg dialog(plan);
  dialog.block = &block;
  dialog.weekly = weekly;
  dialog.date = date;
  return dialog.DoModal() == QDialog::Accepted;
}

velm::BlockSchedulerDialog& BlockSchedulerDialogs() {
  return velm::ScreenService<velm::BlockSchedulerDialog, QtBlockSchedulerDialog>();
}
