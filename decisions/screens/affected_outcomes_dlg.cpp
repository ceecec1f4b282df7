#include "decisions/screens/affected_outcomes_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "decisions/screens/step_columns.h"
#include "framework/dialog_units.h"
#include "framework/screen_context.h"
#include "framework/screen_services.h"
#include "platform/qt/dialog_owner.h"

namespace {

std::vector<velm::GridColumn> Columns() {
  using velm::CellClick;
  using velm::ColumnWidth;
  using velm::step_columns::Column;
  velm::GridColumn check = Column(AffectedOutcomes::kCheck, "A", ColumnWidth::Fixed(20), CellClick::Toggle, 0);
  check.kind = velm::CellKind::CheckBox;
  check.widest.clear();
  std::vector<velm::GridColumn> columns{
      check, Column(AffectedOutcomes::kRank, "#", ColumnWidth::Fixed(30), CellClick::None, 0),
      Column(AffectedOutcomes::kOutcome, "Outcome", ColumnWidth::Share(50), CellClick::None, 0)};
  // Every cell of a row stands as tall as the outcome's text.
  for (velm::GridColumn& column : columns) column.heightOf = AffectedOutcomes::kOutcome;
  return columns;
}

}  // namespace

CAffectedOutcomesPane::CAffectedOutcomesPane(ScreenContext& context, CDecision& decision,
                                             const velm::AffectedFlags& stored, QWidget* parent)
    : CModelPane(context, Columns(), PaneOptions{}, parent) {
  auto model = std::make_unique<AffectedOutcomes>(context.Document(), decision, stored);
  outcomes_ = model.get();
  Bind(std::move(model));
}

const velm::AffectedFlags& CAffectedOutcomesPane::flags() const { return outcomes_->flags(); }

CAffectedOutcomesDlg::CAffectedOutcomesDlg(ScreenContext& context, CDecision& decision,
                                           const velm::AffectedFlags& stored, QWidget* parent)
    : QDialog(velm::DialogParent(parent)), pane_(new CAffectedOutcomesPane(context, decision, stored, this)) {
  setWindowTitle(QStringLiteral("Affected Outcomes"));
  setFixedSize(DialogUnits(0, 0, 249, 279).size());
  auto* prompt = new QLabel(QStringLiteral("Select the Outcomes affected by this Upside or Downside."), this);
  // Our font is wider than the one the dialog was laid out for: the prompt
  // may take two lines above the grid.
  prompt->setWordWrap(true);
  prompt->setGeometry(DialogUnits(16, 4, 220, 24));
  pane_->Create(DialogUnits(16, 28, 220, 222), this);
  pane_->setObjectName(QStringLiteral("affectedOutcomesPane"));
  pane_->Renew();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(DialogUnits(138, 258, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setGeometry(DialogUnits(192, 258, 50, 14));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<velm::AffectedFlags> AffectedOutcomesDialogs::ChooseAffected(CDecision& decision,
                                                                           const velm::AffectedFlags& stored) {
  if (auto* installed = velm::InstalledScreenService<velm::AffectedOutcomesDialog>()) {
    return installed->ChooseAffected(decision, stored);
  }
  CAffectedOutcomesDlg dialog(context_, decision, stored);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.flags();
}
