/*
 * Shows the accomplished blocks of a week or project beside the accomplished must outcomes of the
 * area tree, with a button to clear each list. The left pane draws on either week_ or project_,
 * and setting one clears the other. The right pane asks the area list each time. The dialog keeps
 * the screen address and project number and hands them to the panes through ShowLists, which runs
 * again after the left list is cleared.
 */
#include "categories/screens/accomplishments_dlg.h"

#include <QPushButton>

#include "categories/zuvi_accomplishments.h"
#include "core/velm_doc.h"
#include "framework/dialog_units.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

namespace {

constexpr int kRowLines = 3;

CWeekPage* ShownWeek(CVELMDoc& doc, velm::Time date) { return &doc.GetWeekList().IndexedWeek(date, doc.plan()); }

}  // namespace

void CAccomplishmentsPane::SetView(int group, int, velm::Time date) {
  if (group != group::kWeekly) return;
  // GetItemCount and GetItemText look at project_ first, so it has to be null for the week to
  // show.
  project_ = nullptr;
  week_ = ShownWeek(doc_, date);
  RefreshAll();
}

void CAccomplishmentsPane::SetProject(int) {
  week_ = nullptr;
  // The list follows the current project, not the number passed in. Without a current project the
  // pane is empty, as week_ is null too.
  project_ = doc_.GetProjectList().GetCurrentProject();
  RefreshAll();
}

int CAccomplishmentsPane::GetItemCount(int, int) {
  if (project_) return project_->GetAccomplishmentCount(doc_.GetBlockList());
  return week_ ? week_->GetAccomplishedCount() : 0;
}

std::optional<QString> CAccomplishmentsPane::GetItemText(int, int, int i, bool) {
  const CVELMBlock* block = nullptr;
  if (project_) {
    block = project_->GetAccomplishment(doc_.GetBlockList(), i);
  } else if (week_) {
    block = week_->GetAccomplishedBlock(i);
  }
  if (!block) return std::nullopt;
  return QString::fromStdString(block->outcome);
}

int CAccomplishmentsPane::GetItemHeight(int s, int c, int i) { return CalcItemHeight(s, c, i, kRowLines); }
ColorRef CAccomplishmentsPane::GetItemBkColor(int, int, int) { return kPalettePaleYellow; }

void CZuviAccomplishmentsPane::SetView(int, int, velm::Time) { RefreshAll(); }

int CZuviAccomplishmentsPane::GetItemCount(int, int) {
  // The must outcomes are gathered anew for each count and each text, so the pane holds no
  // pointers to them that could go stale.
  return static_cast<int>(ZuviAccomplishments(doc_.GetAreaList()).size());
}

std::optional<QString> CZuviAccomplishmentsPane::GetItemText(int, int, int i, bool) {
  const std::vector<CMustOutcome*> outcomes = ZuviAccomplishments(doc_.GetAreaList());
  if (i < 0 || i >= static_cast<int>(outcomes.size())) return std::nullopt;
  return QString::fromStdString(outcomes[i]->text);
}

int CZuviAccomplishmentsPane::GetItemHeight(int s, int c, int i) { return CalcItemHeight(s, c, i, kRowLines); }
ColorRef CZuviAccomplishmentsPane::GetItemBkColor(int, int, int) { return kPalettePaleYellow; }

CAccomplishmentsDlg::CAccomplishmentsDlg(CVELMDoc& doc, QWidget* parent)
    : QDialog(velm::DialogParent(parent)),
      doc_(doc),
      blocks_(new CAccomplishmentsPane(doc)),
      mustOutcomes_(new CZuviAccomplishmentsPane(doc)) {
  setWindowTitle(QStringLiteral("Accomplishments"));
  // In dialog units the panes span 7 to 177 and 184 to 354, which leaves a margin of 7 at the
  // right of 361. Each clear button repeats its pane's left edge and width.
  setFixedSize(DialogUnits(0, 0, 361, 178).size());
  blocks_->setObjectName(QStringLiteral("accomplishmentsPane"));
  mustOutcomes_->setObjectName(QStringLiteral("zuviAccomplishmentsPane"));
  const auto whole = velm::ColumnWidth::Share(100);
  blocks_->Create(DialogUnits(7, 7, 170, 127), this);
  blocks_->AddColumn(QStringLiteral("Accomplishments"), whole, this, velm::CellKind::Text, velm::CellClick::Select, true);
  mustOutcomes_->Create(DialogUnits(184, 7, 170, 127), this);
  mustOutcomes_->AddColumn(QStringLiteral("ZUVI Accomplishments"), whole, this, velm::CellKind::Text,
                           velm::CellClick::Select, true);
  auto* clear = new QPushButton(QStringLiteral("Clear Accomplishments"), this);
  clear->setObjectName(QStringLiteral("button1153"));
  clear->setGeometry(DialogUnits(7, 138, 170, 14));
  auto* clearZuvi = new QPushButton(QStringLiteral("Clear ZUVI Accomplishments"), this);
  clearZuvi->setObjectName(QStringLiteral("button1154"));
  clearZuvi->setGeometry(DialogUnits(184, 138, 170, 14));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  // Enter presses the default button, which accepts the dialog.
  ok->setDefault(true);
  ok->setGeometry(DialogUnits(150, 158, 60, 14));
  connect(clear, &QPushButton::clicked, this, &CAccomplishmentsDlg::OnClearAccomplishments);
  connect(clearZuvi, &QPushButton::clicked, this, &CAccomplishmentsDlg::OnClearZuviAccomplishments);
  connect(ok, &QPushButton::clicked, this, &CAccomplishmentsDlg::accept);
}

void CAccomplishmentsDlg::SetView(int group, int screen, velm::Time date) {
  // The address is just stored; the panes change when InitDialog or a clear button passes it on.
  group_ = group;
  screen_ = screen;
  date_ = date;
}

void CAccomplishmentsDlg::InitDialog() {
  // The panes get the dialog's font before ShowLists fills them.
  blocks_->SetFont(font());
  mustOutcomes_->SetFont(font());
  ShowLists();
}

void CAccomplishmentsDlg::ShowLists() {
  blocks_->SetView(group_, screen_, date_);
  // The pane's SetView returns early for the project group, so a project's blocks need this second
  // call.
  if (group_ == group::kProject) blocks_->SetProject(projectId_);
  mustOutcomes_->SetView(group_, screen_, date_);
}

void CAccomplishmentsDlg::OnClearAccomplishments() {
  if (group_ == group::kWeekly) {
    if (CWeekPage* week = ShownWeek(doc_, date_)) week->ClearAccomplishments();
  } else if (group_ == group::kProject) {
    // Clears the current project, the same one the left pane lists, without consulting projectId_.
    if (const CVELMProject* project = doc_.GetProjectList().GetCurrentProject()) {
      project->ClearAccomplishments(doc_.GetBlockList());
    }
  }
  ShowLists();
}

void CAccomplishmentsDlg::OnClearZuviAccomplishments() {
  ClearZuviAccomplishments(doc_.GetAreaList());
  // Refreshing the right pane is enough here, as the left one lists blocks and not must outcomes.
  mustOutcomes_->SetView(group_, screen_, date_);
}

void QtAccomplishmentsDialog::Run(CVELMDoc& doc, const ScreenAddress& address, int projectId) {
  // The dialog lives on the stack and exec blocks until it closes, so doc has to stay valid for
  // this call. The address and project must be set before InitDialog, which fills the panes from
  // them.
  CAccomplishmentsDlg dialog(doc);
  dialog.SetView(address.group, address.screen, address.date);
  dialog.SetProject(projectId);
  dialog.InitDialog();
  dialog.exec();
}

AccomplishmentsDialog& AccomplishmentsDialogs() {
  return velm::ScreenService<AccomplishmentsDialog, QtAccomplishmentsDialog>();
}
